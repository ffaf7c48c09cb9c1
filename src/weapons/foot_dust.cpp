/*
 * Leaves dust where a foot meets the floor. OnEnable takes the effect from the level, and the
 * trigger callback creates it at the foot.
 */
#include "weapons/foot_dust.h"

#include <exception>

#include "battle/level.h"
#include "core/constants.h"
#include "creatures/creature.h"
#include "engine/base/log.h"
#include "engine/object/game_object.h"
#include "engine/object/scene_loader.h"
#include "engine/physics/collider2d.h"

namespace inkfront {

void LegsSmoker::OnEnable() {
  if (!Level::Instance) return;  // outside a battle the authored effect, if any, stays
  try {
    effect = Level::Instance->Effect(Constants::EFFECT_LEGS);
  } catch (const std::exception& e) {
    // A failed lookup is only logged, so the component keeps the effect it had.
    ink::Log::Error(e.what());
  }
}

void LegsSmoker::OnTriggerEnter2D(ink::Collider2D& other) {
  const Creature* creature = Owner().GetComponentInParent<Creature>();
  if (creature && creature->CurrentState() == StateCreature::Dead) return;
  if (!other.Owner().CompareTag(Constants::TAG_FLOOR) || effect.Empty()) return;
  // Made under the foot so that a zero local position is the foot's own place; detaching has to
  // come after that.
  ink::GameObject* dust = ink::Instantiate(effect.path, &Owner());
  if (!dust) return;
  dust->GetTransform().SetLocalPosition({0, 0, 0});
  dust->SetParent(nullptr, true);
}

}  // namespace inkfront
