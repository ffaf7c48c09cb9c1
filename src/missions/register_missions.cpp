#include "missions/register_missions.h"

#include "engine/object/registry.h"
#include "missions/brief_mamager.h"
#include "missions/timer.h"

namespace inkfront {

void RegisterMissionComponents() {
  auto& r = ink::ComponentRegistry::Instance();
  if (r.Find("BriefMamager")) return;
  r.Register<BriefMamager>("BriefMamager");
  r.Register<Timer>("Timer");
}

}  // namespace inkfront
