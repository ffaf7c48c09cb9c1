#pragma once
// FireDamager: burning ground. While hit areas stand in its trigger area it counts the time, once
// per physics step, and every `RateOfDamage` seconds it burns the player standing in it. Only the
// player burns; enemies and crates in the fire neither burn nor delay the player's burn.
#include <cstdint>
#include <vector>

#include "engine/object/registry.h"

namespace ink {
class Collider2D;
}

namespace inkfront {

class IDamagable;

class FireDamager : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<FireDamager>& t) {
    t.Field("RateOfDamage", &FireDamager::RateOfDamage)
        .Field("Damage", &FireDamager::Damage)
        .Field("Damagable", &FireDamager::Damagable);
  }

  float RateOfDamage = 0.5f;  // seconds of stay between two burns
  std::int32_t Damage = 10;
  float time = 0;             // stay time counted since the last burn
  bool Damagable = true;      // the fire burns

  void OnTriggerEnter2D(ink::Collider2D& other) override { Burn(other); }
  void OnTriggerStay2D(ink::Collider2D& other) override { Burn(other); }

 private:
  void Burn(ink::Collider2D& other);

  long long step_ = -1;         // the physics step whose time has been counted
  bool burnStep_ = false;       // this step reached the rate: players in the fire burn
  std::vector<IDamagable*> burned_;  // owners burnt in this step (a player has several hit areas)
};

}  // namespace inkfront
