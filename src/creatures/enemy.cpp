/*
 * Runs a computer soldier that keeps its distance from the player and shoots at what it sees. Init
 * arms and dresses it, Move turns the distance to the player into input for MoveDirection, and
 * Update starts regeneration. The trigger callbacks gather sight time in currentTime and start or
 * stop the gun.
 */
#include "creatures/enemy.h"

#include "core/constants.h"
#include "creatures/ally.h"
#include "creatures/enemy_sight.h"
#include "creatures/hostage.h"
#include "creatures/player.h"
#include "engine/base/random.h"
#include "engine/object/world.h"
#include "engine/time/clock.h"
#include "weapons/gun.h"

namespace inkfront {

namespace {
constexpr std::int32_t kRegenStartBelow = 90;
constexpr std::int32_t kRegenUpTo = 100;
constexpr float kRegenEvery = 0.05f;
constexpr std::int32_t kRegenStep = 2;
constexpr float kColorDelay = 0.25f;
}  // namespace

void Enemy::Init() {
  Creature::Init();
  if (Gun) Gun->ChangeGun(DrawWeapon(*this));
  SetUpCounters(*this);
  WearConfiguredClothes(*this);
  const bool bareHeaded = !Configuration.Helmet || Configuration.Helmet->Id.empty();
  // The draw leaves out its upper bound, so 0 to 33 pass and 34 of 100 bare-headed enemies get a
  // mask, provided the list has one.
  if (bareHeaded && ink::Random::Range(0, 100) < kMaskChance && !masksRandom.empty())
    ChangeCloth(masksRandom[static_cast<std::size_t>(ink::Random::Range(0, static_cast<int>(masksRandom.size())))]);
  Invoke("ChangeColor", kColorDelay);
}

void Enemy::Move() {
  if (!ReadyToAct(*this, player)) return;
  const ink::Vec3 me = GetTransform().Position();
  const ink::Vec3 target = player->GetTransform().Position();
  const float d = (target - me).Length();
  const int s = SideOf(me.x, target.x);
  IsClose = d < kCloseDistance;
  int input = 0;
  // A dead player is tested first, so distance no longer matters then. With a shootingDistance of
  // 8 and a living player on the right, a distance of 10 gives input 1, 4 gives 0 and 0.3 gives
  // -1.
  if (GetStateDead(player.Get()))
    input = -s;
  else if (d > shootingDistance)
    input = s;
  else if (d < kStepBackDistance)
    input = -s;
  MoveDirection(static_cast<float>(input), 0);
}

void Enemy::Update() {
  if (GetStateDead(this) || !Configuration.Regeneration) return;
  // The two limits keep routines from piling up: health 95 starts nothing, 80 starts one routine,
  // and isRegened blocks another until health has reached 100.
  if (Health.CurrentValue() < kRegenStartBelow && !isRegened) {
    isRegened = true;
    StartRoutine(Regenerate(kRegenUpTo, kRegenEvery, kRegenStep));
  }
  if (Health.CurrentValue() >= kRegenUpTo) isRegened = false;
}

void Enemy::OnTriggerStay2D(ink::Collider2D& other) {
  Creature* seen = SightCreature(other);
  if (!seen || !(dynamic_cast<Ally*>(seen) || dynamic_cast<Player*>(seen) || dynamic_cast<Hostage*>(seen))) return;
  if (seen->IsActive() && !GetStateDead(seen)) {
    currentTime += ink::Time::DeltaTime();
    // The timer runs on after the first shot, so FireStart is called on each further stay; it
    // refuses by itself while the gun fires or reloads.
    if (currentTime >= Configuration.ShootingTimeReaction)
      FireStart(FireSide(GetTransform().Position().x, seen->GetTransform().Position().x));
  } else {
    FireEnd();
    currentTime = 0;
  }
}

void Enemy::OnTriggerExit2D(ink::Collider2D& other) {
  if (!dynamic_cast<Player*>(SightCreature(other))) return;
  FireEnd();
  currentTime = 0;
}

void Enemy::Walk(int direction) { MoveDirection(static_cast<float>(direction), 0); }
void Enemy::UpdateModel(int direction) { MoveDirection(static_cast<float>(direction), 0); }
bool Enemy::GetStateDead(const Creature* creature) { return inkfront::GetStateDead(creature); }

}  // namespace inkfront
