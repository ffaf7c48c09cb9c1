/*
 * Prepares the duel in two stages: Awake fixes the difficulty, and Start writes the chosen
 * opponent's gear into the spawner's wave entries. The choice is read from static members of
 * OnlineMenu, and the chosen weapon decides whether there is an opponent at all. The low execution
 * order set in the constructor matters, since the entries must be changed before creatures are
 * made from them.
 */
#include "missions/online_scenario.h"

#include <memory>
#include <vector>

#include "battle/level.h"
#include "battle/spawner.h"
#include "core/wave.h"
#include "engine/base/log.h"
#include "engine/object/game_object.h"
#include "meta/gameplay_manager.h"
#include "meta/online/online_menu.h"

namespace inkfront {

void OnlineScenario::Describe(ink::TypeBuilder<OnlineScenario>& t) {
  t.Field("spawner", &OnlineScenario::spawner).Field("s", &OnlineScenario::s);
}


// Before the spawner's own start, so no creature is made with the authored gear.
OnlineScenario::OnlineScenario() { SetExecutionOrder(-100); }

void OnlineScenario::Awake() {
  // The difficulty is kept in two places, the gameplay manager and the level data, and both are
  // set so that they agree.
  GameplayManager::SetCurrentDifficultyType(DifficultyType::Hard);
  Level::LevelData.Difficulty = DifficultyType::Hard;
}

void OnlineScenario::Start() {
  if (!OnlineMenu::EnemyOnlineWeapon) {
    // Started without the duel screen (from the command line): the scene's own opponent fights.
    ink::Log::Info("OnlineScenario on '" + Owner().Name() + "': no opponent was chosen; the authored one fights");
  } else if (spawner) {
    // One constant list holding the single weapon is shared by all entries and all three
    // difficulty lists.
    const auto weapon = std::make_shared<const std::vector<std::shared_ptr<WeaponSO>>>(
        std::vector<std::shared_ptr<WeaponSO>>{OnlineMenu::EnemyOnlineWeapon});
    for (Wave& wave : spawner->waves) {
      // Taken by reference, as the waves are, so the gear is written into the spawner's own
      // entries and not into copies.
      for (GeneralInfoWave& entry : wave.Creatures) {
        entry.Settings.weapons = weapon;
        entry.Settings.weaponsMedium = weapon;
        entry.Settings.weaponsHard = weapon;
        entry.Settings.helmet = OnlineMenu::HelmetEnemyOnline;
        entry.Settings.backPuck = OnlineMenu::BackPuckEnemyOnline;
        entry.Settings.mainColor = OnlineMenu::EnemyOnlineColor;
      }
    }
  }
  // Reached on each path, so the object is activated with the authored opponent too.
  if (s) s->SetActive(true);
}

}  // namespace inkfront
