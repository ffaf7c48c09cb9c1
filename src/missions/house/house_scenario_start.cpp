#include "missions/house/house_scenario_start.h"

#include "creatures/ally.h"
#include "creatures/player.h"
#include "engine/base/log.h"
#include "engine/object/game_object.h"
#include "missions/house/house_scenario.h"
#include "missions/mission_log.h"

namespace inkfront {

void Arrival::Land(ink::GameObject* car, ink::GameObject* camera, const std::vector<ink::Ref<ink::GameObject>>& enabledObjects) {
  if (car) car->SetParent(nullptr, true);
  if (camera) camera->SetParent(nullptr, true);
  for (const ink::Ref<ink::GameObject>& o : enabledObjects)
    if (o) o->SetActive(true);
  MissionLog::Step("arrived", "");
}

void Arrival::SpaceAlly(Creature& ally, const std::vector<std::int32_t>& distanceFromPlayer, std::int32_t index,
                        const std::string& where) {
  auto* a = dynamic_cast<Ally*>(&ally);
  if (!a) return;
  if (index >= 0 && static_cast<std::size_t>(index) < distanceFromPlayer.size()) {
    a->distanceFromThePlayer = static_cast<float>(distanceFromPlayer[static_cast<std::size_t>(index)]);
  } else {
    ink::Log::Warning(where + ": ally " + std::to_string(index + 1) + " has no offset in distanceFromPlayer; it keeps " +
                      std::to_string(a->distanceFromThePlayer));
  }
}

void HouseScenarioStart::Describe(ink::TypeBuilder<HouseScenarioStart>& t) {
  t.Field("car", &HouseScenarioStart::car)
      .Field("camera", &HouseScenarioStart::camera)
      .Field("enabledObjects", &HouseScenarioStart::enabledObjects)
      .Field("distanceFromPlayer", &HouseScenarioStart::distanceFromPlayer)
      .Field("houseScenario", &HouseScenarioStart::houseScenario)
      .Method(Arrival::kStep, &HouseScenarioStart::DelayNextStep);
}

void HouseScenarioStart::Start() { Invoke(Arrival::kStep, Arrival::kDelay); }

void HouseScenarioStart::OnEnable() {
  Listen(Creature::EventActiveted, [this](Creature* creature) {
    if (dynamic_cast<Ally*>(creature)) {
      Arrival::SpaceAlly(*creature, distanceFromPlayer, c, "HouseScenarioStart on '" + Owner().Name() + "'");
      if (houseScenario) houseScenario->AddCreatures(creature);
      ++c;
    } else if (dynamic_cast<Player*>(creature)) {
      if (houseScenario) houseScenario->AddCreatures(creature);
    }
  });
}

void HouseScenarioStart::DelayNextStep() { Arrival::Land(car.Get(), camera.Get(), enabledObjects); }

std::vector<std::string> HouseScenarioStart::WiringProblems() const {
  if (houseScenario) return {};
  return {"HouseScenarioStart on '" + Owner().Name() + "' has no house scenario"};
}

}  // namespace inkfront
