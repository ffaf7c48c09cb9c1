/*
 * Sets the player up from the user's profile and then drives it from input. Init fixes armour,
 * health, weapons, clothes and colour; after that Move turns axes or joystick into a direction,
 * while Update handles the shortcut keys and advances a jump. Die can turn a death into a respawn,
 * and the trigger callbacks report floor weapons and air drops being touched.
 */
#include "creatures/player.h"

#include <algorithm>

#include "battle/level.h"
#include "core/constants.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/object/world.h"
#include "engine/ui/animator.h"
#include "engine/ui/joystick.h"
#include "meta/gameplay_manager.h"
#include "meta/user_manager.h"
#include "weapons/gun.h"

namespace inkfront {

namespace {
// A difficulty beyond the end of the authored list counts as 0 instead of reading past it.
std::int32_t ByDifficulty(const std::vector<std::int32_t>& values, DifficultyType d) {
  const auto i = static_cast<std::size_t>(d);
  return i < values.size() ? values[i] : 0;
}
// An upgrade the profile has no entry for counts as level 0. Init reads index 0 for health and
// index 2 for armour.
std::int32_t Upgrade(const UserSO& user, std::size_t index) {
  return index < user.UpgradeLevels.size() ? user.UpgradeLevels[index] : 0;
}
}  // namespace

void Player::Describe(ink::TypeBuilder<Player>& t) {
  DescribeCreature(t);
  t.Field("armorDifficultyType", &Player::armorDifficultyType)
      .Field("healthDifficultyType", &Player::healthDifficultyType)
      .Field("animatorHeadShake", &Player::animatorHeadShake);
}

// The base set-up runs first, so the profile's values written below are the ones that stand.
void Player::Init() {
  Creature::Init();
  const DifficultyType d = GameplayManager::CurrentDifficultyType();
  UserSO& user = GameplayManager::User();
  std::shared_ptr<ClothSO> helmet, backpack;
  if (user.SkinSO) {
    helmet = user.SkinSO->Clots[0];
    backpack = user.SkinSO->Clots[1];
  }
  // Clothes add their PercentArmor as plain points, not as a percentage: a base of 100 with no
  // upgrades, a helmet of 20 and a backpack of 10 gives 130.
  std::int32_t armor = ByDifficulty(armorDifficultyType, d) + Constants::ARMOR_FACTOR_UPGRADE * Upgrade(user, 2);
  if (helmet) armor += helmet->PercentArmor;
  if (backpack) armor += backpack->PercentArmor;
  Armor.Setup(armor);
  Health.Setup(ByDifficulty(healthDifficultyType, d) + Constants::HEALTH_FACTOR_UPGRADE * Upgrade(user, 0));
  SetMovable(true);

  std::shared_ptr<WeaponSO> main = user.FirstWeaponSO;
  // A level that overrides weapons draws one at random from the configured list; with no list or
  // an empty one the profile's first weapon stays.
  if (weaponOverriddenByLevel && Configuration.Weapons && !Configuration.Weapons->empty())
    main = (*Configuration.Weapons)[static_cast<std::size_t>(
        ink::Random::Range(0, static_cast<int>(Configuration.Weapons->size())))];
  if (Gun) Gun->ChangeGun(main);
  // Null is passed on purpose when the level does not allow the profile's second weapon.
  if (gunSecond) gunSecond->ChangeSecondGun(useProfileSecondWeapon ? user.SecondWeaponSO : nullptr);

  Configuration.Direction = 1;
  Configuration.MainColor = user.Color;
  ChangeCloth(helmet);
  ChangeCloth(backpack);
  joystick = Owner().GetWorld().FindObjectOfType<ink::Joystick>();
  DestroyToDie = false;
  ChangeColor();
}

void Player::Move() {
  const StateCreature state = CurrentState();
  if (state == StateCreature::Jump || state == StateCreature::Dead || state == StateCreature::Weapon_pickup) return;
  float horizontal = ink::Input::GetAxis("Horizontal");
  float vertical = ink::Input::GetAxis("Vertical");
  // The joystick is asked per axis and only where the keyboard axis is exactly zero, so keys win
  // over the stick.
  if (horizontal == 0 && joystick) horizontal = joystick->Horizontal();
  if (vertical == 0 && joystick) vertical = joystick->Vertical();
  // A running player keeps running towards its gun's side without input.
  if (horizontal == 0 && state == StateCreature::Run) horizontal = static_cast<float>(DirectionWeapon);
  // Tested after the run substitution, so the head also shakes while running without input.
  if (animatorHeadShake) animatorHeadShake->SetEnabled(horizontal != 0);
  MoveDirection(horizontal, vertical);
}

// A key added here that the bindings file also binds would act twice unless InputManager's Pressed
// or Released check names it too.
void Player::KeyboardShortcuts() {
  using ink::Input;
  using ink::Key;
  if (Input::GetKeyDown(Key::R) && Gun) Gun->Reload();
  if (Input::GetKeyDown(Key::Space)) Jump();
  if (Input::GetKeyDown(Key::LeftShift)) RunStart();
  if (Input::GetKeyUp(Key::LeftShift)) RunEnd();
  if (Input::GetKeyUp(Key::F)) Jump();
}

void Player::Update() {
  // A dead body takes no orders: RunEnd would stand it up in Idle, Reload would play on a corpse.
  // Nor does a paused battle.
  const bool paused = Level::Instance && Level::Instance->IsPause;
  if (CurrentState() != StateCreature::Dead && !paused) KeyboardShortcuts();
  // Move returns early during a jump, so the jump is carried forward here.
  if (IsJumpTranslate) Jumper();
  // No floor weapon under the player: keeps the pick-up button hidden.
  if (!CurrentReplacement) EventCollisionWeaponInFloor(this, false, "");
}

// While the allies' immortality flag is set, the player respawns with both counters topped up and
// Creature::Die is not reached. With a maximum of 100 and a current value of 30, Reset is given
// 70.
void Player::Die(DamagerArgs args) {
  if (UserManager::Instance && UserManager::Instance->ImmortalAsLongAsAlliesAreAlive) {
    Respawn();
    // Reset heals a counter driven far below zero only part of the way; a respawn starts full.
    for (Stat* stat : {&Health, &Armor})
      if (stat->CurrentValue() < stat->MaxValue()) stat->Reset(stat->MaxValue() - stat->CurrentValue());
    return;
  }
  Creature::Die(std::move(args));
}

// Repeats while the contact lasts; OnTriggerExit2D sends the matching false once it ends.
void Player::OnTriggerStay2D(ink::Collider2D& other) {
  SendWeaponCollision(other, true);
  SendUseCaseAirDrop(other);
}

void Player::OnTriggerExit2D(ink::Collider2D& other) { SendWeaponCollision(other, false); }

}  // namespace inkfront
