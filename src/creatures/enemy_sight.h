#pragma once
// Shared helpers of the computer-driven kinds: who a sight sensor is looking at, where the player
// is, and the whole-number spacing rule that allies and hostages follow with.
#include <memory>

#include "engine/object/registry.h"

namespace ink {
class Collider2D;
class World;
}  // namespace ink

namespace inkfront {

class Creature;
class Player;
class WeaponSO;

// The creature a collider in a sight area stands for: the creature on the collider's own object,
// or the creature behind its body hit area (template child 3). Head and legs are ignored so that a
// soldier in sight is counted once per physics step, not once per body part.
Creature* SightCreature(ink::Collider2D& collider);

// The player of the scene, or null.
Player* FindPlayer(const ink::World& world);

// True when the given creature exists and is in state Dead.
bool GetStateDead(const Creature* creature);

// The side of `toX` seen from `fromX`: 1 when strictly right, else -1 (movement).
int SideOf(float fromX, float toX);
// The side to fire at: 1 when `toX` is at or right of `fromX`, else -1.
int FireSide(float fromX, float toX);

// Keeps `distance` whole units to the right of the target: 0 on the spot, -1 when too far right,
// 1 otherwise. The difference is rounded to the nearest whole number, halves to even.
float FollowInput(float selfX, float targetX, float distance);

// SightArea: the vision sensor of a soldier or vehicle, a trigger on a child object (a kinematic
// body on the Sight layer, so that it meets the static hit areas of others). It hands what it
// sees to the creature it belongs to, as if the area were on the creature's own object.
class SightArea : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<SightArea>&) {}
  void OnTriggerStay2D(ink::Collider2D& other) override;
  void OnTriggerExit2D(ink::Collider2D& other) override;

 private:
  // Who sees, kept between the stays of every fixed step; looked up again once the area moves to
  // another parent or the creature is gone.
  Creature* Seer();
  ink::Ref<Creature> seer_;
  const ink::GameObject* seerParent_ = nullptr;
};

// The counters set from the configuration: armour, then health.
void SetUpCounters(Creature& creature);
// The configured helmet, then backpack, on the creature's skeleton.
void WearConfiguredClothes(Creature& creature);
// The start of every computer-driven kind's Move: false while the player is not known yet (it is
// looked up, and the creature acts from the next frame) or when this creature is dead.
bool ReadyToAct(const Creature& self, ink::Ref<Player>& player);

// A weapon drawn uniformly from the creature's configured weapons; null, with an error naming the
// creature, when the configuration has none (the creature then keeps its template's gun).
std::shared_ptr<WeaponSO> DrawWeapon(const Creature& creature);

}  // namespace inkfront
