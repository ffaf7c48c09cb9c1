#pragma once
// SpawnerPosition: an untimed spawner. When an enemy activator meets its trigger area it makes
// every creature of its waves at once, in a row going right (or left) from itself, and then turns
// its trigger area off so that it fires only once.
#include <cstdint>
#include <vector>

#include "core/enums.h"
#include "core/wave.h"
#include "engine/object/registry.h"

namespace inkfront {

class Creature;

class SpawnerPosition : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<SpawnerPosition>& t) {
    t.Field("waves", &SpawnerPosition::waves)
        .Field("startDirection", &SpawnerPosition::startDirection)
        .Field("IsMovable", &SpawnerPosition::IsMovable)
        .Field("offsetMin", &SpawnerPosition::offsetMin)
        .Field("offsetMax", &SpawnerPosition::offsetMax)
        .Field("OffsetType", &SpawnerPosition::OffsetType);
  }

  std::vector<Wave> waves;
  std::int32_t startDirection = -1;
  bool IsMovable = true;
  float offsetMin = 2;
  float offsetMax = 5;
  inkfront::OffsetType OffsetType = inkfront::OffsetType::right;
  ink::Vec3 previousPos{0, 0, 0};

  void SpawnCreatures();
  // Creatures of the entries the level counts as enemies (soldiers, zombies, vehicles, told apart
  // by their template's tag) at the current difficulty, still to be made; 0 once sprung.
  std::int32_t HostileToCome() const;
  bool Sprung() const { return sprung_; }
  // No longer springs (the battle is over).
  void Disarm();
  // One creature of the entry beside the previous one; null (with an error naming this object)
  // when the entry cannot be made.
  Creature* Create(const GeneralInfoWave& info);

 private:
  bool sprung_ = false;
};

}  // namespace inkfront
