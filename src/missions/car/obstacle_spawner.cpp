/*
 * Instantiates a randomly drawn roadblock template at the spawner's place and hands it its end
 * point, reporting a bad template in the log instead of failing the caller.
 */
#include "missions/car/obstacle_spawner.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/object/game_object.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "missions/car/obstacle_enemy.h"

namespace inkfront {

void ObstacleSpawner::Describe(ink::TypeBuilder<ObstacleSpawner>& t) {
  t.Field("prefabs", &ObstacleSpawner::prefabs).Field("pointObstacleMoveEnd", &ObstacleSpawner::pointObstacleMoveEnd);
}

ObstacleEnemy* ObstacleSpawner::SpawnObstacle() {
  if (prefabs.empty()) {
    ink::Log::Error("obstacle spawner '" + Owner().Name() + "' has no roadblock templates");
    return nullptr;
  }
  // The index is used unchecked, so Range must exclude its upper bound: three templates give 0, 1
  // or 2.
  const auto pick = static_cast<std::size_t>(ink::Random::Range(0, static_cast<int>(prefabs.size())));
  const std::string& path = prefabs[pick].path;
  ink::GameObject* made = ink::Instantiate(path, GetTransform().Position());
  auto* obstacle = made ? made->GetComponent<ObstacleEnemy>() : nullptr;
  if (!obstacle) {
    ink::Log::Error("obstacle spawner '" + Owner().Name() + "': template '" + path + "' is no roadblock");
    // An object made from a wrong template would otherwise stay in the scene with nobody holding
    // it.
    if (made) ink::Destroy(made);
    return nullptr;
  }
  // Without this call the end point would be the roadblock's own place, as Awake sets it, and it
  // would not drive in.
  obstacle->Init(pointObstacleMoveEnd.Get());
  return obstacle;
}

std::vector<std::string> ObstacleSpawner::WiringProblems() const {
  std::vector<std::string> out;
  const std::string me = "obstacle spawner '" + Owner().Name() + "'";
  if (prefabs.empty()) out.push_back(me + " has no roadblock templates");
  if (!pointObstacleMoveEnd) out.push_back(me + " has no end point for its roadblocks");
  return out;
}

}  // namespace inkfront
