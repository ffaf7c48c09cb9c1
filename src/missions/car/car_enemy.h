#pragma once
// CarEnemy: an enemy car of the chase. Its own spawner makes the rider as the car's child, so the
// rider rides with it; the car seats the rider, drives to its end point and stays there, and goes
// once its rider is dead. A boss vehicle hides its rider inside.
#include "engine/base/math.h"
#include "engine/object/registry.h"
#include "missions/mission_wiring.h"

namespace inkfront {

class Creature;
class Enemy;
class Spawner;

class CarEnemy : public ink::Component, public MissionWiring {
 public:
  static void Describe(ink::TypeBuilder<CarEnemy>& t);

  ink::Ref<Spawner> enemySpawner;   // makes the rider
  ink::Ref<ink::GameObject> point;  // the rider's seat
  float speed = 1;                  // units per second
  ink::Ref<Enemy> currentEnemyAttacker;
  ink::Vec3 endPoint{};
  bool isBossTank = false;          // the rider is hidden inside the vehicle

  // Drives to the position of `pointEnd` (stays where it is when there is none).
  void Init(const ink::GameObject* pointEnd);
  void OnSpawned(Creature* enemy);

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  std::vector<std::string> WiringProblems() const override;

 private:
  bool initialised_ = false;
};

}  // namespace inkfront
