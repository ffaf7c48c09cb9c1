#include "battle/spawner_position.h"

#include "battle/level_creature_kind.h"
#include "creatures/creature.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider2d.h"

namespace inkfront {

namespace {
constexpr float kSameEpsilon = 1e-5f;
}

std::int32_t SpawnerPosition::HostileToCome() const {
  if (sprung_) return 0;
  std::int32_t total = 0;
  for (const Wave& wave : waves)
    for (const GeneralInfoWave& entry : wave.Creatures)
      if (entry.Settings.Amount() > 0 && !entry.CreaturePrefab.Empty() &&
          CountsAsEnemy(TemplateTag(entry.CreaturePrefab.path)))
        total += entry.Settings.Amount();
  return total;
}

void SpawnerPosition::Disarm() {
  sprung_ = true;
  if (auto* area = Owner().GetComponent<ink::BoxCollider2D>()) area->SetEnabled(false);
}

void SpawnerPosition::SpawnCreatures() {
  if (sprung_) return;
  sprung_ = true;
  for (const Wave& wave : waves)
    for (const GeneralInfoWave& entry : wave.Creatures)
      for (std::int32_t n = 0; n < entry.Settings.Amount(); ++n) {
        Creature* creature = Create(entry);
        if (!creature) break;  // logged; the rest of this entry would fail the same way
        creature->Configuration.Direction = startDirection;
        creature->SetMovable(IsMovable);
        creature->Init();
      }
  if (auto* area = Owner().GetComponent<ink::BoxCollider2D>()) area->SetEnabled(false);
}

Creature* SpawnerPosition::Create(const GeneralInfoWave& info) {
  ink::GameObject* made = info.CreaturePrefab.Empty()
                              ? nullptr
                              : ink::SceneLoader::Instantiate(Owner().GetWorld(), info.CreaturePrefab.path, &Owner());
  auto* creature = made ? made->GetComponent<Creature>() : nullptr;
  if (!creature) {
    ink::Log::Error("position spawner '" + Owner().Name() + "': entry '" + info.CreaturePrefab.path +
                    "' is no creature template; skipped");
    if (made) ink::Destroy(made);
    return nullptr;
  }
  const ink::Vec3 p = previousPos;
  if (p.x * p.x + p.y * p.y + p.z * p.z < kSameEpsilon * kSameEpsilon) previousPos = GetTransform().Position();
  const float r = ink::Random::Range(offsetMin, offsetMax);
  const float s = static_cast<float>(static_cast<int>(OffsetType));
  // Creatures have no falling body: one made at the area's height would stand in the air for the
  // rest of the battle, above the line every gun fires along. They stand on the ground, as the
  // door and the battle's borders put them.
  const ink::Vec3 at = previousPos + ink::Vec3{r * s, 0, 0};
  made->GetTransform().SetPosition({at.x, 0, at.z});
  creature->Configuration.Setup(info);
  creature->Configuration.SpawnPoint = made->GetTransform().Position();
  previousPos = made->GetTransform().Position();
  return creature;
}

}  // namespace inkfront
