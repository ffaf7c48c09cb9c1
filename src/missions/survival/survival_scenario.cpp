/*
 * Runs the waves by counting zombie deaths against the spawner's total. OnDieZombie lowers
 * amountZ, and at zero either wins the level or opens the window between waves. From there ShowAds
 * and then NextWave are the buttons' steps, and NextWave restarts the spawner and refills the
 * count. numberW and amountZ carry the state between these calls.
 */
#include "missions/survival/survival_scenario.h"

#include "battle/level.h"
#include "battle/level_creature_kind.h"
#include "battle/level_text.h"
#include "battle/spawner.h"
#include "creatures/creature.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/ui/text.h"
#include "missions/brief_mamager.h"
#include "missions/mission_log.h"
#include "missions/mission_text.h"

namespace inkfront {

namespace {
void SetActive(const ink::Ref<ink::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

void SurvivalScenario::Describe(ink::TypeBuilder<SurvivalScenario>& t) {
  t.Field("enemySpawner", &SurvivalScenario::enemySpawner)
      .Field("numberWave", &SurvivalScenario::numberWave)
      .Field("numberWave2", &SurvivalScenario::numberWave2)
      .Field("amountZombie", &SurvivalScenario::amountZombie)
      .Field("windowInfo", &SurvivalScenario::windowInfo)
      .Field("butOk", &SurvivalScenario::butOk)
      .Field("buttonNext", &SurvivalScenario::buttonNext)
      .Field("amountZ", &SurvivalScenario::amountZ)
      .Field("numberW", &SurvivalScenario::numberW)
      .Field("wavesToWin", &SurvivalScenario::wavesToWin)
      .Method("ShowAds", &SurvivalScenario::ShowAds)
      .Method("NextWave", &SurvivalScenario::NextWave);
}

void SurvivalScenario::OnEnable() { Listen(Creature::EventDie, [this](const DamagerArgs& a) { OnDieZombie(a); }); }

void SurvivalScenario::Start() {
  UpdateText();
  MissionLog::Step("wave started", std::to_string(numberW));
}

void SurvivalScenario::UpdateText() {
  // Read afresh from the spawner for each wave; without a spawner the count is zero.
  amountZ = enemySpawner ? enemySpawner->countTotalEnemy() : 0;
  UpdateAmount();
  SetText(numberWave.Get(), std::to_string(numberW));
}

void SurvivalScenario::UpdateAmount() { SetText(amountZombie.Get(), std::to_string(amountZ)); }

void SurvivalScenario::OnDieZombie(const DamagerArgs& args) {
  const Creature* dead = args.Owner.Get();
  // Deaths of other kinds must not lower the count, or the wave would end with zombies still
  // alive.
  if (!dead || KindOf(*dead) != CreatureKind::Zombie) return;
  --amountZ;
  UpdateAmount();
  // Once won_ is set, further deaths still update the display but cannot raise the win a second
  // time.
  if (amountZ > 0 || won_) return;
  MissionLog::Step("wave cleared", std::to_string(numberW));
  // With wavesToWin at 3, clearing waves 1 and 2 opens the window and clearing wave 3 wins. At 0
  // this branch is never taken.
  if (wavesToWin > 0 && numberW >= wavesToWin) {
    won_ = true;
    MissionLog::Step("waves survived", std::to_string(numberW));
    if (BriefMamager::Instance) BriefMamager::Instance->NextBrief();
    if (Level::Instance) Level::Instance->ShowResultTable(GameResult::Win, kResultDelay);
    return;
  }
  // Resets the buttons for each window, since ShowAds left them swapped the last time.
  SetActive(butOk, true);
  SetActive(buttonNext, false);
  SetActive(windowInfo, true);
  // numberW rises only in NextWave, so the message needs one more: after wave 1 it announces 2.
  ShowCounted(numberWave2.Get(), kWaveKey, numberW + 1);
}

void SurvivalScenario::ShowAds() {
  SetActive(butOk, false);
  SetActive(buttonNext, true);
}

void SurvivalScenario::NextWave() {
  SetActive(windowInfo, false);
  // The order matters: the spawner restarts first, UpdateText then reads its total into amountZ,
  // and AddEnemies passes that new number on to the level.
  if (enemySpawner) enemySpawner->RestartSpawnForNewLogicEnemy();
  ++numberW;
  UpdateText();
  if (Level::Instance) Level::Instance->AddEnemies(amountZ);
  SetActive(buttonNext, false);
  MissionLog::Step("wave started", std::to_string(numberW));
}

std::vector<std::string> SurvivalScenario::WiringProblems() const {
  std::vector<std::string> out;
  const std::string who = "SurvivalScenario on '" + Owner().Name() + "'";
  if (!enemySpawner) out.push_back(who + " has no enemySpawner");
  if (!windowInfo || !butOk || !buttonNext) out.push_back(who + " needs windowInfo, butOk and buttonNext");
  if (!numberWave || !numberWave2 || !amountZombie) out.push_back(who + " needs numberWave, numberWave2 and amountZombie");
  // An endless game needs no extra victory condition, so the level is checked only when a win is
  // set. If no level is found, nothing is reported.
  if (wavesToWin > 0) {
    const Level* level = Owner().GetWorld().FindObjectOfType<Level>(true);
    if (level && !level->additionalVictoryConditions)
      out.push_back(who + " wins after " + std::to_string(wavesToWin) +
                    " waves, but the level's additionalVictoryConditions is off: the first cleared wave would end it");
  }
  return out;
}

}  // namespace inkfront
