#pragma once
// ChestManager: the profile's chest keys and the granting of chest rewards. Keys come from won
// levels and from the chest menu's rewarded advert; six open a chest. While enabled it grants
// every drawn reward through the profile manager's operations.
#include <cstdint>

#include "engine/object/event.h"
#include "engine/object/registry.h"

namespace inkfront {

class RewardChest;
class UserSO;

class ChestManager : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<ChestManager>&) {}

  // The profile the keys belong to: the current one (the menu takes it when the manager first
  // runs; before that, and outside the menu, it is the profile manager's).
  static UserSO& User();
  // Raised with the new key count after every change.
  static ink::Event<std::int32_t> EventChangedKeyAmount;

  static void AddKey(std::int32_t keyAdded);
  // Takes the six keys of one chest (never below zero).
  static void DeleteKeysAfterOpening();
  // More than five keys: a chest can be opened.
  static bool CheckNeedsKeysForChest();

  // Money, experience, a grenade or med-kit to the equipped kind, or the weapon at the reward's
  // catalogue index becomes owned. Nothing is equipped.
  static void Grant(const RewardChest& reward);

  void OnEnable() override;
  void Start() override;
};

}  // namespace inkfront
