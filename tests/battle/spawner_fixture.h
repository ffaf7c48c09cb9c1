#pragma once
// Spawner tests' common ground: an enemy wave entry armed from the catalogue, and a battle with
// the player and an empty enemy spawner.
#include <memory>
#include <optional>
#include <vector>

#include "battle/register_spawn.h"
#include "battle/spawner.h"
#include "core/item_repository.h"
#include "core/wave.h"
#include "creatures/creature_fixture.h"
#include "meta/game_data.h"
#include "meta/gameplay_manager.h"

namespace inkfront::test {

// `amount` enemies at Easy with a submachine gun (none when `armed` is false), 100 health.
inline GeneralInfoWave EnemyEntry(std::int32_t amount, float x = 5, bool armed = true) {
  LoadGameData();  // entries name catalogue weapons, and a table of cases may be built first
  GeneralInfoWave info;
  info.CreaturePrefab.path = "Prefabs/Creatures/Enemy";
  if (armed)
    info.Settings.weapons = std::make_shared<const std::vector<std::shared_ptr<WeaponSO>>>(
        std::vector<std::shared_ptr<WeaponSO>>{ItemRepository::Instance()->Find<WeaponSO>("smg_box")});
  info.Settings.AmountEasy = amount;
  info.Settings.HealthEasy = 100;
  info.Settings.spawnPosition = {x, 0, 0};
  return info;
}

struct SpawnerBattle {
  // Without a difficulty, the one in force stays (tests of totals choose theirs first).
  explicit SpawnerBattle(bool withPlayer = true, std::optional<DifficultyType> difficulty = DifficultyType::Easy) {
    RegisterSpawnComponents();
    if (difficulty) GameplayManager::SetCurrentDifficultyType(*difficulty);
    if (withPlayer) w.MakePlayer({-20, 0, 0});
    spawner = w.world.CreateObject("Enemy Spawner")->AddComponent<Spawner>();
  }
  CreatureWorld w;
  Spawner* spawner = nullptr;
};

}  // namespace inkfront::test
