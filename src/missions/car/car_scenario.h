#pragma once
// CarScenario: the ride of the car chase. The player walks up to the vehicle and boards it (its
// trigger area): from then on the player stays in the seat and fights from there, the background
// scrolls, the engine runs, and the chase's car and roadblock spawners start. A roadblock halts
// the ride (StopCar) until it is shot to pieces (BeganCar). Killing the boss vehicle's rider, the
// enemy tagged "bossCar", wins the mission.
//
// The background is a scene object whose animators (its own and its children's, one per layer,
// each scrolling at its own speed) all run or hold together.
#include "engine/object/registry.h"
#include "missions/mission_wiring.h"

namespace ink {
class Animator;
class AudioSource;
}  // namespace ink

namespace inkfront {

class Player;
struct DamagerArgs;

class CarScenario : public ink::Component, public MissionWiring {
 public:
  static void Describe(ink::TypeBuilder<CarScenario>& t);  // fields in the .cpp: they need the full types

  static constexpr const char* kBossTag = "bossCar";
  static constexpr float kWinDelay = 5;

  ink::Ref<ink::GameObject> background;         // the scrolling layers
  ink::Ref<ink::Animator> car;                  // the vehicle's own motion
  ink::Ref<ink::GameObject> posCotainerPlayer;  // the player's seat
  ink::Ref<ink::GameObject> spawner;            // holds the CarSpawner
  ink::Ref<ink::GameObject> spawnerObstacles;   // holds the ObstacleSpawner
  ink::Ref<ink::AudioSource> audioSource;       // the ride's sound
  ink::Ref<ink::GameObject> spawner1;           // the spawner of the boarding phase

  void StopCar();
  void BeganCar();
  void Board(Player& player);
  void OnDie(const DamagerArgs& args);

  bool Boarded() const { return boarded_; }
  bool Running() const { return running_; }

  void Awake() override;
  void OnEnable() override;
  void OnTriggerEnter2D(ink::Collider2D& other) override;

  int BriefSteps() const override { return 2; }  // boarding, the boss's death
  std::vector<std::string> WiringProblems() const override;

 private:
  void SetRunning(bool running);
  bool boarded_ = false;
  bool running_ = false;
};

}  // namespace inkfront
