// The battle's counters and the HUD texts that show them.
#include "battle/level.h"

#include <algorithm>
#include <cctype>

#include "battle/level_creature_kind.h"
#include "battle/level_reward.h"
#include "battle/level_text.h"
#include "core/constants.h"
#include "creatures/creature.h"
#include "engine/base/format.h"
#include "engine/object/game_object.h"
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

std::int32_t Level::GetBonusValue(std::int32_t index) {
  const auto& table = Constants::CombinationBonusMoney;
  if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return 0;  // not a series
  return table[static_cast<std::size_t>(index)].Value;
}

void Level::Start() {
  const std::string difficulty = LevelText(Lower(ink::EnumName(LevelData.Difficulty)),
                                           {difficaltyLevelText.Get(), finalDifficaltyText.Get(), wavesText.Get(),
                                            finalButtonResultSwitchedText.Get()});
  SetText(finalDifficaltyText.Get(), difficulty);
  ShowWave(0);
  if (const auto* enemy = EnemySpawner()) countEnemy = enemy->TotalCreatures();
  if (const auto* ally = AllySpawner()) countAlly = ally->TotalCreatures();
  ChangeAmountGrenade(0);
  ChangeAmountHealth(0);
  ink::Time::SetTimeScale(TimeScaleLevel);
  // The player's choices hold from the first frame, also in a run that did not pass the menu.
  Settings::ApplyProfile(GameplayManager::User());
  if (backMusic && !Settings::Music) backMusic->SetVolume(0);

  const std::vector<ink::Text*> fonts{scoreText.Get(),     comboCountText.Get(), difficaltyLevelText.Get(),
                                      amountAllyText.Get(), amountEnemyText.Get(), killsCount.Get()};
  // Sheet cells are trimmed, so labels that lead a number get their space here.
  auto label = [](std::string text) { return text.empty() || text.back() == ' ' ? text : text + " "; };
  lang_cash_kills = label(LevelText("kills_count", fonts));
  lang_cash_com1 = LevelText("compo_point");
  lang_cash_com2 = LevelText("score");
  lang_cash_left = label(LevelText("left"));
  lang_cash_dif = label(LevelText("dif"));
  lang_cash_ally = label(LevelText("amount_ally"));

  RefreshKills();
  RefreshEnemies();
  RefreshAllies();
  SetText(difficaltyLevelText.Get(), lang_cash_dif + difficulty);
  RefreshCombo();
  RefreshScore();
}

void Level::UpdateWave(std::int32_t wave) { ShowWave(wave); }

void Level::ShowWave(std::int32_t wave) {
  if (const auto* enemy = EnemySpawner()) SetText(wavesText.Get(), WaveText(wave, enemy->TotalWaves()));
}

void Level::UpdateBodyCount(std::int32_t count) {
  comboPoint += count;
  RefreshCombo();
  Play(animationCombo, "Pulse");
}

void Level::RefreshKills() { SetText(killsCount.Get(), lang_cash_kills + std::to_string(countKills)); }
void Level::RefreshEnemies() { SetText(amountEnemyText.Get(), lang_cash_left + std::to_string(countEnemy)); }
void Level::RefreshAllies() { SetText(amountAllyText.Get(), lang_cash_ally + std::to_string(countAlly)); }
void Level::RefreshCombo() { SetText(comboCountText.Get(), std::to_string(comboPoint) + " " + lang_cash_com1); }
void Level::RefreshScore() { SetText(scoreText.Get(), ink::FormatFloat(score) + " " + lang_cash_com2); }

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
