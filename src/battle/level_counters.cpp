// The battle's counters and the HUD texts that show them.
#include "battle/level.h"

#include <algorithm>
#include <cctype>

#include "battle/level_creature_kind.h"
#include "battle/level_reward.h"
#include "battle/level_text.h"
#include "battle/spawner.h"
#include "battle/spawner_position.h"
#include "core/constants.h"
#include "engine/base/format.h"
#include "creatures/creature.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/time/clock.h"
#include "engine/ui/animator.h"
#include "engine/ui/text.h"
#include "engine/audio/audio_source.h"
#include "meta/gameplay_manager.h"
#include "meta/settings.h"
#include "meta/user_manager.h"

namespace inkfront {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

const ISpawnerTotals* TotalsOn(const ink::Ref<ink::GameObject>& object) {
  return object ? object->GetComponent<ISpawnerTotals>() : nullptr;
}

void Play(const ink::Ref<ink::Animator>& animator, std::string_view state) {
  if (animator && animator->OwnerPtr() && animator->Owner().ActiveInHierarchy()) animator->Play(state);
}

}  // namespace

const ISpawnerTotals* Level::EnemySpawner() const { return TotalsOn(instanceEnemy); }
const ISpawnerTotals* Level::AllySpawner() const { return TotalsOn(instanceAlly); }

std::int32_t Level::MissionSpawnerEnemies() const {
  if (!OwnerPtr()) return 0;
  std::int32_t total = 0;
  for (const Spawner* spawner : Owner().GetWorld().FindObjectsOfType<Spawner>(true)) {
    const ink::GameObject* at = spawner->OwnerPtr();
    if (at == instanceEnemy.Get() || at == instanceAlly.Get()) continue;
    for (const Wave& wave : spawner->waves)
      for (const GeneralInfoWave& entry : wave.Creatures)
        if (entry.Settings.Amount() > 0 && spawner->EntryError(entry).empty() &&
            CountsAsEnemy(TemplateTag(entry.CreaturePrefab.path)))
          total += entry.Settings.Amount();
  }
  return total;
}

std::int32_t Level::AmbushEnemies() const {
  if (!OwnerPtr()) return 0;
  std::int32_t total = 0;
  for (const SpawnerPosition* ambush : Owner().GetWorld().FindObjectsOfType<SpawnerPosition>(true))
    total += ambush->HostileToCome();
  return total;
}

void Level::SpringIdleAmbushes() {
  if (!OwnerPtr() || ended_) return;
  ink::World& world = Owner().GetWorld();
  std::vector<SpawnerPosition*> idle;
  for (SpawnerPosition* ambush : world.FindObjectsOfType<SpawnerPosition>(true))
    if (ambush->HostileToCome() > 0) idle.push_back(ambush);
  if (idle.empty()) return;
  for (const Spawner* spawner : world.FindObjectsOfType<Spawner>(true))
    if (!spawner->Finished()) return;
  for (const Creature* c : world.FindObjectsOfType<Creature>())
    if (CountsAsEnemy(KindOf(*c)) && c->CurrentState() != StateCreature::Dead) return;
  for (SpawnerPosition* ambush : idle) ambush->SpawnCreatures();
}

std::int32_t Level::GetBonusValue(std::int32_t index) {
  const auto& table = Constants::CombinationBonusMoney;
  if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return 0;  // not a series
  return table[static_cast<std::size_t>(index)].Value;
}

