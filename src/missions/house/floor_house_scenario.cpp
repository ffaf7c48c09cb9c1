/*
 * Adds up what a floor's spawners bring when the floor starts and raises one static event with the
 * name key, the kill total and the main door. HouseScenario listens to that event to reset its
 * counter and to learn which door to open.
 */
#include "missions/house/floor_house_scenario.h"

#include "battle/spawner.h"
#include "engine/object/game_object.h"
#include "missions/house/door.h"
#include "missions/mission_log.h"

namespace inkfront {

ink::Event<const std::string&, std::int32_t, Door*> FloorHouseScenario::EventOnStartFloor;

void FloorHouseScenario::Describe(ink::TypeBuilder<FloorHouseScenario>& t) {
  t.Field("spawners", &FloorHouseScenario::spawners)
      .Field("mainDoorFloor", &FloorHouseScenario::mainDoorFloor)
      .Field("sumKillsNeed", &FloorHouseScenario::sumKillsNeed)
      .Field("textFloor", &FloorHouseScenario::textFloor);
}

void FloorHouseScenario::Start() {
  // The totals go on top of the authored value: 2 authored with spawners of 5 and 3 announces 10.
  // Empty references are skipped here and named by WiringProblems.
  for (const ink::Ref<Spawner>& spawner : spawners)
    if (spawner) sumKillsNeed += spawner->countTotalEnemy();
  MissionLog::Step("floor entered", textFloor.empty() ? Owner().Name() : textFloor);
  EventOnStartFloor(textFloor, sumKillsNeed, mainDoorFloor.Get());
}

std::vector<std::string> FloorHouseScenario::TextKeys() const {
  if (textFloor.empty()) return {};
  return {textFloor};
}

std::vector<std::string> FloorHouseScenario::WiringProblems() const {
  std::vector<std::string> out;
  // Spawners are numbered from 1 in the message, so index 0 reads "spawner 1".
  for (std::size_t i = 0; i < spawners.size(); ++i)
    if (!spawners[i]) out.push_back("floor '" + Owner().Name() + "': spawner " + std::to_string(i + 1) + " is missing");
  return out;
}

}  // namespace inkfront
