/*
 * Puts the arsenal, chest, daily bonus and online classes into the shared component registry, each
 * under a text name equal to its class name. The function only fills the registry; it creates no
 * component itself.
 */
#include "meta/register_progression.h"

#include "engine/object/registry.h"
#include "meta/chest/chest_manager.h"
#include "meta/chest/chest_menu.h"
#include "meta/chest/chest_view.h"
#include "meta/chest/reward_chest_view.h"
#include "meta/daily/daily_bonus_manager.h"
#include "meta/daily/day_view.h"
#include "meta/online/online_menu.h"
#include "meta/shop/arsenal_displayer.h"
#include "meta/shop/arsenal_product.h"
#include "meta/shop/scroll_shop.h"
#include "meta/shop/upgrader.h"
#include "missions/online_scenario.h"

namespace inkfront {

void RegisterProgressionComponents() {
  auto& r = ink::ComponentRegistry::Instance();
  r.Register<ArsenalDisplayer>("ArsenalDisplayer");
  r.Register<ArsenalProduct>("ArsenalProduct");
  r.Register<ScrollShop>("ScrollShop");
  r.Register<Upgrader>("Upgrader");
  r.Register<ChestManager>("ChestManager");
  r.Register<ChestMenu>("ChestMenu");
  r.Register<ChestView>("ChestView");
  r.Register<RewardChestView>("RewardChestView");
  r.Register<DailyBonusManager>("DailyBonusManager");
  r.Register<DayView>("DayView");
  r.Register<OnlineMenu>("OnlineMenu");
  // This type comes from the missions folder, not from meta, and is registered here beside the
  // OnlineMenu.
  r.Register<OnlineScenario>("OnlineScenario");
}

}  // namespace inkfront
