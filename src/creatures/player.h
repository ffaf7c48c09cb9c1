#pragma once
// Player: the creature the person plays. Its set-up follows the profile: armour and health by
// difficulty plus upgrades and worn clothes, the profile's weapons and colour; its body stays in
// the scene after death. Its movement comes from the controls, which drive it through the same
// actions every creature has.
#include <array>
#include <cstdint>

#include "creatures/creature.h"

namespace inkfront {

class Player : public Creature {
 public:
  static void Describe(ink::TypeBuilder<Player>& t) {
    DescribeCreature(t);
    t.Field("armorDifficultyType", &Player::armorDifficultyType)
        .Field("healthDifficultyType", &Player::healthDifficultyType);
  }
  // Base armour and health per difficulty (Easy, Medium, Hard), authored on the template.
  std::vector<std::int32_t> armorDifficultyType{100, 100, 100};
  std::vector<std::int32_t> healthDifficultyType{100, 100, 100};

  // What the battle's player manager decides for this level.
  bool weaponOverriddenByLevel = false;
  bool useProfileSecondWeapon = true;

  void Init() override;
  void Move() override;
};

}  // namespace inkfront
