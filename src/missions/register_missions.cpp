/*
 * Enters the mission components in the shared component registry, each under a fixed name. A guard
 * at the top makes a repeated call do nothing, so callers need not track whether it has run. A new
 * component needs both its header above and a line in the list below.
 */
#include "missions/register_missions.h"

#include "engine/object/registry.h"
#include "missions/bombs/bomb_deffuseble.h"
#include "missions/bombs/bomb_scenario.h"
#include "missions/bombs/train_scenario.h"
#include "missions/bombs/zone_plant_bomb.h"
#include "missions/brief_mamager.h"
#include "missions/car/car_enemy.h"
#include "missions/car/car_scenario.h"
#include "missions/car/car_spawner.h"
#include "missions/car/obstacle_enemy.h"
#include "missions/car/obstacle_spawner.h"
#include "missions/documents/secret_document.h"
#include "missions/documents/secret_document_step_two.h"
#include "missions/documents/secret_documents_scenario.h"
#include "missions/escort/flag_scenario.h"
#include "missions/escort/pilot_scenario.h"
#include "missions/escort/pilot_scenario_step.h"
#include "missions/hostages/hostage_collector.h"
#include "missions/hostages/hostages_scenario.h"
#include "missions/hostages/scenario_hostages_house.h"
#include "missions/hostages/scenario_hostages_house_end.h"
#include "missions/hostages/scenario_hostages_start.h"
#include "missions/house/door.h"
#include "missions/house/floor_house_scenario.h"
#include "missions/house/house_end_scenario.h"
#include "missions/house/house_scenario.h"
#include "missions/house/house_scenario_start.h"
#include "missions/house/unlocker_door.h"
#include "missions/shop/shop_scenario.h"
#include "missions/shop/shoper_product.h"
#include "missions/shop/shoper_trigger.h"
#include "missions/shop/shoper_view.h"
#include "missions/squad/kill_boss_with_allies.h"
#include "missions/squad/tuple_scenario.h"
#include "missions/survival/survival_scenario.h"
#include "missions/timer.h"

namespace inkfront {

void RegisterMissionComponents() {
  auto& r = ink::ComponentRegistry::Instance();
  // The first name registered below stands for the whole list: if it is found, the rest is taken
  // as registered too. Registering it elsewhere beforehand would skip all the others.
  if (r.Find("BriefMamager")) return;
  // The string is what Find looks up. Names are spelled exactly like the classes, odd spellings
  // included, so a renamed class does not change its string by itself.
  r.Register<BriefMamager>("BriefMamager");
  // Scene validation accepts at most one of these and adds its unit key to the keys to check.
  r.Register<Timer>("Timer");
  r.Register<PilotScenario>("PilotScenario");
  r.Register<PilotScenarioStep>("PilotScenarioStep");
  r.Register<FlagScenario>("FlagScenario");
  r.Register<TupleScenario>("TupleScenario");
  r.Register<KillBossWithAllies>("KillBossWithAllies");
  // The house family works together: UnlockerDoor expects a Door on its own object, and
  // FloorHouseScenario announces floors that HouseScenario listens for.
  r.Register<Door>("Door");
  r.Register<UnlockerDoor>("UnlockerDoor");
  r.Register<FloorHouseScenario>("FloorHouseScenario");
  r.Register<HouseScenario>("HouseScenario");
  // The concrete arrival is registered, not its template base ArrivalScenario.
  r.Register<HouseScenarioStart>("HouseScenarioStart");
  r.Register<HouseEndScenario>("HouseEndScenario");
  r.Register<BombScenario>("BombScenario");
  r.Register<BombDeffuseble>("BombDeffuseble");
  r.Register<ZonePlantBomb>("ZonePlantBomb");
  r.Register<TrainScenario>("TrainScenario");
  r.Register<SecretDocument>("SecretDocument");
  r.Register<SecretDocumentsScenario>("SecretDocumentsScenario");
  r.Register<SecretDocumentStepTwo>("SecretDocumentStepTwo");
  r.Register<HostagesScenario>("HostagesScenario");
  r.Register<HostageCollector>("HostageCollector");
  r.Register<ScenarioHostagesStart>("ScenarioHostagesStart");
  r.Register<ScenarioHostagesHouse>("ScenarioHostagesHouse");
  r.Register<ScenarioHostagesHouseEnd>("ScenarioHostagesHouseEnd");
  r.Register<CarScenario>("CarScenario");
  r.Register<CarSpawner>("CarSpawner");
  r.Register<CarEnemy>("CarEnemy");
  r.Register<ObstacleSpawner>("ObstacleSpawner");
  r.Register<ObstacleEnemy>("ObstacleEnemy");
  r.Register<SurvivalScenario>("SurvivalScenario");
  // ShopScenario keeps the balance, and its wiring check goes through the ShoperProduct objects of
  // the scene.
  r.Register<ShopScenario>("ShopScenario");
  r.Register<ShoperTrigger>("ShoperTrigger");
  r.Register<ShoperView>("ShoperView");
  r.Register<ShoperProduct>("ShoperProduct");
}

}  // namespace inkfront
