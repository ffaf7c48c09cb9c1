#pragma once
// Spawner: brings a battle's creatures into play, wave by wave. A routine walks the waves, the
// entries of each wave and the creatures of each entry; every creature waits a random delay, is
// announced to its door a second before it appears, and is then initialised. Between waves the
// routine waits for a gate that missions may hold closed, then pauses. The totals count every
// entry that can ever spawn, whatever the order in which the scene's doors register: an entry
// without a template or without a weapon at this difficulty is left out of them (and logged with
// the spawner's name when the run begins); a door entry in a scene with no door is reported by
// `validate` and skipped, logged, when its turn comes.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/level.h"
#include "core/wave.h"
#include "engine/object/registry.h"
#include "engine/routine/routine.h"

namespace inkfront {

class Creature;
class DoorEnemy;
class Spawner : public ink::Component, public ISpawnerTotals {
 public:
  static void Describe(ink::TypeBuilder<Spawner>& t) {
    t.Field("isNextWave", &Spawner::isNextWave)
        .Field("isSpawned", &Spawner::isSpawned)
        .Field("waves", &Spawner::waves)
        .Field("enemyAddFactor", &Spawner::enemyAddFactor)
        .Field("waitingTimeBetweenWaves", &Spawner::waitingTimeBetweenWaves)
        .Field("isInstantiate", &Spawner::isInstantiate)
        .Field("randomLeftTime", &Spawner::randomLeftTime)
        .Field("randomRightTime", &Spawner::randomRightTime)
        .Field("startDirectionMove", &Spawner::startDirectionMove)
        .Field("isMovable", &Spawner::isMovable)
        .Field("isSpawnedFromCamera", &Spawner::isSpawnedFromCamera)
        .Field("wall", &Spawner::wall)
        .Field("isOffsetSpawn", &Spawner::isOffsetSpawn);
  }

  static constexpr float kAnnounceAhead = 1.0f;  // seconds between a door's signal and the creature
  static constexpr float kOffsetMin = 2.0f, kOffsetMax = 5.0f;

  Level* instance = nullptr;
  std::vector<ink::Ref<DoorEnemy>> doorEnemies;
  std::vector<ink::Ref<Creature>> creatures;
  ink::Event<Creature*> EventSpawned;
  std::int32_t CountEnemySpawned = 0;
  bool isNextWave = true;
  bool isSpawned = true;
  std::vector<Wave> waves;
  std::int32_t enemyAddFactor = 0;
  std::int32_t CountTotalEnemy = 0;
  float waitingTimeBetweenWaves = 0;
  bool isInstantiate = true;
  float randomLeftTime = 0, randomRightTime = 0;
  std::int32_t startDirectionMove = -1;
  bool isMovable = true;
  bool isSpawnedFromCamera = false;
  std::int32_t wall = 0;
  bool isOffsetSpawn = false;
  ink::Vec3 previousPos{0, 0, 0};
  std::int32_t countWave = 0;
  std::int32_t i = 0;
  std::int32_t k = 0;
  bool flag = false;
  bool beDisabled = false;

  int AmountWaves() const { return static_cast<int>(waves.size()); }
  // Creatures of every spawnable entry of every wave at the current difficulty.
  std::int32_t countTotalEnemy() const;
  std::int32_t GetCountTotalEnemy() const { return countTotalEnemy(); }
  // What the level controller reads.
  std::int32_t TotalWaves() const override { return AmountWaves(); }
  std::int32_t TotalCreatures() const override { return CountTotalEnemy; }

  void AddDoor(DoorEnemy* door);
  // Makes one creature of the entry, placed and configured but not yet initialised; null (with an
  // error naming this spawner) when the entry cannot be made.
  Creature* Create(const GeneralInfoWave& info);
  ink::Routine Spawn();
  void RestartSpawnForNewLogicEnemy();
  // Every slot of this run has had its turn (or the spawner was stopped): nothing more comes.
  bool Finished() const { return !isSpawned || CountEnemySpawned >= CountTotalEnemy; }
  // Sends no further creature, not even one already announced at its door: the battle is over.
  void StopSpawning();

  // Why an entry can never be spawned (whatever the doors), or "" when it can.
  std::string EntryError(const GeneralInfoWave& info) const;
  // Why an entry cannot be spawned now: EntryError, or a door entry while no door is registered.
  std::string SpawnError(const GeneralInfoWave& info) const;
  // Problems of a loaded scene's spawners that only show once every door has registered: door
  // entries (at any difficulty) of a spawner that has no door. One line per entry.
  std::vector<std::string> DoorProblems() const;

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void FirstRun();
  void StartSpawnRoutine();
  bool hasRun_ = false;
  int run_ = 0;  // which run the spawn routines belong to
};

}  // namespace inkfront
