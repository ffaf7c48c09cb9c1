#pragma once
// ShopScenario: the field shop's till. Every enemy or vehicle killed earns a few battle points
// ("bp"); the stands spend them on health, ammunition and weapons for the player who stands at
// them. The balance lives only for the battle. The level's own win (no enemy left) advances the
// briefing to its completion message.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/event.h"
#include "engine/object/registry.h"
#include "missions/mission_wiring.h"

namespace ink {
class Animator;
}

namespace inkfront {

class Player;
class WeaponSO;
struct DamagerArgs;

class ShopScenario : public ink::Component, public MissionWiring {
 public:
  static void Describe(ink::TypeBuilder<ShopScenario>& t);  // in the .cpp: needs the full types

  static ShopScenario* Instance;
  // The new balance, after every change.
  static ink::Event<std::int32_t> EventUpdatedBp;

  static constexpr std::int32_t kRefill = 800;  // health or cartridges a stand gives, capped at full
  static constexpr const char* kRewardState = "Base Layer.plus bp";

  ink::Ref<Player> player;  // the player at the last stand entered or left
  std::int32_t rewardKill1 = 2;  // a kill earns from this many points...
  std::int32_t rewardKill2 = 4;  // ...up to, not including, this many
  ink::Ref<ink::GameObject> shopWindow;
  ink::Ref<ink::Animator> animator;  // the reward animation

  ShopScenario();
  ~ShopScenario() override;

  std::int32_t Balance() const { return _bp; }
  // Adds `minusBp` (negative to pay) unless the balance would fall below zero; false then, and
  // nothing changes.
  bool TryChangeMoney(std::int32_t minusBp);
  void ResetHealth();
  void ResetAmmo();
  // Into the empty second slot, or else in place of the gun in hand, full either way.
  void ChangeWeapon(const std::shared_ptr<WeaponSO>& weapon);
  void OnDead(const DamagerArgs& args);
  void OnWin();

  void OnEnable() override;

  int BriefSteps() const override { return 1; }
  std::vector<std::string> TextKeys() const override { return {"bp", "bp_"}; }
  std::vector<std::string> WiringProblems() const override;

 private:
  std::int32_t _bp = 0;
};

}  // namespace inkfront
