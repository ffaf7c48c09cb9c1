#include "missions/register_missions.h"

#include "engine/object/registry.h"
#include "missions/brief_mamager.h"
#include "missions/escort/flag_scenario.h"
#include "missions/escort/pilot_scenario.h"
#include "missions/escort/pilot_scenario_step.h"
#include "missions/squad/kill_boss_with_allies.h"
#include "missions/squad/tuple_scenario.h"
#include "missions/car/car_enemy.h"
#include "missions/car/car_scenario.h"
#include "missions/car/car_spawner.h"
#include "missions/car/obstacle_enemy.h"
#include "missions/car/obstacle_spawner.h"
#include "missions/timer.h"

namespace inkfront {

void RegisterMissionComponents() {
  auto& r = ink::ComponentRegistry::Instance();
  if (r.Find("BriefMamager")) return;
  r.Register<BriefMamager>("BriefMamager");
  r.Register<Timer>("Timer");
  r.Register<PilotScenario>("PilotScenario");
  r.Register<PilotScenarioStep>("PilotScenarioStep");
  r.Register<FlagScenario>("FlagScenario");
  r.Register<TupleScenario>("TupleScenario");
  r.Register<KillBossWithAllies>("KillBossWithAllies");
  r.Register<CarScenario>("CarScenario");
  r.Register<CarSpawner>("CarSpawner");
  r.Register<CarEnemy>("CarEnemy");
  r.Register<ObstacleSpawner>("ObstacleSpawner");
  r.Register<ObstacleEnemy>("ObstacleEnemy");
}

}  // namespace inkfront
