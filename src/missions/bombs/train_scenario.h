#pragma once
// TrainScenario: the train bomb. Nothing happens until the charge is planted; then the timer
// shows and runs, the attack begins from the other side, supply crates fall every 5 to 10 s and
// the briefing moves on. When the timer runs out no more enemies come, the camera goes up with
// the evacuation helicopter for its final flight, and 3 s later the player has boarded and the
// mission is won.
#include <string>
#include <vector>

#include "engine/object/registry.h"
#include "missions/mission_wiring.h"

namespace ink {
class Animator;
}

namespace inkfront {

class BriefMamager;
class CameraObserver;
class Spawner;
class Timer;

class TrainScenario : public ink::Component, public MissionWiring {
 public:
  static void Describe(ink::TypeBuilder<TrainScenario>& t);  // in the .cpp: needs the full types

  static constexpr float kDropWaitMin = 5, kDropWaitMax = 10;  // seconds between crates once planted
  static constexpr float kBoardingDelay = 3;
  static constexpr float kWinDelay = 3;
  static inline const std::string kFinalParameter = "final";

  ink::Ref<ink::GameObject> timerText;
  ink::Ref<Spawner> enemySpawner;
  ink::Ref<inkfront::BriefMamager> briefMamager;
  ink::Ref<inkfront::Timer> timer;
  ink::Ref<CameraObserver> cameraObserver;
  ink::Ref<ink::GameObject> helicopter;
  ink::Ref<ink::Animator> finalAnimation;

  void PlantedBomb();
  void OnEndTimer();
  void InvokePlayer();

  void OnEnable() override;

  int BriefSteps() const override { return 2; }
  std::vector<std::string> WiringProblems() const override;
};

}  // namespace inkfront
