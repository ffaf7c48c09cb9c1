/*
 * A computer-driven soldier for the sandbox. Init sets up armour, health, colour, speed and guns
 * from the component's fields; Move then decides afresh on each call: find the nearest target,
 * walk until it is in range, then reload or swap, throw grenades and fire. Timers and the crouch
 * choice carry over between calls.
 */
#include "app/sandbox/skirmisher.h"

#include <algorithm>
#include <cmath>

#include "core/item_repository.h"
#include "creatures/creature_roster.h"
#include "engine/base/random.h"
#include "engine/object/world.h"
#include "engine/time/clock.h"
#include "meta/game_data.h"
#include "meta/gameplay_manager.h"
#include "weapons/gun.h"

namespace inkfront {

namespace {
// A given id must match exactly, and the fallback type is then ignored, so an unknown id yields
// null. With an empty id the cheapest weapon of the fallback type wins; among costs 300, 200, 200
// the strict comparison keeps the first 200.
std::shared_ptr<WeaponSO> FindWeapon(const std::string& id, WeaponType fallback) {
  ItemRepository* catalogue = GameCatalogue();
  if (!catalogue) return nullptr;
  std::shared_ptr<WeaponSO> pick;
  for (const auto& w : catalogue->weaponsSo) {
    if (!w) continue;
    if (!id.empty() && w->Id == id) return w;
    if (id.empty() && w->WeaponType == fallback && (!pick || w->Cost < pick->Cost)) pick = w;
  }
  return pick;
}
}  // namespace

void Skirmisher::Start() {
  if (!StateController) Init();  // placed in a scene rather than made by a spawner
}

void Skirmisher::Init() {
  Creature::Init();
  Armor.Setup(armor);
  Health.Setup(health);
  Configuration.MainColor = color;
  // A positive configured speed is kept; zero or less becomes 2.5.
  Configuration.Speed = Configuration.Speed > 0 ? Configuration.Speed : 2.5f;
  Speed = Configuration.Speed;
  Configuration.DropWeapon = true;
  SetMovable(true);
  if (Gun) Gun->ChangeGun(FindWeapon(weapon, WeaponType::Rifle));
  if (gunSecond && !secondWeapon.empty()) gunSecond->ChangeSecondGun(FindWeapon(secondWeapon, WeaponType::Pistol));
  ChangeColor();
}

Creature* Skirmisher::NearestTarget() const {
  // Null without a gun also protects Move, which returns on a null target before it uses Gun.
  if (!Gun) return nullptr;
  const float me = GetTransform().Position().x;
  return CreatureRoster::Of(Owner().GetWorld()).Nearest(me, Gun->TagsKill, [this](const Creature& c) {
    return &c != this && c.IsDamagable();
  });
}

void Skirmisher::Move() {
  if (CurrentState() == StateCreature::Dead) return;
  const float dt = ink::Time::DeltaTime();
  // The grenade timer runs even with nobody near, so a throw may come as soon as a target is in
  // range.
  sinceGrenade_ += dt;
  think_ -= dt;
  if (think_ <= 0) {
    // The stance is drawn again only every 0.6 to 1.6 seconds; drawing it per call would make the
    // soldier flicker between standing and crouching.
    think_ = ink::Random::Range(0.6f, 1.6f);
    crouch_ = ink::Random::Range(0, 4) == 0;
  }
  Creature* target = NearestTarget();
  if (!target) {
    FireEnd();
    MoveDirection(0, 0);
    return;
  }
  const float dx = target->GetTransform().Position().x - GetTransform().Position().x;
  const int side = dx >= 0 ? 1 : -1;
  if (std::fabs(dx) > range) {
    FireEnd();
    MoveDirection(static_cast<float>(side), 0);
    return;
  }
  if (CurrentReplacement && !Gun->IsFire()) ReplaceWeapon();
  if (grenadeEvery > 0 && sinceGrenade_ >= grenadeEvery) {
    // Firing stops and the weapon direction is set before the throw, so the grenade is thrown with
    // the soldier turned to the target's side.
    FireEnd();
    DirectionWeapon = side;
    // The sandbox's soldiers share the profile's grenade pouch; keep one in it for them.
    if (auto& g = GameplayManager::User().GrenadeSO; g && g->Amount < 1) g->Amount = 1;
    ThrowGrenade();
    sinceGrenade_ = 0;
  }
  // When the target has crossed to the other side, the current burst ends before firing starts
  // that way.
  if (Gun->IsFire() && DirectionWeapon != side) FireEnd();
  FireStart(side);
  // The horizontal input is almost zero, so the soldier holds its ground, yet its sign still
  // carries the target's side.
  MoveDirection(0.001f * static_cast<float>(side), crouch_ ? -1.0f : 0.0f);
}

}  // namespace inkfront
