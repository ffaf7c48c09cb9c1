#pragma once
// ArrivalScenario: the arrival shared by the house missions. The creatures that travel with the
// player are handed to the mission's house controller as they become active (each ally at the
// next offset from the player); five seconds after the start the arrival vehicle and the camera
// are set down where they stand and the battle objects are switched on. `House` is the
// controller (HouseScenario, ScenarioHostagesHouse), which takes AddCreatures.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/registry.h"
#include "missions/mission_wiring.h"

namespace inkfront {

class Creature;

template <class House>
class ArrivalScenario : public ink::Component, public MissionWiring {
 public:
  static constexpr float kDelay = 5;
  static constexpr const char* kStep = "DelayNextStep";

  template <class T>
  static void DescribeArrival(ink::TypeBuilder<T>& t) {
    t.Field("car", &T::car)
        .Field("camera", &T::camera)
        .Field("enabledObjects", &T::enabledObjects)
        .Field("distanceFromPlayer", &T::distanceFromPlayer)
        .Field("houseScenario", &T::houseScenario)
        .Method(kStep, &ArrivalScenario::DelayNextStep);
  }

  ink::Ref<ink::GameObject> car;
  ink::Ref<ink::GameObject> camera;
  std::vector<ink::Ref<ink::GameObject>> enabledObjects;
  std::vector<std::int32_t> distanceFromPlayer;
  ink::Ref<House> houseScenario;
  std::int32_t c = 0;  // allies seen

  // Detaches `car`, then `camera`, from their parents (both keep their place in the world) and
  // activates `enabledObjects` in order.
  void DelayNextStep();

  void Start() override;
  void OnEnable() override;

  std::vector<std::string> WiringProblems() const override;

 protected:
  // Whether a creature that is neither an ally nor the player travels too (the hostage house's
  // hostages).
  virtual bool AlsoTravels(const Creature& creature) const = 0;

 private:
  void OnActivated(Creature* creature);
};

class HouseScenario;
class ScenarioHostagesHouse;
extern template class ArrivalScenario<HouseScenario>;
extern template class ArrivalScenario<ScenarioHostagesHouse>;

}  // namespace inkfront
