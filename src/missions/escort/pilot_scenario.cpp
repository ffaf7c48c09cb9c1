/*
 * Runs the pilot escort as a chain of events. OnEnable subscribes to creature activation, creature
 * death and the timer's end; SetNextStep opens the second stage, the pilot's entry into this
 * trigger starts the timer and the last attack, and the timer's end asks for the win and schedules
 * DelayEvac. SetNextStep, the arrival and the timer's end each advance the briefing once, which
 * gives the three steps BriefSteps reports. The pilot is reached in two ways: `pilot` is stored
 * when a tagged ally activates, while PilotCreature reads the spawner's list.
 */
#include "missions/escort/pilot_scenario.h"

#include "battle/arrow_manager.h"
#include "battle/boosters/buster_game_controller.h"
#include "battle/level.h"
#include "battle/level_creature_kind.h"
#include "battle/spawner.h"
#include "creatures/ally.h"
#include "creatures/player.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/animator.h"
#include "engine/ui/text.h"
#include "missions/ally_spacing.h"
#include "missions/brief_mamager.h"
#include "missions/mission_log.h"
#include "missions/timer.h"

namespace inkfront {

// `pilot` is left out because OnCreate fills it at run time. DelayEvac has to be registered here,
// since OnTimerEnd invokes it by its name.
void PilotScenario::Describe(ink::TypeBuilder<PilotScenario>& t) {
  t.Field("allySpawner", &PilotScenario::allySpawner)
      .Field("pilotSpawner", &PilotScenario::pilotSpawner)
      .Field("distanceFromPlayer", &PilotScenario::distanceFromPlayer)
      .Field("textTimer", &PilotScenario::textTimer)
      .Field("waveEnemyTwo", &PilotScenario::waveEnemyTwo)
      .Field("enemySpawnerCar", &PilotScenario::enemySpawnerCar)
      .Field("arrowManager", &PilotScenario::arrowManager)
      .Field("animator", &PilotScenario::animator)
      .Field("timer", &PilotScenario::timer)
      .Field("endSpawner", &PilotScenario::endSpawner)
      .Field("textArrowManager", &PilotScenario::textArrowManager)
      .Field("isFinaly", &PilotScenario::isFinaly)
      .Field("i", &PilotScenario::i)
      .Method("SetNextStep", &PilotScenario::SetNextStep)
      .Method("DelayEvac", &PilotScenario::DelayEvac);
}

namespace {
// An empty reference is skipped, so a scene may leave out the object without stopping the rest of
// the step.
void Activate(const ink::Ref<ink::GameObject>& object) {
  if (object) object->SetActive(true);
}
}  // namespace

// The creature events belong to the class and not to one creature, so OnDie and OnCreate must pick
// out the creatures they care about by type and tag.
void PilotScenario::OnEnable() {
  Listen(Timer::EndTimer, [this] { OnTimerEnd(); });
  Listen(Creature::EventDie, [this](const DamagerArgs& args) { OnDie(args); });
  Listen(Creature::EventActiveted, [this](Creature* creature) { OnCreate(creature); });
}

// Null until the spawner has made something, so callers test the result before using it.
Creature* PilotScenario::PilotCreature() const {
  if (!pilotSpawner || pilotSpawner->creatures.empty()) return nullptr;
  return pilotSpawner->creatures.front().Get();
}

void PilotScenario::OnCreate(Creature* creature) {
  auto* ally = dynamic_cast<Ally*>(creature);
  if (!ally) return;
  // The pilot gets its own fixed distance and returns before SpaceAlly, so it is not given one of
  // the offsets meant for the ordinary allies.
  if (ally->Owner().CompareTag(kPilotTag)) {
    ally->distanceFromThePlayer = kPilotFollow;
    pilot = ally;
    return;
  }
  SpaceAlly(*ally, distanceFromPlayer, i);
}

void PilotScenario::OnDie(const DamagerArgs& args) {
  // The cast gives null for anything that is not an ally, and the tag then rules out ordinary
  // allies, whose death does not end the mission.
  const auto* ally = dynamic_cast<const Ally*>(args.Owner.Get());
  if (!ally || !ally->Owner().CompareTag(kPilotTag)) return;
  MissionLog::Step("pilot killed", ally->Owner().Name());
  if (Level::Instance) Level::Instance->ShowResultTable(GameResult::Lose, kResultDelay);
}

void PilotScenario::SetNextStep() {
  // The pilot is released to move here; if its spawner has made none yet, the remaining parts of
  // the step still run.
  if (Creature* first = PilotCreature()) first->SetMovable(true);
  MissionLog::Step("escort started", "");
  if (BriefMamager::Instance) BriefMamager::Instance->NextBrief();
  Activate(waveEnemyTwo);
  BusterGameController::IsReverse = false;
  if (enemySpawnerCar) {
    enemySpawnerCar->isNextWave = true;
    enemySpawnerCar->startDirectionMove = 1;
    enemySpawnerCar->wall = 0;
  }
  if (arrowManager) arrowManager->targetTo = &Owner();
  if (textArrowManager) textArrowManager->text = kArrowLabel;
}

void PilotScenario::OnTriggerEnter2D(ink::Collider2D& other) {
  // Without this flag a second collider of the pilot, or its coming back into the area, would
  // enable the timer again and skip a briefing step.
  if (isFinaly) return;
  // The collider may sit on a child object, so the ally is looked up through the parents and then
  // compared with the pilot; other allies walking in change nothing.
  auto* ally = other.Owner().GetComponentInParent<Ally>();
  if (!ally || ally != PilotCreature()) return;
  if (timer) timer->Enable();
  Activate(endSpawner);
  Activate(textTimer);
  // The distance goes from 1 on the way to -2 for the wait.
  if (pilot) pilot->distanceFromThePlayer = kPilotDefend;
  MissionLog::Step("pilot at evacuation", ally->Owner().Name());
  if (BriefMamager::Instance) BriefMamager::Instance->NextBrief();
  isFinaly = true;
}

void PilotScenario::OnTimerEnd() {
  MissionLog::Step("evacuation", "");
  if (BriefMamager::Instance) BriefMamager::Instance->NextBrief();
  // Both attack spawners have isSpawned cleared before the boarding is scheduled.
  if (enemySpawnerCar) enemySpawnerCar->isSpawned = false;
  if (endSpawner)
    if (auto* last = endSpawner->GetComponent<Spawner>()) last->isSpawned = false;
  if (animator) animator->SetBool("final", true);
  // The boarding is due after 1 second and the result is requested with a delay of 3, which leaves
  // about two seconds between them.
  Invoke("DelayEvac", kEvacDelay);
  if (Level::Instance) Level::Instance->ShowResultTable(GameResult::Win, kResultDelay);
}

void PilotScenario::DelayEvac() {
  // Everybody on our side boards: the player, the escort and the pilot leave the field.
  if (Player* player = Owner().GetWorld().FindObjectOfType<Player>()) player->Owner().SetActive(false);
  if (allySpawner) allySpawner->Owner().SetActive(false);
  if (pilotSpawner) pilotSpawner->Owner().SetActive(false);
  MissionLog::Step("evacuated", "");
}

std::vector<std::string> PilotScenario::WiringProblems() const {
  std::vector<std::string> out;
  const std::string me = "PilotScenario on '" + Owner().Name() + "'";
  if (!pilotSpawner) {
    out.push_back(me + " has no pilot spawner");
  } else {
    // The tag is read from the template of the first creature in the first wave, and the emptiness
    // tests must come before each front(). A first creature with another tag would not be stored
    // by OnCreate, and its death would not lose the mission.
    const std::vector<Wave>& waves = pilotSpawner->waves;
    const bool tagged = !waves.empty() && !waves.front().Creatures.empty() &&
                        TemplateTag(waves.front().Creatures.front().CreaturePrefab.path) == kPilotTag;
    if (!tagged) out.push_back(me + ": the first creature of spawner '" + pilotSpawner->Owner().Name() +
                               "' is not tagged \"" + kPilotTag + "\"");
  }
  if (!timer) out.push_back(me + " has no timer");
  if (!endSpawner || !endSpawner->GetComponent<Spawner>()) out.push_back(me + ": its end spawner holds no Spawner");
  if (!Owner().GetComponent<ink::Collider2D>()) out.push_back(me + " has no trigger area for the pilot");
  // Each ally needs an offset of its own: with the four default offsets, a spawner sending 5
  // allies is reported and one sending 4 is not. The size is cast to signed to match the count.
  if (allySpawner && allySpawner->countTotalEnemy() > static_cast<std::int32_t>(distanceFromPlayer.size()))
    out.push_back(me + ": spawner '" + allySpawner->Owner().Name() + "' sends " +
                  std::to_string(allySpawner->countTotalEnemy()) + " allies but only " +
                  std::to_string(distanceFromPlayer.size()) + " offsets are given");
  return out;
}

}  // namespace inkfront
