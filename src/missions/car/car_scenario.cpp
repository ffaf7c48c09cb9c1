/*
 * Switches the ride between standing and running and links it to the mission's start and end.
 * Entering the trigger boards the player once, which starts the ride and wakes the two spawners;
 * from then on the roadblocks' progress, passed on by CarSpawner, halts and resumes it. Deaths
 * arrive through the creatures' shared event, and the tagged boss's death closes the mission.
 */
#include "missions/car/car_scenario.h"

#include "battle/air/air_srop_spawner.h"
#include "battle/boosters/buster_game_controller.h"
#include "battle/level.h"
#include "creatures/enemy.h"
#include "creatures/player.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/animator.h"
#include "missions/brief_mamager.h"
#include "missions/car/car_spawner.h"
#include "missions/car/obstacle_spawner.h"
#include "missions/mission_log.h"

namespace inkfront {

void CarScenario::Describe(ink::TypeBuilder<CarScenario>& t) {
  t.Field("background", &CarScenario::background)
      .Field("car", &CarScenario::car)
      .Field("posCotainerPlayer", &CarScenario::posCotainerPlayer)
      .Field("spawner", &CarScenario::spawner)
      .Field("spawnerObstacles", &CarScenario::spawnerObstacles)
      .Field("audioSource", &CarScenario::audioSource)
      .Field("spawner1", &CarScenario::spawner1)
      .Method("StopCar", &CarScenario::StopCar)
      .Method("BeganCar", &CarScenario::BeganCar);
}

// Waiting for the player, the ride stands still.
void CarScenario::Awake() { SetRunning(false); }

void CarScenario::OnEnable() {
  Listen(Creature::EventDie, [this](const DamagerArgs& args) { OnDie(args); });
}

void CarScenario::StopCar() { SetRunning(false); }
void CarScenario::BeganCar() { SetRunning(true); }

// The one place where the ride's state changes, so layers, vehicle and sound stay in step. It does
// not touch the spawners: a halted ride does not pause them.
void CarScenario::SetRunning(bool running) {
  running_ = running;
  if (background)
    for (ink::Animator* layer : background->GetComponentsInChildren<ink::Animator>(true)) layer->SetEnabled(running);
  if (car) car->SetEnabled(running);
  if (audioSource) {
    // Play is called only on a change from off to on. A second BeganCar while running finds wasOn
    // true and leaves the sound alone; after StopCar it is false and the sound starts again.
    const bool wasOn = audioSource->Enabled();
    audioSource->SetEnabled(running);  // disabling stops the sound
    if (running && !wasOn) audioSource->Play();
  }
}

void CarScenario::OnTriggerEnter2D(ink::Collider2D& other) {
  // The search goes up through the parents, so a collider on a child of the player boards too.
  Player* player = other.Owner().GetComponentInParent<Player>();
  if (player && player->CurrentState() != StateCreature::Dead) Board(*player);
}

void CarScenario::Board(Player& player) {
  // Boarding happens once: the seat lies inside the trigger area.
  if (boarded_) return;
  // Set before the teleport, so an entry caused by the move itself finds the boarding already
  // done.
  boarded_ = true;
  player.SetMovable(false);
  BusterGameController::IsReverse = false;
  if (AirSropSpawner::Instance) AirSropSpawner::Instance->IsCenterOffset = false;
  if (spawner1) spawner1->SetActive(false);
  if (posCotainerPlayer) player.Teleport(posCotainerPlayer->GetTransform().Position());
  // The ride is running before the spawners wake, so a roadblock's later StopCar is not undone by
  // this call.
  BeganCar();
  if (spawnerObstacles) spawnerObstacles->SetActive(true);
  if (spawner) spawner->SetActive(true);
  MissionLog::Step("vehicle boarded", player.Id());
  if (BriefMamager::Instance) BriefMamager::Instance->NextBrief();
}

// Hears the death of every creature and lets through only an Enemy with the boss tag; the cast
// gives null for the player and other creatures.
void CarScenario::OnDie(const DamagerArgs& args) {
  const auto* enemy = dynamic_cast<const Enemy*>(args.Owner.Get());
  if (!enemy || !enemy->Owner().CompareTag(kBossTag)) return;
  MissionLog::Step("boss killed", enemy->Id());
  // The briefing moves on first, so its completion message is already being typed when the result
  // table comes up 5 s later.
  if (BriefMamager::Instance) BriefMamager::Instance->NextBrief();
  if (Level::Instance) Level::Instance->ShowResultTable(GameResult::Win, kWinDelay);
}

// A missing vehicle animator, sound or boarding-phase spawner is not reported: SetRunning and
// Board simply skip them.
std::vector<std::string> CarScenario::WiringProblems() const {
  std::vector<std::string> out;
  const std::string me = "car scenario '" + Owner().Name() + "'";
  if (!posCotainerPlayer) out.push_back(me + " has no seat for the player");
  if (!background) out.push_back(me + " has no scrolling background");
  if (!spawner || !spawner->GetComponent<CarSpawner>()) out.push_back(me + ": its spawner holds no CarSpawner");
  if (!spawnerObstacles || !spawnerObstacles->GetComponent<ObstacleSpawner>())
    out.push_back(me + ": its obstacle spawner holds no ObstacleSpawner");
  // The object may carry several colliders; one that is a trigger is enough.
  bool trigger = false;
  for (const auto& c : Owner().Components())
    if (const auto* collider = dynamic_cast<const ink::Collider2D*>(c.get())) trigger = trigger || collider->IsTrigger();
  if (!trigger) out.push_back(me + " has no trigger area to board by");
  const Level* level = Owner().GetWorld().FindObjectOfType<Level>(true);
  if (level && !level->additionalVictoryConditions)
    out.push_back(me + ": the level's additionalVictoryConditions is off, so a kill before the boss could end the chase");
  return out;
}

}  // namespace inkfront
