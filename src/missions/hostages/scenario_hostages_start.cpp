#include "missions/hostages/scenario_hostages_start.h"

#include "creatures/ally.h"
#include "creatures/hostage.h"
#include "creatures/player.h"
#include "engine/object/game_object.h"
#include "missions/hostages/scenario_hostages_house.h"
#include "missions/house/house_scenario_start.h"

namespace inkfront {

void ScenarioHostagesStart::Describe(ink::TypeBuilder<ScenarioHostagesStart>& t) {
  t.Field("car", &ScenarioHostagesStart::car)
      .Field("camera", &ScenarioHostagesStart::camera)
      .Field("enabledObjects", &ScenarioHostagesStart::enabledObjects)
      .Field("distanceFromPlayer", &ScenarioHostagesStart::distanceFromPlayer)
      .Field("houseScenario", &ScenarioHostagesStart::houseScenario)
      .Method(Arrival::kStep, &ScenarioHostagesStart::DelayNextStep);
}

void ScenarioHostagesStart::Start() { Invoke(Arrival::kStep, Arrival::kDelay); }

void ScenarioHostagesStart::OnEnable() {
  Listen(Creature::EventActiveted, [this](Creature* creature) {
    if (dynamic_cast<Ally*>(creature)) {
      Arrival::SpaceAlly(*creature, distanceFromPlayer, c, "ScenarioHostagesStart on '" + Owner().Name() + "'");
      if (houseScenario) houseScenario->AddCreatures(creature);
      ++c;
    } else if (dynamic_cast<Hostage*>(creature) || dynamic_cast<Player*>(creature)) {
      if (houseScenario) houseScenario->AddCreatures(creature);
    }
  });
}

void ScenarioHostagesStart::DelayNextStep() { Arrival::Land(car.Get(), camera.Get(), enabledObjects); }

std::vector<std::string> ScenarioHostagesStart::WiringProblems() const {
  if (houseScenario) return {};
  return {"ScenarioHostagesStart on '" + Owner().Name() + "' has no hostage house"};
}

}  // namespace inkfront
