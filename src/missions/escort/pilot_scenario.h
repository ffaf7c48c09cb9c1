#pragma once
// PilotScenario: the pilot escort, on the evacuation point. The pilot (the ally tagged "allyP")
// waits at the start; when the player takes the step (PilotScenarioStep) the pilot follows, a second
// wave and vehicles come, and the arrows point here. The pilot reaching this area starts the timer
// and the last attack; when the timer runs out the helicopter takes everybody out and the mission
// is won. The pilot's death loses it, at any moment before the result.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/registry.h"
#include "missions/mission_wiring.h"

namespace ink {
class Animator;
class Text;
}  // namespace ink

namespace inkfront {

class Ally;
class ArrowManager;
class Creature;
class Spawner;
class Timer;
struct DamagerArgs;

class PilotScenario : public ink::Component, public MissionWiring {
 public:
  static void Describe(ink::TypeBuilder<PilotScenario>& t);  // fields in the .cpp: they need the full types

  static constexpr const char* kPilotTag = "allyP";
  static constexpr const char* kArrowLabel = "place of evacuation:";  // shown as written
  static constexpr float kPilotFollow = 1;     // the pilot's place beside the player on the way
  static constexpr float kPilotDefend = -2;    // and while the helicopter is awaited
  static constexpr float kEvacDelay = 1;       // seconds from the timer's end to the lift-off
  static constexpr float kResultDelay = 3;

  ink::Ref<Spawner> allySpawner;
  ink::Ref<Spawner> pilotSpawner;
  std::vector<std::int32_t> distanceFromPlayer{-2, 2, 4, -4};
  ink::Ref<ink::GameObject> textTimer;
  ink::Ref<ink::GameObject> waveEnemyTwo;
  ink::Ref<Spawner> enemySpawnerCar;
  ink::Ref<ArrowManager> arrowManager;
  ink::Ref<ink::Animator> animator;
  ink::Ref<Timer> timer;
  ink::Ref<ink::GameObject> endSpawner;
  ink::Ref<ink::Text> textArrowManager;
  bool isFinaly = false;
  ink::Ref<Ally> pilot;
  std::int32_t i = 0;

  void SetNextStep();
  void OnCreate(Creature* creature);
  void OnDie(const DamagerArgs& args);
  void OnTimerEnd();
  void DelayEvac();

  // The pilot: the first creature its spawner has made, or null.
  Creature* PilotCreature() const;

  void OnEnable() override;
  void OnTriggerEnter2D(ink::Collider2D& other) override;

  int BriefSteps() const override { return 3; }  // the step, the arrival, the evacuation
  std::vector<std::string> WiringProblems() const override;
};

}  // namespace inkfront
