/*
 * Keeps the hostage count, the room label and the travelling group of a hostage house. Start sums
 * the expected hostages, floor events replace the current main door, and each join raises the
 * count until it reaches the total and opens that door. Creatures handed in through AddCreatures
 * are the ones OnEnterDoor may move.
 */
#include "missions/hostages/scenario_hostages_house.h"

#include "battle/level.h"
#include "battle/level_text.h"
#include "battle/spawner.h"
#include "creatures/hostage.h"
#include "engine/object/game_object.h"
#include "engine/ui/text.h"
#include "missions/house/door.h"
#include "missions/house/floor_house_scenario.h"
#include "missions/house/floor_passage.h"
#include "missions/house/house_scenario.h"
#include "missions/mission_log.h"
#include "missions/mission_text.h"

namespace inkfront {

ScenarioHostagesHouse* ScenarioHostagesHouse::Instance = nullptr;

void ScenarioHostagesHouse::Describe(ink::TypeBuilder<ScenarioHostagesHouse>& t) {
  t.Field("textRoom", &ScenarioHostagesHouse::textRoom)
      .Field("textHostages", &ScenarioHostagesHouse::textHostages)
      .Field("hostagesSpawners", &ScenarioHostagesHouse::hostagesSpawners)
      .Field("currentMainDoor", &ScenarioHostagesHouse::currentMainDoor);
}

// The controller constructed last becomes the shared instance.
ScenarioHostagesHouse::ScenarioHostagesHouse() { Instance = this; }

ScenarioHostagesHouse::~ScenarioHostagesHouse() {
  // Cleared only if it still points here, so destroying an older controller does not drop a newer
  // one.
  if (Instance == this) Instance = nullptr;
}

void ScenarioHostagesHouse::AddCreatures(Creature* creature) { creaturesMy.emplace_back(creature); }

void ScenarioHostagesHouse::OnEnable() {
  Listen(Door::EventEnterDoor, [this](const EnterExitPoint& p) { OnEnterDoor(p); });
  Listen(FloorHouseScenario::EventOnStartFloor,
         [this](const std::string& text, std::int32_t total, Door* door) { OnEnterFloor(text, total, door); });
  Listen(Hostage::EventAssembled, [this](Hostage* h) { OnEventAssembledHostage(h); });
}

void ScenarioHostagesHouse::Start() {
  // The total must be ready before ShowHostages draws it: spawners sending 3 and 2 hostages give a
  // total of 5, shown with a count of 0.
  countHostagesTotal = 0;
  for (const ink::Ref<Spawner>& spawner : hostagesSpawners)
    if (spawner) countHostagesTotal += spawner->countTotalEnemy();
  // The room's name takes the language's font with the counter.
  LevelLabel(HouseScenario::kOutsideKey, {textRoom.Get()});
  ShowHostages();
  ShowLine(textRoom.Get(), LevelLabel(HouseScenario::kOutsideKey));
}

void ScenarioHostagesHouse::ShowHostages() { ShowCounted(textHostages.Get(), kCounterKey, countHostages, countHostagesTotal); }

void ScenarioHostagesHouse::OnEventAssembledHostage(Hostage* hostage) {
  ++countHostages;
  ShowHostages();
  MissionLog::Step("hostage joined", hostage ? hostage->Owner().Name() : "");
  // Checked after the count is raised, so with a total of 5 the fifth join opens the door. The
  // door is the one the latest floor event named, and may be empty.
  if (countHostages >= countHostagesTotal && currentMainDoor) currentMainDoor->OpenDoor();
}

void ScenarioHostagesHouse::OnEnterFloor(const std::string& text, std::int32_t /*totalKills*/, Door* mainDoor) {
  // An empty name keeps the label and the blood setting of the previous floor, but the main door
  // below is replaced in either case.
  if (!text.empty()) {
    ShowLine(textRoom.Get(), LevelLabel(text, {textRoom.Get()}));
    if (Level::Instance) Level::Instance->LevelNotWallBlood = IsOpenAirFloor(text, true);
  }
  currentMainDoor = mainDoor;
}

void ScenarioHostagesHouse::OnEnterDoor(const EnterExitPoint& point) {
  // The test lets through whatever is not a hostage, and a hostage only once IsPlayerCollection is
  // set; one still waiting stays in the list and can pass a later door.
  MoveThroughDoor(creaturesMy, point, [](const Creature& c) {
    const auto* hostage = dynamic_cast<const Hostage*>(&c);
    return !hostage || hostage->IsPlayerCollection;
  });
}

std::vector<std::string> ScenarioHostagesHouse::TextKeys() const { return {HouseScenario::kOutsideKey, kCounterKey}; }

std::vector<std::string> ScenarioHostagesHouse::WiringProblems() const {
  // The count is compared with the total only when a hostage joins, so a house without hostages
  // never reaches OpenDoor from here.
  if (!hostagesSpawners.empty()) return {};
  return {"ScenarioHostagesHouse on '" + Owner().Name() + "' has no hostage spawner: nothing opens its last door"};
}

}  // namespace inkfront
