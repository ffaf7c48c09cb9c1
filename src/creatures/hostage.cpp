/*
 * Lets a hostage wait until the one it follows is within shootingDistance, then join and trail it.
 * Move follows target when set, otherwise the player, and steers with FollowInput and
 * MoveDirection.
 */
#include "creatures/hostage.h"

#include "creatures/enemy_sight.h"
#include "creatures/player.h"
#include "engine/object/world.h"

namespace inkfront {

ink::Event<Hostage*> Hostage::EventAssembled;

namespace {
constexpr float kColorDelay = 0.2f;
}

void Hostage::Init() {
  Creature::Init();
  SetUpCounters(*this);
  WearConfiguredClothes(*this);
  Invoke("ChangeColor", kColorDelay);
}

void Hostage::Move() {
  if (!ReadyToAct(*this, player)) return;
  ink::GameObject* follow = target ? target.Get() : &player->Owner();
  const ink::Vec3 me = GetTransform().Position();
  const ink::Vec3 to = follow->GetTransform().Position();
  if (!IsPlayerCollection && IsActiveAndEnabled() && (to - me).Length() <= shootingDistance) {
    // Set before the event goes out, so later calls skip this block and the joining is not
    // announced again.
    IsPlayerCollection = true;
    Owner().SetParent(nullptr, true);
    EventAssembled(this);
  }
  if (!IsPlayerCollection) return;
  // MoveDirection keeps this copied value only while IsCopySpeed is set.
  if (!target) Speed = player->Speed;
  MoveDirection(FollowInput(me.x, to.x, shootingDistance), 0);
}

bool Hostage::GetStateDead(const Creature* creature) { return inkfront::GetStateDead(creature); }

}  // namespace inkfront
