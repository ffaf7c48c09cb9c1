/*
 * Keeps the current profile's key count and turns drawn rewards into profile changes. Adding and
 * taking keys both run through AddKey, so the limits and the event sit in one place. Grant hands
 * amounts to GameplayManager and marks weapons as owned itself.
 */
#include "meta/chest/chest_manager.h"

#include <algorithm>
#include <limits>

#include "core/constants.h"
#include "core/item_repository.h"
#include "core/user_so.h"
#include "meta/chest/chest.h"
#include "meta/gameplay_manager.h"

namespace inkfront {

ink::Event<std::int32_t> ChestManager::EventChangedKeyAmount;

UserSO& ChestManager::User() { return GameplayManager::User(); }

void ChestManager::AddKey(std::int32_t keyAdded) {
  std::int32_t& keys = User().KeyCount;
  // Summed in 64 bits, because a 32-bit sum near the top would overflow before the clamp could
  // act. Taking 6 from 4 keys gives -2, which is stored as 0.
  const std::int64_t sum = static_cast<std::int64_t>(keys) + keyAdded;
  keys = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
  EventChangedKeyAmount(keys);
}

void ChestManager::DeleteKeysAfterOpening() { AddKey(-Constants::NUMBER_OF_KEYS_TO_OPEN_THE_CHEST); }

bool ChestManager::CheckNeedsKeysForChest() {
  return User().KeyCount > Constants::NUMBER_OF_KEYS_TO_OPEN_THE_CHEST - 1;
}

void ChestManager::Grant(const RewardChest& reward) {
  if (!reward.CurrentReward) return;
  switch (*reward.CurrentReward) {
    case ChestRewardType::Money: GameplayManager::AddMoney(reward.MetaAmount); break;
    case ChestRewardType::Experience: GameplayManager::AddExperience(reward.MetaAmount); break;
    case ChestRewardType::Grenade: GameplayManager::AddGrenade(reward.MetaAmount); break;
    case ChestRewardType::Health: GameplayManager::AddMed(reward.MetaAmount); break;
    case ChestRewardType::Weapon: {
      const ItemRepository* catalogue = ItemRepository::Instance();
      // The index is tested again because the catalogue is fetched anew here, not passed along
      // from the draw. A weapon already owned just stays owned.
      if (catalogue && reward.MetaAmount >= 0 && static_cast<std::size_t>(reward.MetaAmount) < catalogue->weaponsSo.size())
        catalogue->weaponsSo[reward.MetaAmount]->IsBuyed = true;
      break;
    }
  }
}

void ChestManager::OnEnable() { Listen(Chest::EventCreatedReward, [](const RewardChest& r) { Grant(r); }); }

// Nothing has changed yet; this gives listeners the starting count.
void ChestManager::Start() { EventChangedKeyAmount(User().KeyCount); }

}  // namespace inkfront
