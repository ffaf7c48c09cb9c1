/*
 * Runs the chase as a coroutine that repeats one round until the time is up, then sends the boss.
 * A round may put up a roadblock, waits for a clear road, pauses for a random time, sends a car
 * and waits for an enemy's death. The coroutine only polls two flags: isSpawnedObstacles, cleared
 * by the roadblock's event, and IsStop, cleared by the death event. The same roadblock events halt
 * and resume the ride through CarScenario.
 */
#include "missions/car/car_spawner.h"

#include <functional>

#include "battle/camera_observer.h"
#include "core/damager_args.h"
#include "creatures/enemy.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/object/game_object.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "engine/time/clock.h"
#include "missions/car/car_enemy.h"
#include "missions/car/car_scenario.h"
#include "missions/car/car_template_check.h"
#include "missions/car/obstacle_enemy.h"
#include "missions/car/obstacle_spawner.h"
#include "missions/mission_log.h"

namespace inkfront {

void CarSpawner::Describe(ink::TypeBuilder<CarSpawner>& t) {
  t.Field("prefab", &CarSpawner::prefab)
      .Field("boss", &CarSpawner::boss)
      .Field("timeLeftRand", &CarSpawner::timeLeftRand)
      .Field("timeRightRand", &CarSpawner::timeRightRand)
      .Field("spawnerObstacles", &CarSpawner::spawnerObstacles)
      .Field("carScenario", &CarSpawner::carScenario)
      .Field("timeGameMax", &CarSpawner::timeGameMax)
      .Field("blockageSpawnChance", &CarSpawner::blockageSpawnChance)
      .Field("pointCarMoveEnd", &CarSpawner::pointCarMoveEnd);
}

void CarSpawner::OnEnable() {
  Listen(Creature::EventDie, [this](const DamagerArgs& args) { OnDie(args); });
}

void CarSpawner::Start() { StartRoutine("schedule", Spawn()); }

// Keeps counting while the schedule waits, so time spent at a roadblock or on a living rider also
// brings the boss nearer.
void CarSpawner::Update() { timeGame += ink::Time::DeltaTime(); }

// A roadblock outliving the schedule must not call back into it.
void CarSpawner::OnDestroy() {
  arrived_.Disconnect();
  destroyed_.Disconnect();
}

void CarSpawner::OnDie(const DamagerArgs& args) {
  // Any Enemy counts, whichever car it came with.
  if (dynamic_cast<const Enemy*>(args.Owner.Get())) IsStop = false;
}

ink::Routine CarSpawner::Spawn() {
  // Named, not built inside the co_await (a g++ 12 fault with temporaries there).
  const std::function<bool()> roadClear = [this] { return !isSpawnedObstacles; };
  const std::function<bool()> enemyDied = [this] { return !IsStop; };
  // Tested only between rounds. With a timeGameMax of 60, a round begun at 59 still runs to its
  // end, and the boss follows after it.
  while (timeGame < timeGameMax) {
    if (BlocksRoad(blockageSpawnChance, ink::Random::Range(0, 100)) && spawnerObstacles) {
      if (ObstacleEnemy* obstacle = spawnerObstacles->SpawnObstacle()) {
        currentObstacleEnemy = obstacle;
        arrived_ = obstacle->EventEndTransformed.Subscribe([this] { OnEndedObstaclesTransform(); });
        destroyed_ = obstacle->EventEndDie.Subscribe([this] { OnDiedObstacles(); });
        // Set only when a roadblock was really made; otherwise the wait below would have nothing
        // to end it.
        isSpawnedObstacles = true;
        MissionLog::Step("roadblock sent", obstacle->Owner().Name());
      }
    }
    co_await ink::WaitUntil(roadClear);
    // Raised anew each round: left down from the previous death, it would let the wait for this
    // car's rider pass at once.
    IsStop = true;
    co_await ink::WaitForSeconds(ink::Random::Range(timeLeftRand, timeRightRand));
    // A car that could not be made has no rider to wait for.
    if (SendCar(prefab, "enemy car")) co_await ink::WaitUntil(enemyDied);
  }
  bossSent_ = SendCar(boss, "boss vehicle") != nullptr;
}

// Returns null when the template gives no object or one without a CarEnemy; the stray object is
// destroyed so that it does not stay in the scene.
ink::GameObject* CarSpawner::SendCar(const ink::TemplateRef& car, const char* step) {
  ink::GameObject* made = ink::Instantiate(car.path, GetTransform().Position());
  auto* enemyCar = made ? made->GetComponent<CarEnemy>() : nullptr;
  if (!enemyCar) {
    ink::Log::Error("car spawner '" + Owner().Name() + "': template '" + car.path + "' is no enemy car");
    if (made) ink::Destroy(made);
    return nullptr;
  }
  // Without this call the car would stand where it was made, since CarEnemy drives only once
  // initialised.
  enemyCar->Init(pointCarMoveEnd.Get());
  // Only cars that were made are counted, the boss included: after three enemy cars it is logged
  // as 4.
  MissionLog::Step(step, std::to_string(++cars_));
  return made;
}

void CarSpawner::OnEndedObstaclesTransform() {
  if (CameraObserver::Instance) CameraObserver::Instance->XOfffset = kCameraAheadOfRoadblock;
  if (carScenario) carScenario->StopCar();
  MissionLog::Step("ride halted", currentObstacleEnemy ? currentObstacleEnemy->Owner().Name() : std::string());
  arrived_.Disconnect();
}

// Clearing isSpawnedObstacles is what lets Spawn go on. If the roadblock fell before arriving, the
// ride was never halted and BeganCar just repeats the running state.
void CarSpawner::OnDiedObstacles() {
  if (CameraObserver::Instance) CameraObserver::Instance->XOfffset = 0;
  if (carScenario) carScenario->BeganCar();
  isSpawnedObstacles = false;
  MissionLog::Step("roadblock destroyed", currentObstacleEnemy ? currentObstacleEnemy->Owner().Name() : std::string());
  // Shot down before it arrived, it will never arrive.
  arrived_.Disconnect();
  // Both subscriptions are gone before the next roadblock gets its own.
  destroyed_.Disconnect();
}

std::vector<std::string> CarSpawner::WiringProblems() const {
  std::vector<std::string> out;
  const std::string me = "car spawner '" + Owner().Name() + "'";
  if (!spawnerObstacles) out.push_back(me + " has no obstacle spawner");
  if (!carScenario) out.push_back(me + " has no car scenario to halt");
  if (!pointCarMoveEnd) out.push_back(me + " has no end point for its cars");
  // The pairs hold pointers to the fields themselves, so the boss can be told apart by address
  // further down.
  for (const auto& [car, what] : {std::pair{&prefab, "enemy car"}, std::pair{&boss, "boss vehicle"}}) {
    if (car->Empty()) {
      out.push_back(me + " has no " + what + " template");
      continue;
    }
    // The rider's tag is looked at only when the template has no other problem. It must equal
    // CarScenario::kBossTag, the tag whose death wins the mission.
    const CarTemplateCheck check = CheckCarTemplate(car->path);
    if (!check.problem.empty()) out.push_back(me + ": " + what + " '" + car->path + "' " + check.problem);
    else if (car == &boss && check.riderTag != "bossCar")
      out.push_back(me + ": the boss vehicle's rider is tagged '" + check.riderTag + "', not 'bossCar': the chase cannot be won");
  }
  return out;
}

}  // namespace inkfront
