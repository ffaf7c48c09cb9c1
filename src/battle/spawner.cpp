/*
 * Brings the creatures of a level's waves into the battle one at a time. FirstRun checks the
 * entries, builds the creatures in advance unless isInstantiate is set, and starts the Spawn
 * routine. Spawn walks waves, entries and slots, pausing before each creature, announcing enemies
 * to the doors and then calling Init. CountEnemySpawned runs across all waves, while i counts
 * within one entry. Each run has a number in run_, and a routine that wakes to find another number
 * ends, which is how stopping and restarting retire older routines.
 */
#include "battle/spawner.h"

#include <algorithm>

#include "battle/door_enemy.h"
#include "battle/level.h"
#include "creatures/creature.h"
#include "creatures/enemy.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "engine/render/camera.h"
#include "meta/user_manager.h"

namespace inkfront {


// Covers faults of the entry itself. Doors are left to SpawnError, because they register through
// AddDoor and may be missing only for now.
std::string Spawner::EntryError(const GeneralInfoWave& info) const {
  if (info.CreaturePrefab.Empty()) return "has no creature template";
  const WeaponArray& weapons = info.Settings.Weapons();
  if (!weapons || weapons->empty()) return "'" + info.CreaturePrefab.path + "' has no weapon for this difficulty";
  return {};
}

namespace {
// An x of exactly 0 is a marker for "use a door", so no entry can ask for a fixed position at x 0.
bool AtDoor(const GeneralInfoWave& info) { return info.Settings.spawnPosition.x == 0; }
}  // namespace

std::string Spawner::SpawnError(const GeneralInfoWave& info) const {
  if (std::string error = EntryError(info); !error.empty()) return error;
  if (AtDoor(info) && doorEnemies.empty())
    return "'" + info.CreaturePrefab.path + "' is placed at a door but no door is registered";
  return {};
}

std::vector<std::string> Spawner::DoorProblems() const {
  std::vector<std::string> problems;
  if (!doorEnemies.empty()) return problems;
  for (std::size_t w = 0; w < waves.size(); ++w)
    for (std::size_t e = 0; e < waves[w].Creatures.size(); ++e) {
      const GeneralInfoWave& entry = waves[w].Creatures[e];
      const SettingsWave& s = entry.Settings;
      // Looks at the amounts of all three difficulties, so an entry unused on the current one is
      // reported as well.
      if (!AtDoor(entry) || std::max({s.AmountEasy, s.AmountMedium, s.AmountHard}) <= 0) continue;
      // Counted from 1 for the reader: waves[0].Creatures[2] is reported as wave 1 entry 3.
      problems.push_back("spawner '" + Owner().Name() + "': wave " + std::to_string(w + 1) + " entry " +
                         std::to_string(e + 1) + " ('" + entry.CreaturePrefab.path +
                         "') is placed at a door, but the scene has no door: it can never spawn");
    }
  return problems;
}

void Spawner::StopSpawning() {
  isSpawned = false;
  ++run_;  // a routine waiting out an announcement ends at its next step
  StopAllRoutines();
}

std::int32_t Spawner::countTotalEnemy() const {
  std::int32_t total = 0;
  // Door entries count even while no door is registered, since only EntryError is asked.
  for (const Wave& wave : waves)
    for (const GeneralInfoWave& entry : wave.Creatures)
      if (entry.Settings.Amount() > 0 && EntryError(entry).empty()) total += entry.Settings.Amount();
  return total;
}

void Spawner::AddDoor(DoorEnemy* door) { doorEnemies.emplace_back(door); }

Creature* Spawner::Create(const GeneralInfoWave& info) {
  // Repeats the check for every creature; past it, a door entry has at least one door to pick
  // from.
  if (const std::string error = SpawnError(info); !error.empty()) {
    ink::Log::Error("spawner '" + Owner().Name() + "': entry " + error + "; skipped");
    return nullptr;
  }
  ink::GameObject* made = ink::SceneLoader::Instantiate(Owner().GetWorld(), info.CreaturePrefab.path, &Owner());
  auto* creature = made ? made->GetComponent<Creature>() : nullptr;
  if (!creature) {
    ink::Log::Error("spawner '" + Owner().Name() + "': template '" + info.CreaturePrefab.path + "' is no creature");
    if (made) ink::Destroy(made);
    return nullptr;
  }
  // Inactive until its turn: its Init activates it.
  made->SetActive(false);
  ink::Vec3 at = info.Settings.spawnPosition;
  if (at.x == 0) {
    const int pick = ink::Random::Range(0, static_cast<int>(doorEnemies.size()));
    DoorEnemy* door = doorEnemies[static_cast<std::size_t>(pick)].Get();
    // The reference may outlive its door; the creature then appears at the origin.
    at = door ? door->PointExit : ink::Vec3{};
  } else if (isOffsetSpawn) {
    // Offsets chain from the last creature placed, not from the entry's own position: after one at
    // x 10, an offset of 1.5 gives 11.5, and the next starts from there.
    at = previousPos + ink::Vec3{ink::Random::Range(kOffsetMin, kOffsetMax), 0, 0};
  }
  made->GetTransform().SetPosition(at);
  previousPos = made->GetTransform().Position();
  creature->Configuration.Setup(info);
  creature->Configuration.SpawnPoint = made->GetTransform().Position();
  creatures.emplace_back(creature);
  return creature;
}

void Spawner::OnEnable() {
  CountTotalEnemy = countTotalEnemy();
  // Before Start nothing is launched here, because FirstRun starts the routine itself and a second
  // one would run beside it.
  if (hasRun_) StartSpawnRoutine();
}

void Spawner::OnDisable() {
  k = i;
  beDisabled = true;
}

void Spawner::Start() { FirstRun(); }

void Spawner::FirstRun() {
  hasRun_ = true;
  ++run_;
  instance = Level::Instance;
  CountTotalEnemy = countTotalEnemy();
  for (const Wave& wave : waves)
    for (const GeneralInfoWave& entry : wave.Creatures) {
      if (entry.Settings.Amount() <= 0) continue;
      if (std::string error = EntryError(entry); !error.empty() || !(error = SpawnError(entry)).empty())
        ink::Log::Error("spawner '" + Owner().Name() + "': entry " + error + "; skipped");
      else if (!isInstantiate)
        for (std::int32_t n = 0; n < entry.Settings.Amount(); ++n) Create(entry);
    }
  StartSpawnRoutine();
}

// Unnamed: a restart starts a second run without stopping one still under way. A spawner first
// shown once the battle is decided (a door used in the winning step) brings nobody.
void Spawner::StartSpawnRoutine() {
  if (Level::Instance && Level::Instance->BattleEnded()) return;
  StartRoutine(Spawn());
}

ink::Routine Spawner::Spawn() {
  // A restart begins a new run over the same counters; a routine of an earlier run that is
  // still waiting ends at its next step instead of advancing the new run's waves.
  const int run = run_;
  while (countWave < AmountWaves()) {
    flag = false;
    for (std::size_t e = 0; e < waves[static_cast<std::size_t>(countWave)].Creatures.size(); ++e) {
      // Re-read after every wait: a restart may grow the amounts while this routine runs.
      auto entry = [this, e]() -> const GeneralInfoWave& {
        return waves[static_cast<std::size_t>(countWave)].Creatures[e];
      };
      if (beDisabled) {
        i = k;
        beDisabled = false;
      } else {
        i = 0;
      }
      if (!EntryError(entry()).empty()) continue;  // logged when the run began
      if (!SpawnError(entry()).empty()) {  // a door entry and still no door: its slots stay unused
        Create(entry());                   // logs why
        continue;
      }
      while (i < entry().Settings.Amount() && isSpawned) {
        if (!flag) {
          // Done once per wave, at the first entry that has a slot to fill and before its first
          // pause. EntryError has already ruled out an empty weapon list, so front() has an
          // element.
          if (instance) instance->UpdateWave(countWave);
          if (UserManager::Instance) UserManager::Instance->UpdateWave(entry().Settings.Weapons()->front());
          flag = true;
        }
        const float t = ink::Random::Range(randomLeftTime, randomRightTime);
        // The pause is split around the announcement: the two waits add up to t, with the door
        // told kAnnounceAhead seconds before the creature comes. A t of 0 skips both waits, so
        // creatures follow each other without a pause.
        if (t != 0) co_await ink::WaitForSeconds(t - kAnnounceAhead);
        if (run != run_) co_return;
        if (CountEnemySpawned < CountTotalEnemy) {
          Creature* creature = nullptr;
          if (isInstantiate)
            creature = Create(entry());
          else if (static_cast<std::size_t>(CountEnemySpawned) < creatures.size())
            creature = creatures[static_cast<std::size_t>(CountEnemySpawned)].Get();
          if (creature) {
            // The creature may be destroyed during the wait below; the raw pointer is used
            // afterwards only if this reference still holds.
            ink::Ref<Creature> alive(creature);
            creature->Configuration.Direction = startDirectionMove;
            creature->SetMovable(isMovable);
            if (dynamic_cast<Enemy*>(creature)) Creature::EventForDoor(creature);
            if (t != 0) co_await ink::WaitForSeconds(kAnnounceAhead);
            if (run != run_) co_return;
            if (alive) {
              if (isSpawnedFromCamera)
                if (ink::Camera* camera = ink::Camera::Main(Owner().GetWorld()))
                  if (ink::GameObject* child = camera->Owner().GetChild(wall))
                    creature->GetTransform().SetPosition({child->GetTransform().Position().x, 0, 0});
              creature->Init();
              EventSpawned(creature);
            }
          }
        }
        // Advances even when no creature came, so a failed slot cannot hold the loop on the same
        // entry forever.
        ++CountEnemySpawned;
        ++i;
      }
    }
    // This routine never clears isNextWave; while it stays true, only the fixed pause separates
    // the waves.
    co_await ink::WaitUntil([this] { return isNextWave; });
    co_await ink::WaitForSeconds(waitingTimeBetweenWaves);
    if (run != run_) co_return;
    ++countWave;
  }
}

void Spawner::RestartSpawnForNewLogicEnemy() {
  // Drops the references only; creatures already in the scene are not destroyed here.
  creatures.clear();
  CountEnemySpawned = 0;
  for (Wave& wave : waves)
    for (GeneralInfoWave& entry : wave.Creatures) {
      // Growth adds up over restarts and reaches amounts of 0 too: with a factor of 2, amounts of
      // 0, 3 and 5 become 2, 5 and 7, then 4, 7 and 9.
      entry.Settings.AmountEasy += enemyAddFactor;
      entry.Settings.AmountMedium += enemyAddFactor;
      entry.Settings.AmountHard += enemyAddFactor;
    }
  countWave = 0;
  i = 0;
  k = 0;
  flag = false;
  // Must follow the resets and the new amounts: it recounts the total, takes a new run number and
  // starts the routine from these values.
  FirstRun();
}

}  // namespace inkfront
