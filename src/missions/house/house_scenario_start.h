#pragma once
// HouseScenarioStart: the arrival of a house mission. The player and the allies are handed to the
// house controller as they become active (each ally at the next offset from the player); five
// seconds after the start the arrival vehicle and the camera are set down where they stand and the
// battle objects are switched on.
#include <cstdint>
#include <vector>

#include "engine/object/registry.h"
#include "missions/mission_wiring.h"

namespace inkfront {

class Creature;
class HouseScenario;

// The arrival shared by the house missions: the delay and the set-down of vehicle and camera.
struct Arrival {
  static constexpr float kDelay = 5;
  static constexpr const char* kStep = "DelayNextStep";
  // Detaches `car`, then `camera`, from their parents (both keep their place in the world) and
  // activates `enabledObjects` in order.
  static void Land(ink::GameObject* car, ink::GameObject* camera, const std::vector<ink::Ref<ink::GameObject>>& enabledObjects);
  // The offset of the `index`-th ally to become active: distanceFromPlayer[index], or, past the
  // end of the list, the ally's own (logged, naming `where`).
  static void SpaceAlly(Creature& ally, const std::vector<std::int32_t>& distanceFromPlayer, std::int32_t index,
                        const std::string& where);
};

class HouseScenarioStart : public ink::Component, public MissionWiring {
 public:
  static void Describe(ink::TypeBuilder<HouseScenarioStart>& t);

  ink::Ref<ink::GameObject> car;
  ink::Ref<ink::GameObject> camera;
  std::vector<ink::Ref<ink::GameObject>> enabledObjects;
  std::vector<std::int32_t> distanceFromPlayer;
  ink::Ref<HouseScenario> houseScenario;
  std::int32_t c = 0;

  void DelayNextStep();

  void Start() override;
  void OnEnable() override;

  std::vector<std::string> WiringProblems() const override;
};

}  // namespace inkfront
