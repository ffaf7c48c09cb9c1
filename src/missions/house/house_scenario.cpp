/*
 * Runs the floor counter of a house from three events: a floor's start sets the total and the main
 * door, a creature's death raises the count, and a used door moves the registered creatures. The
 * current floor's numbers and door live in this one object, and each floor start overwrites them.
 * The room name and the blood flag change only when the floor has a name key.
 */
#include "missions/house/house_scenario.h"

#include "battle/level.h"
#include "battle/level_text.h"
#include "creatures/enemy.h"
#include "engine/ui/text.h"
#include "missions/house/door.h"
#include "missions/house/floor_house_scenario.h"
#include "missions/house/floor_passage.h"
#include "missions/mission_text.h"

namespace inkfront {

HouseScenario* HouseScenario::Instance = nullptr;

void HouseScenario::Describe(ink::TypeBuilder<HouseScenario>& t) {
  t.Field("textRoom", &HouseScenario::textRoom)
      .Field("textKillsFloor", &HouseScenario::textKillsFloor)
      .Field("currentMainDoor", &HouseScenario::currentMainDoor);
}

HouseScenario::HouseScenario() { Instance = this; }

HouseScenario::~HouseScenario() {
  // A controller built later has already put itself in Instance, and destroying the older one must
  // not clear that.
  if (Instance == this) Instance = nullptr;
}

void HouseScenario::AddCreatures(Creature* creature) { creaturesMy.emplace_back(creature); }

void HouseScenario::OnEnable() {
  Listen(Door::EventEnterDoor, [this](const EnterExitPoint& p) { OnEnterDoor(p); });
  Listen(Creature::EventDie, [this](const DamagerArgs& a) { OnDiedCreature(a); });
  Listen(FloorHouseScenario::EventOnStartFloor,
         [this](const std::string& text, std::int32_t total, Door* door) { OnEnterFloor(text, total, door); });
  // The outside name stands until a floor announces its own. The counter's text is handed over
  // here as well, so the two labels cached below are fetched without a font target.
  ShowLine(textRoom.Get(), LevelLabel(kOutsideKey, {textRoom.Get(), textKillsFloor.Get()}));
  cashEn = CachedLabel(kEnemiesKey, nullptr);
  cashFrom = CachedLabel(kFromKey, nullptr);
  ShowKills();
}

void HouseScenario::ShowKills() { ShowCounter(textKillsFloor.Get(), cashEn, countKillsFloor, cashFrom, countKillsFloorTotal); }

void HouseScenario::OnEnterFloor(const std::string& text, std::int32_t totalKills, Door* mainDoor) {
  // A floor without a key leaves the room name and the blood setting of the floor before it.
  if (!text.empty()) {
    ShowLine(textRoom.Get(), LevelLabel(text, {textRoom.Get()}));
    if (Level::Instance) Level::Instance->LevelNotWallBlood = IsOpenAirFloor(text, false);
  }
  currentMainDoor = mainDoor;
  // Deaths on earlier floors do not carry over: with a total of 8, eight enemies must die after
  // this point.
  countKillsFloor = 0;
  countKillsFloorTotal = totalKills;
  ShowKills();
}

void HouseScenario::OnDiedCreature(const DamagerArgs& args) {
  if (!dynamic_cast<Enemy*>(args.Owner.Get())) return;
  ++countKillsFloor;
  ShowKills();
  // The test is "at least", so further enemy deaths after the total call OpenDoor again.
  if (countKillsFloor >= countKillsFloorTotal && currentMainDoor) currentMainDoor->OpenDoor();
}

void HouseScenario::OnEnterDoor(const EnterExitPoint& point) {
  // Everything added through AddCreatures travels; MoveThroughDoor still leaves out the dead.
  MoveThroughDoor(creaturesMy, point, [](const Creature&) { return true; });
}

std::vector<std::string> HouseScenario::TextKeys() const { return {kOutsideKey, kEnemiesKey, kFromKey}; }

}  // namespace inkfront
