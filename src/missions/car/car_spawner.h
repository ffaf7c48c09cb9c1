#pragma once
// CarSpawner: the schedule of the chase. Before each enemy car it may send a roadblock first (the
// ride halts when the roadblock arrives and goes on when it is shot to pieces); then, after a
// random pause, one enemy car, and it waits for an enemy to die before the next turn. Once the
// chase has lasted `timeGameMax` seconds the boss vehicle comes instead, and the schedule ends.
#include <cstdint>

#include "engine/object/fields.h"
#include "engine/object/registry.h"
#include "engine/routine/routine.h"
#include "missions/mission_wiring.h"

namespace inkfront {

class CarScenario;
class ObstacleEnemy;
class ObstacleSpawner;
struct DamagerArgs;

class CarSpawner : public ink::Component, public MissionWiring {
 public:
  static void Describe(ink::TypeBuilder<CarSpawner>& t);

  static constexpr float kCameraAheadOfRoadblock = 3;  // world units

  ink::TemplateRef prefab;  // the ordinary enemy car (a CarEnemy)
  ink::TemplateRef boss;    // the boss vehicle (a CarEnemy)
  float timeLeftRand = 0, timeRightRand = 0;  // seconds: bounds of the pause before each car
  ink::Ref<ObstacleSpawner> spawnerObstacles;
  ink::Ref<CarScenario> carScenario;
  float timeGameMax = 60;  // seconds of chase before the boss
  float timeGame = 0;
  bool IsStop = true;      // waiting for an enemy to die
  bool isSpawnedObstacles = false;
  float blockageSpawnChance = 0;  // compared with a whole number drawn from 0 to 99
  ink::Ref<ObstacleEnemy> currentObstacleEnemy;
  ink::Ref<ink::GameObject> pointCarMoveEnd;

  // Whether a draw of `r` (0..99) sends a roadblock at `chance`.
  static bool BlocksRoad(float chance, int r) { return chance >= static_cast<float>(r); }
  bool BossSent() const { return bossSent_; }

  ink::Routine Spawn();
  void OnDie(const DamagerArgs& args);
  void OnEndedObstaclesTransform();
  void OnDiedObstacles();

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  std::vector<std::string> WiringProblems() const override;

 private:
  // Instantiates a car template at this spawner, driving to the end point; null when it fails.
  ink::GameObject* SendCar(const ink::TemplateRef& car, const char* step);

  ink::Connection arrived_, destroyed_;
  bool bossSent_ = false;
  int cars_ = 0;
};

}  // namespace inkfront
