#include "missions/register_missions.h"

#include "engine/object/registry.h"
#include "missions/bombs/bomb_deffuseble.h"
#include "missions/bombs/train_scenario.h"
#include "missions/bombs/zone_plant_bomb.h"
#include "missions/brief_mamager.h"
#include "missions/timer.h"

namespace inkfront {

void RegisterMissionComponents() {
  auto& r = ink::ComponentRegistry::Instance();
  if (r.Find("BriefMamager")) return;
  r.Register<BriefMamager>("BriefMamager");
  r.Register<Timer>("Timer");
  r.Register<BombDeffuseble>("BombDeffuseble");
  r.Register<ZonePlantBomb>("ZonePlantBomb");
  r.Register<TrainScenario>("TrainScenario");
}

}  // namespace inkfront
