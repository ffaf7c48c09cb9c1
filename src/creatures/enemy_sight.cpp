/*
 * Holds the sight, setup and spacing rules that the computer-driven kinds share. SightArea passes
 * its trigger callbacks to the creature above it, whose handlers can use SightCreature to turn a
 * collider into a creature. The remaining functions are small steps for use in Init and Move.
 */
#include "creatures/enemy_sight.h"

#include <cmath>

#include "creatures/creature.h"
#include "creatures/player.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/object/world.h"
#include "engine/physics/collider2d.h"
#include "weapons/target.h"

namespace inkfront {

namespace {
constexpr int kBodyHitChild = 3;
}

Creature* SightCreature(ink::Collider2D& collider) {
  ink::GameObject& object = collider.Owner();
  if (auto* creature = object.GetComponent<Creature>()) return creature;
  auto* target = object.GetComponent<Target>();
  if (!target || !target->creature) return nullptr;
  Creature* creature = target->creature.Get();
  // The hit area is recognised by its place among the creature's children, so reordering them in a
  // template would stop the creature from being seen this way.
  return creature->Child(kBodyHitChild) == &object ? creature : nullptr;
}

std::shared_ptr<WeaponSO> DrawWeapon(const Creature& creature) {
  const WeaponArray& weapons = creature.Configuration.Weapons;
  if (!weapons || weapons->empty()) {
    ink::Log::Error("creature '" + creature.Owner().Name() + "' has no weapon for this difficulty");
    return nullptr;
  }
  return (*weapons)[static_cast<std::size_t>(ink::Random::Range(0, static_cast<int>(weapons->size())))];
}

Creature* SightArea::Seer() {
  // The parent pointer is only compared, never followed, so it does no harm if that object is
  // gone. A failed lookup is repeated on the next call.
  if (!seer_ || seerParent_ != Owner().Parent()) {
    seer_ = Owner().GetComponentInParent<Creature>();
    seerParent_ = Owner().Parent();
  }
  return seer_.Get();
}

void SightArea::OnTriggerStay2D(ink::Collider2D& other) {
  if (Creature* owner = Seer()) owner->OnTriggerStay2D(other);
}

void SightArea::OnTriggerExit2D(ink::Collider2D& other) {
  // Not the kept one: an exit may come while the creature is being torn down, when the lookup
  // already passes over it.
  if (auto* owner = Owner().GetComponentInParent<Creature>()) owner->OnTriggerExit2D(other);
}

Player* FindPlayer(const ink::World& world) { return world.FindObjectOfType<Player>(); }

bool GetStateDead(const Creature* creature) {
  return creature && creature->CurrentState() == StateCreature::Dead;
}

void SetUpCounters(Creature& creature) {
  creature.Armor.Setup(creature.Configuration.ArmorCreature);
  creature.Health.Setup(creature.Configuration.HealthCreature);
}

void WearConfiguredClothes(Creature& creature) {
  creature.ChangeCloth(creature.Configuration.Helmet);
  creature.ChangeCloth(creature.Configuration.BackPuck);
}

// A true result means that player is set, which the Move methods rely on when they use it without
// a check of their own.
bool ReadyToAct(const Creature& self, ink::Ref<Player>& player) {
  if (!player) {
    player = FindPlayer(self.Owner().GetWorld());
    return false;
  }
  return !GetStateDead(&self);
}

int SideOf(float fromX, float toX) { return toX > fromX ? 1 : -1; }

int FireSide(float fromX, float toX) { return toX >= fromX ? 1 : -1; }

float FollowInput(float selfX, float targetX, float distance) {
  // With distance 2 and the target at 3, a follower at 5.5 is 2.5 away, which rounds to 2 and
  // gives 0; at 6.5 the difference rounds to 4 and gives -1. The distance must be a whole number,
  // since a rounded value never equals 2.5 and the follower would not come to rest.
  const float a = std::nearbyint(selfX - targetX);  // default rounding mode: halves to even
  if (a == distance) return 0;
  return distance < a ? -1.0f : 1.0f;
}

}  // namespace inkfront