void Level::Start() {
  const std::string difficultyKey = Lower(ink::EnumName(LevelData.Difficulty));
  const std::vector<ink::Text*> difficultyFonts{difficaltyLevelText.Get(), finalDifficaltyText.Get(), wavesText.Get(),
                                                finalButtonResultSwitchedText.Get()};
  SetText(finalDifficaltyText.Get(), LevelText(difficultyKey, difficultyFonts));
  ShowWave(0);
  if (const auto* enemy = EnemySpawner()) countEnemy = enemy->TotalCreatures();
  if (const auto* ally = AllySpawner()) countAlly = ally->TotalCreatures();
  countEnemy += AmbushEnemies();
  if (additionalVictoryConditions) countEnemy += MissionSpawnerEnemies();
  ChangeAmountGrenade(0);
  ChangeAmountHealth(0);
  ink::Time::SetTimeScale(TimeScaleLevel);
  // The player's choices hold from the first frame, also in a run that did not pass the menu.
  Settings::ApplyProfile(GameplayManager::User());
  if (backMusic && !Settings::Music) backMusic->SetVolume(0);

  const std::vector<ink::Text*> fonts{scoreText.Get(),     comboCountText.Get(), difficaltyLevelText.Get(),
                                      amountAllyText.Get(), amountEnemyText.Get(), killsCount.Get()};
  // Labels stay in logical order: each line is composed with its value first and shaped once,
  // whole, so that in Arabic the number and the colon land where a reader expects them. Sheet
  // cells are trimmed, so labels that lead a number get their space here.
  auto label = [](std::string text) { return text.empty() || text.back() == ' ' ? text : text + " "; };
  lang_cash_kills = label(LevelLabel("kills_count", fonts));
  lang_cash_com1 = LevelLabel("compo_point");
  lang_cash_com2 = LevelLabel("score");
  lang_cash_left = label(LevelLabel("left"));
  lang_cash_dif = label(LevelLabel("dif"));
  lang_cash_ally = label(LevelLabel("amount_ally"));

  RefreshKills();
  RefreshEnemies();
  RefreshAllies();
  ShowLine(difficaltyLevelText.Get(), lang_cash_dif + LevelLabel(difficultyKey));
  RefreshCombo();
  RefreshScore();
}

void Level::UpdateWave(std::int32_t wave) { ShowWave(wave); }

void Level::ShowWave(std::int32_t wave) {
  if (const auto* enemy = EnemySpawner()) SetText(wavesText.Get(), WaveText(wave, enemy->TotalWaves()));
}

void Level::AddEnemies(std::int32_t count) {
  countEnemy += count;
  RefreshEnemies();
}

void Level::UpdateBodyCount(std::int32_t count) {
  comboPoint += count;
  RefreshCombo();
  Play(animationCombo, "Pulse");
}

void Level::CountMoreEnemies(std::int32_t amount) {
  countEnemy += amount;
  RefreshEnemies();
}

void Level::RefreshKills() { ShowLine(killsCount.Get(), lang_cash_kills + std::to_string(countKills)); }
// Enemies from outside the counted spawners (a chase's riders) may outnumber the count: never below 0.
void Level::RefreshEnemies() {
  ShowLine(amountEnemyText.Get(), lang_cash_left + std::to_string(std::max<std::int32_t>(0, countEnemy)));
}
void Level::RefreshAllies() { ShowLine(amountAllyText.Get(), lang_cash_ally + std::to_string(countAlly)); }
void Level::RefreshCombo() { ShowLine(comboCountText.Get(), std::to_string(comboPoint) + " " + lang_cash_com1); }
// One decimal always: every kill visibly adds (half a point on Easy), and "3.5" never stands out
// beside a whole "3" as if it were a fault.
void Level::RefreshScore() { ShowLine(scoreText.Get(), ink::FormatNumber(score, "0.0") + " " + lang_cash_com2); }

void Level::CreatureDie(const DamagerArgs& args) {
  Creature* dead = args.Owner.Get();
  // Once the result table has credited the battle, later deaths (an ambush squad still on the
  // field) no longer move its numbers.
  if (!dead || tableShown_) return;
  switch (KindOf(*dead)) {
    case CreatureKind::Player:
      if (ShowResultTable(GameResult::Lose, kResultDelay)) EventLose();
      break;
    case CreatureKind::Enemy:
    case CreatureKind::Zombie:
    case CreatureKind::Car:
      --countEnemy;
      ++countKills;
      RefreshKills();
      currentLevelKills += 1;
      Play(animationScore, "Pulse");
      score += KillScore(LevelData.Difficulty);
      RefreshScore();
      RefreshEnemies();
      if (countEnemy <= 0 && !additionalVictoryConditions && ShowResultTable(GameResult::Win, kResultDelay))
        EventWin();
      else if (countEnemy > 0)
        SpringIdleAmbushes();
      break;
    case CreatureKind::Ally:
      --countAlly;
      RefreshAllies();
      if (countAlly <= 0 && UserManager::Instance) UserManager::Instance->ImmortalAsLongAsAlliesAreAlive = false;
      break;
    case CreatureKind::Hostage:
      ShowResultTable(GameResult::Lose, kResultDelay);
      break;
    case CreatureKind::Other:
      break;
  }
}

}  // namespace inkfront
