/*
 * Draws the rewards of one opening: Chest picks a type for each slot, RewardChest settles its
 * amount, and the event announces it before the next is drawn. With no catalogue the weapon count
 * is 0, so a weapon draw ends as money.
 */
#include "meta/chest/chest.h"

#include "core/item_repository.h"
#include "engine/base/random.h"

namespace inkfront {
namespace {
// Range leaves out its upper bound; the added 1 lets Between(150, 300) give 300.
int Between(int minInclusive, int maxInclusive) { return ink::Random::Range(minInclusive, maxInclusive + 1); }
}  // namespace

ink::Event<const RewardChest&> Chest::EventCreatedReward;

RewardChest::RewardChest(ChestRewardType drawn, ink::Vec3 endPoint, std::size_t weaponCount)
    : CurrentReward(drawn), EndPoint(endPoint) {
  switch (drawn) {
    case ChestRewardType::Money: BecomeMoney(); break;
    case ChestRewardType::Experience: MetaAmount = Between(kExperienceMin, kExperienceMax); break;
    case ChestRewardType::Grenade:
    case ChestRewardType::Health: MetaAmount = 1; break;
    case ChestRewardType::Weapon:
      if (ink::Random::Range(0, kWeaponDraw) == kWeaponLuckyNumber) {
        MetaAmount = Between(0, kWeaponIndexMax);
        // With 40 weapons a drawn index of 47 is past the end and turns into 150 to 300 money.
        if (static_cast<std::size_t>(MetaAmount) >= weaponCount) BecomeMoney();
      } else {
        BecomeMoney();
      }
      break;
  }
  // Built last, so a weapon turned into money shows the money and not the index.
  MetaData = "+" + std::to_string(MetaAmount);
}

void RewardChest::BecomeMoney() {
  CurrentReward = ChestRewardType::Money;
  MetaAmount = Between(kMoneyMin, kMoneyMax);
}

Chest::Chest(int amountRewards, const std::vector<ink::Vec3>& pointsEnd) {
  const ItemRepository* catalogue = ItemRepository::Instance();
  const std::size_t weapons = catalogue ? catalogue->weaponsSo.size() : 0;
  for (int i = 0; i < amountRewards; ++i) {
    const auto type = static_cast<ChestRewardType>(ink::Random::Range(0, 5));
    const ink::Vec3 end = static_cast<std::size_t>(i) < pointsEnd.size() ? pointsEnd[i] : ink::Vec3{};
    CurrentRewards.emplace_back(type, end, weapons);
    // Listeners must not keep the reference: the next emplace_back may move the list's elements.
    EventCreatedReward(CurrentRewards.back());
  }
}

}  // namespace inkfront
