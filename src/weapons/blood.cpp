#include "weapons/blood.h"

#include "battle/level.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/particle_system.h"

namespace inkfront {

void Blood::Describe(ink::TypeBuilder<Blood>& t) {
  t.Field("blood1", &Blood::blood1).Field("bloodWall", &Blood::bloodWall);
}

void Blood::Start() {
  Level* level = Level::Instance;
  if (!level) return;
  lifeTime = level->timeLifeBlood;
  // The splash and its stain go together once the level's blood time is over.
  ink::Destroy(&Owner(), lifeTime);
  if (level->LevelNotWallBlood && blood1) blood1->SetActive(false);
}

}  // namespace inkfront
