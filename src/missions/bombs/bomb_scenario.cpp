#include "missions/bombs/bomb_scenario.h"

#include "battle/level.h"
#include "battle/level_text.h"
#include "creatures/ally.h"
#include "creatures/hostage.h"
#include "creatures/player.h"
#include "engine/base/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/ui/text.h"
#include "missions/bombs/bomb_deffuseble.h"
#include "missions/house/door.h"
#include "missions/house/floor_house_scenario.h"
#include "missions/house/floor_passage.h"
#include "missions/mission_log.h"
#include "missions/timer.h"

namespace inkfront {

void BombScenario::Describe(ink::TypeBuilder<BombScenario>& t) {
  t.Field("distanceFromPlayer", &BombScenario::distanceFromPlayer).Field("textRoom", &BombScenario::textRoom);
}

void BombScenario::OnEnable() {
  Listen(Creature::EventActiveted, [this](Creature* creature) { OnActiveted(creature); });
  Listen(Door::EventEnterDoor, [this](const EnterExitPoint& p) { OnEnterDoor(p); });
  Listen(FloorHouseScenario::EventOnStartFloor,
         [this](const std::string& text, std::int32_t total, Door* door) { OnEnterFloor(text, total, door); });
  Listen(Timer::EndTimer, [this] { OnTimerEnd(); });
  ShowLine(textRoom.Get(), LevelLabel(kRoofKey, {textRoom.Get()}));
}

void BombScenario::AddCreatures(Creature* creature) { creaturesMy.emplace_back(creature); }

void BombScenario::OnActiveted(Creature* creature) {
  if (auto* ally = dynamic_cast<Ally*>(creature)) {
    if (static_cast<std::size_t>(c) < distanceFromPlayer.size()) {
      ally->distanceFromThePlayer = static_cast<float>(distanceFromPlayer[static_cast<std::size_t>(c)]);
    } else {
      ink::Log::Warning("BombScenario on '" + Owner().Name() + "': no offset for ally " + std::to_string(c + 1) +
                        "; it keeps its own");
    }
    AddCreatures(ally);
    ++c;
  } else if (dynamic_cast<Hostage*>(creature) || dynamic_cast<Player*>(creature)) {
    AddCreatures(creature);
  }
}

void BombScenario::OnEnterFloor(const std::string& text, std::int32_t totalKills, Door* /*mainDoor*/) {
  // The floor's enemies join the battle's count of enemies left.
  if (Level::Instance) Level::Instance->CountMoreEnemies(totalKills);
  if (text.empty()) return;
  ShowLine(textRoom.Get(), LevelLabel(text, {textRoom.Get()}));
  // Only the roof is open air here; the bomb house's outside still has its walls.
  if (Level::Instance) Level::Instance->LevelNotWallBlood = text == kRoofKey;
}

void BombScenario::OnEnterDoor(const EnterExitPoint& point) {
  // A hostage goes along only once the player has reached it.
  MoveThroughDoor(creaturesMy, point, [](const Creature& creature) {
    const auto* hostage = dynamic_cast<const Hostage*>(&creature);
    return !hostage || hostage->IsPlayerCollection;
  });
}

void BombScenario::OnTimerEnd() {
  // A battle already lost (the player fell) is over: the clock running out changes nothing.
  if (Level::Instance && Level::Instance->BattleEnded()) return;
  // The bomb tells of its own explosion when it is in play; a bomb on a floor never reached
  // goes off unseen.
  bool heard = false;
  for (const BombDeffuseble* bomb : Owner().GetWorld().FindObjectsOfType<BombDeffuseble>(true))
    heard = heard || bomb->IsActiveAndEnabled();
  if (!heard) MissionLog::Step("bomb exploded", "");
  if (Level::Instance) Level::Instance->ShowResultTable(GameResult::Lose, 0);
}

std::vector<std::string> BombScenario::WiringProblems() const {
  std::vector<std::string> out;
  const std::string name = "bomb house '" + Owner().Name() + "'";
  const ink::World& world = Owner().GetWorld();
  if (!world.FindObjectOfType<Timer>(true)) out.push_back(name + " has no timer: the bomb could never go off");
  if (!world.FindObjectOfType<BombDeffuseble>(true)) out.push_back(name + " has no bomb to defuse");
  if (!textRoom) out.push_back(name + " has no room label");
  return out;
}

}  // namespace inkfront
