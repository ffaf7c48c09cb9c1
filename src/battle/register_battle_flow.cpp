/*
 * Binds the battle-flow component classes to their string names in the shared component registry.
 * A single lookup decides for the whole batch, so a repeated call returns without registering
 * anything.
 */
#include "battle/register_battle_flow.h"

#include "adverts/ads_manager.h"
#include "adverts/house_advert.h"
#include "adverts/rewarded.h"
#include "battle/air/air_srop_spawner.h"
#include "battle/air/bobmardment.h"
#include "battle/air/helicopter_spawner.h"
#include "battle/boosters/buster_game_controller.h"
#include "battle/boosters/helicoper_booster.h"
#include "battle/resurrect_pop_up.h"
#include "battle/series/series_manager.h"
#include "battle/series/series_notification.h"
#include "battle/series/text_notification_manager.h"
#include "engine/object/registry.h"

namespace inkfront {

void RegisterBattleFlowComponents() {
  auto& r = ink::ComponentRegistry::Instance();
  // "SeriesManager" stands for the entire list: once that name is known, none of the lines below
  // run, so it must stay among the names registered here.
  if (r.Find("SeriesManager")) return;
  r.Register<SeriesManager>("SeriesManager");
  r.Register<SeriesNotification>("SeriesNotification");
  r.Register<TextNotificationManager>("TextNotificationManager");
  r.Register<ResurrectPopUP>("ResurrectPopUP");
  r.Register<AdsManager>("AdsManager");
  r.Register<Rewarded>("Rewarded");
  // The strings are lookup keys and follow the class spelling exactly.
  r.Register<HouseAdvert>("HouseAdvert");
  r.Register<BusterGameController>("BusterGameController");
  r.Register<HelicoperBooster>("HelicoperBooster");
  r.Register<AirSropSpawner>("AirSropSpawner");
  r.Register<Bobmardment>("Bobmardment");
  r.Register<HelicopterSpawner>("HelicopterSpawner");
}

}  // namespace inkfront
