#include "missions/register_missions.h"

#include "engine/object/registry.h"
#include "missions/brief_mamager.h"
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
  r.Register<CarScenario>("CarScenario");
  r.Register<CarSpawner>("CarSpawner");
  r.Register<CarEnemy>("CarEnemy");
  r.Register<ObstacleSpawner>("ObstacleSpawner");
  r.Register<ObstacleEnemy>("ObstacleEnemy");
}

}  // namespace inkfront
