/*
 * Combines following and sight-based shooting on top of the shared creature set-up. Init arms and
 * dresses the ally and picks a target, Move follows it, and the sight callback adds up currentTime
 * until firing may start.
 */
#include "creatures/ally.h"

#include "creatures/enemy.h"
#include "creatures/enemy_sight.h"
#include "creatures/player.h"
#include "engine/object/world.h"
#include "engine/time/clock.h"
#include "weapons/gun.h"

namespace inkfront {

namespace {
constexpr float kColorDelay = 0.2f;
}

void Ally::Init() {
  Creature::Init();
  if (Gun) Gun->ChangeGun(DrawWeapon(*this));
  SetUpCounters(*this);
  WearConfiguredClothes(*this);
  if (!target)
    if (Player* p = FindPlayer(Owner().GetWorld())) target = &p->Owner();
  Invoke("ChangeColor", kColorDelay);
}

void Ally::Move() {
  if (GetStateDead(this)) return;
  if (!target)
    if (Player* p = FindPlayer(Owner().GetWorld())) target = &p->Owner();
  if (!target) return;
  // Copied at each move, so the ally keeps pace when the player's speed changes.
  if (auto* player = target->GetComponent<Player>()) Speed = player->Speed;
  MoveDirection(FollowInput(GetTransform().Position().x, target->GetTransform().Position().x, distanceFromThePlayer),
                0);
}

void Ally::OnTriggerStay2D(ink::Collider2D& other) {
  auto* enemy = dynamic_cast<Enemy*>(SightCreature(other));
  if (!enemy) return;
  if (enemy->IsActive() && !GetStateDead(enemy)) {
    // With a reaction time of 0.5 and calls 0.1 apart, firing starts at about the fifth call.
    currentTime += ink::Time::DeltaTime();
    if (currentTime >= Configuration.ShootingTimeReaction)
      FireStart(FireSide(GetTransform().Position().x, enemy->GetTransform().Position().x));
  } else {
    End();
  }
}

void Ally::End() {
  FireEnd();
  currentTime = 0;
}

// The qualified name reaches the free function; without it this would call itself forever.
bool Ally::GetStateDead(const Creature* creature) { return inkfront::GetStateDead(creature); }

}  // namespace inkfront
