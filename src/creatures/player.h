#pragma once
// Player: the creature the person plays. Its set-up follows the profile: armour and health by
// difficulty plus upgrades and worn clothes, the profile's weapons and colour; its body stays in
// the scene after death. Every frame it turns the keyboard axes or the on-screen joystick into
// movement and reads a few keyboard shortcuts; the battle screen's buttons reach it through the
// InputManager. All of it goes through the same actions every creature has.
#include <array>
#include <cstdint>

#include "creatures/creature.h"

namespace ink {
class Animator;
class Joystick;
}  // namespace ink

namespace inkfront {

class Player : public Creature {
 public:
  // Out of line: the field list needs the widget types, which this light header only names.
  static void Describe(ink::TypeBuilder<Player>& t);
  // Base armour and health per difficulty (Easy, Medium, Hard), authored on the template.
  std::vector<std::int32_t> armorDifficultyType{100, 100, 100};
  std::vector<std::int32_t> healthDifficultyType{100, 100, 100};
  // Runs only while there is horizontal input; optional on the template.
  ink::Ref<ink::Animator> animatorHeadShake;
  // The scene's on-screen stick, found at set-up; none on a desktop-only screen.
  ink::Ref<ink::Joystick> joystick;

  // What the battle's player manager decides for this level.
  bool weaponOverriddenByLevel = false;
  bool useProfileSecondWeapon = true;

  // The med-kit heal the heal button and the H key ask for.
  static constexpr std::int32_t kHealthRepair = 500;

  void Init() override;
  void Move() override;
  void Update() override;
  void Die(DamagerArgs args) override;
  // Leaves the movement driver, whose list would otherwise keep a pointer to a destroyed player.

  void OnTriggerStay2D(ink::Collider2D& other) override;
  void OnTriggerExit2D(ink::Collider2D& other) override;

 private:
  void KeyboardShortcuts();
};

}  // namespace inkfront
