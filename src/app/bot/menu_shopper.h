#pragma once
// MenuShopper: the campaign bot's errands in the menu between battles, done the way a player does
// them, through the controls on screen: it collects the daily bonus when the panel is offered,
// opens a chest once six keys are held, buys the dearest main weapon the money affords when it is
// better than the one carried, and spends experience on upgrades, the lowest stat first. It
// presses one control per call (a tap through the bot's finger, or a drag of the shop's list) and
// says when the menu is free for the campaign.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace ink {
class GameObject;
class World;
}  // namespace ink

namespace inkfront {

class WeaponSO;

class MenuShopper {
 public:
  // Taps a control where it is on screen; false when no finger could reach it.
  using Tap = std::function<bool(ink::World&, ink::GameObject*)>;

  struct Purchase {
    std::string what;  // "daily bonus", "chest", "weapon", "upgrade"
    std::string item;  // day, rewards, weapon Id, stat
    int money = 0, experience = 0;  // spent; negative: received
  };

  // A new visit to the menu: every errand is looked at again.
  void NewVisit();
  // One step of the errands. True when it acted (or waits for what it did to show); false when
  // there is nothing left to do on this visit. `trouble` is set when a control it needs is out of
  // reach, and the errands stop.
  bool Step(ink::World& world, const Tap& tap);
  // The drag in progress, if any, goes on; true while it does (one pointer move per frame).
  bool Dragging(ink::World& world);

  const std::vector<Purchase>& Purchases() const { return bought_; }
  nlohmann::json PurchasesJson() const;
  const std::string& Trouble() const { return trouble_; }

 private:
  bool Daily(ink::World& world, const Tap& tap);
  bool Chest(ink::World& world, const Tap& tap);
  bool Weapon(ink::World& world, const Tap& tap);
  bool Upgrades(ink::World& world, const Tap& tap);
  // Opens the panel behind a bottom button (if it is not open) or closes an open one.
  bool Open(ink::World& world, const Tap& tap, ink::GameObject* panel, const char* button);
  bool Close(ink::World& world, const Tap& tap, ink::GameObject* panel, const char* back);
  bool Fail(std::string trouble);
  void StartDrag(ink::Vec2 from, float dy);
  // A tap that buys or takes something: what it changed is read back once it has landed.
  void Expect(std::string what, std::string item);
  void Settle();

  struct Pending {
    Purchase purchase;
    std::int32_t moneyBefore = 0, experienceBefore = 0;
  };
  std::optional<Pending> pending_;
  std::vector<Purchase> bought_;
  std::string trouble_;
  bool chestDone_ = false, weaponDone_ = false, upgradesDone_ = false;
  std::shared_ptr<WeaponSO> target_;  // the weapon being bought
  int chestWait_ = -1;                // frames the opened chest is watched
  // A drag of the shop's list: from, the way still to go, frames left.
  ink::Vec2 dragAt_{};
  float dragLeft_ = 0;
  int dragFrames_ = 0;
  bool dragDown_ = false;
};

}  // namespace inkfront
