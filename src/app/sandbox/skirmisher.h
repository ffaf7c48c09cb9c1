#pragma once
// Skirmisher: the battle sandbox's test soldier. It walks towards the nearest creature it may
// shoot (by its gun's kill tags), fires once in range, crouches now and then, throws a grenade
// from time to time and picks up a weapon it stands on. It acts only through the creature actions,
// so the sandbox exercises the same rules the real kinds use.
#include <cstdint>
#include <string>

#include "creatures/creature.h"

namespace inkfront {

class Skirmisher : public Creature {
 public:
  static void Describe(ink::TypeBuilder<Skirmisher>& t) {
    DescribeCreature(t);
    t.Field("weapon", &Skirmisher::weapon)
        .Field("secondWeapon", &Skirmisher::secondWeapon)
        .Field("range", &Skirmisher::range)
        .Field("grenadeEvery", &Skirmisher::grenadeEvery)
        .Field("armor", &Skirmisher::armor)
        .Field("health", &Skirmisher::health)
        .Field("color", &Skirmisher::color);
  }
  std::string weapon;        // catalogue Id; empty: the catalogue's cheapest rifle
  std::string secondWeapon;  // catalogue Id or empty
  float range = 9;           // world units at which it stops and fires
  float grenadeEvery = 0;    // seconds between grenades; 0: never
  std::int32_t armor = 20;
  std::int32_t health = 120;
  ink::Color color{0.1f, 0.1f, 0.12f, 1};

  void Start() override;
  void Init() override;
  void Move() override;

 private:
  Creature* NearestTarget() const;
  float sinceGrenade_ = 0;
  float think_ = 0;
  bool crouch_ = false;
};

}  // namespace inkfront
