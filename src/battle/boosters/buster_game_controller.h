#pragma once
// BusterGameController: the battle's fold-out booster panel. Five one-shot boosters act on the
// player: rate of fire ×3 (until the next weapon change), unlimited ammunition for the battle,
// 2000 extra armour, a supporting helicopter flying in under a smoke grenade, and a full heal.
// Each then recharges for 30 seconds of game time, shown by a draining timer over its button.
#include <array>
#include <cstdint>
#include <vector>

#include "battle/boosters/booster.h"
#include "engine/object/registry.h"

namespace ink {
class Animator;
class Button;
class Image;
}  // namespace ink

namespace inkfront {

class Creature;
class Player;

class BusterGameController : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<BusterGameController>& t);  // needs the full field types

  static constexpr int kBoosters = 5;
  enum Number : std::int32_t { RateOfFire = 0, InfiniteAmmo = 1, Armor = 2, Helicopter = 3, Health = 4 };
  static constexpr float kRateFactor = 3;
  static constexpr std::int32_t kArmorRaise = 2000;
  static constexpr float kSmokeSeconds = 25;

  // Which way the supporting helicopter flies in; missions turn it when the battle turns.
  static bool IsReverse;
  // A booster was used: its number.
  static ink::Event<std::int32_t> EventBoosterUsed;

  ink::Ref<ink::Animator> busterOpened;
  std::vector<ink::Ref<ink::Button>> boosterButton;      // one per booster, by number
  std::vector<ink::Ref<ink::Image>> boosterViewTimers;   // fill 1 just used, 0 ready
  ink::Ref<ink::Animator> helic;                         // the helicopter's fly-in
  ink::Ref<ink::GameObject> but1, but2;                  // the panel's open and close controls
  float helicopterArrival = 1.2f;  // seconds into the fly-in at which the helicopter is let go

  std::vector<Booster> boosters;
  ink::Ref<Player> player;
  ink::TemplateRef grenade;

  // Does nothing while that booster recharges, or before a player is in play.
  void UseBooster(std::int32_t number);
  void OpenBustersPanel();
  void CloseBustersPanel();
  const Booster& Get(std::int32_t number) const { return boosters[static_cast<std::size_t>(number)]; }

  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  void ApplyEffect(std::int32_t number, Player& target);
  void CallHelicopter(Player& target);
  void SpawnHelicopter();
  void UseRateOfFire() { UseBooster(RateOfFire); }
  void UseInfiniteAmmo() { UseBooster(InfiniteAmmo); }
  void UseArmor() { UseBooster(Armor); }
  void UseHelicopter() { UseBooster(Helicopter); }
  void UseHealth() { UseBooster(Health); }
};

}  // namespace inkfront
