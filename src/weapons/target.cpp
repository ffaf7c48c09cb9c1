#include "weapons/target.h"

#include "creatures/creature.h"
#include "engine/object/game_object.h"

namespace inkfront {

void Target::Describe(ink::TypeBuilder<Target>& t) { t.Field("creature", &Target::creature); }

const std::string& Target::TagOwner() const {
  if (Creature* c = creature.Get()) return c->Owner().Tag();
  return Owner().Tag();
}

void Target::Resolve() const {
  resolved_ = true;
  owner_ = nullptr;
  ownerComponent_.Reset();
  if (Creature* c = creature.Get()) {
    owner_ = c;
    ownerComponent_ = c;
    return;
  }
  for (const auto& component : Owner().Components()) {
    if (auto* damagable = dynamic_cast<IDamagable*>(component.get())) {
      owner_ = damagable;
      ownerComponent_ = component.get();
      return;
    }
  }
}

IDamagable* Target::DamageOwner() const {
  // A bullet may meet a hit area in the physics step before the area's first Start.
  if (!resolved_) Resolve();
  return ownerComponent_ ? owner_ : nullptr;
}

}  // namespace inkfront
