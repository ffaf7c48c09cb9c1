#pragma once
// Chest: one opening's random rewards, drawn from the game's one generator, and RewardChest, one
// of them. Each reward is announced through EventCreatedReward right after it is drawn; the chest
// manager grants it and the chest view shows it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/enums.h"
#include "engine/base/math.h"
#include "engine/object/event.h"

namespace inkfront {

class RewardChest {
 public:
  // Draws the amount for `drawn` (money 150..300, experience 300..500, one grenade, one med-kit,
  // a weapon index 0..55 with chance 1 in 200, else money). A weapon index the catalogue of
  // `weaponCount` weapons does not reach becomes the money reward instead, so a reward always
  // grants what it shows.
  RewardChest(ChestRewardType drawn, ink::Vec3 endPoint, std::size_t weaponCount);

  std::optional<ChestRewardType> CurrentReward;
  std::int32_t MetaAmount = 0;  // for Weapon: the index in the weapon catalogue
  std::string MetaData;         // "+" and MetaAmount
  ink::Vec3 EndPoint{};

  static constexpr int kMoneyMin = 150, kMoneyMax = 300;
  static constexpr int kExperienceMin = 300, kExperienceMax = 500;
  static constexpr int kWeaponDraw = 200, kWeaponLuckyNumber = 77, kWeaponIndexMax = 55;

 private:
  void BecomeMoney();
};

class Chest {
 public:
  // Draws `amountRewards` rewards, reward i flying to pointsEnd[i] (the origin when the list is
  // shorter). The weapon indexes are checked against the current catalogue.
  Chest(int amountRewards, const std::vector<ink::Vec3>& pointsEnd);

  std::vector<RewardChest> CurrentRewards;

  static ink::Event<const RewardChest&> EventCreatedReward;
};

}  // namespace inkfront
