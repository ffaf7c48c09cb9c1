#pragma once
// ObstacleSpawner: makes the chase's roadblocks, one template drawn at random each time, at its
// own place, driving to `pointObstacleMoveEnd`.
#include <vector>

#include "engine/object/fields.h"
#include "engine/object/registry.h"
#include "missions/mission_wiring.h"

namespace inkfront {

class ObstacleEnemy;

class ObstacleSpawner : public ink::Component, public MissionWiring {
 public:
  static void Describe(ink::TypeBuilder<ObstacleSpawner>& t);

  std::vector<ink::TemplateRef> prefabs;  // ObstacleEnemy templates
  ink::Ref<ink::GameObject> pointObstacleMoveEnd;

  // Null (logged, naming this spawner) when it has no templates or the drawn one is no roadblock.
  ObstacleEnemy* SpawnObstacle();

  std::vector<std::string> WiringProblems() const override;
};

}  // namespace inkfront
