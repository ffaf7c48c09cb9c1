#pragma once
// IDamagable: anything bullets, explosions and fire can hurt (creatures, crates, roadblocks).
// Damage sources reach it through the Target on the collider they touched.
#include "core/damager_args.h"

namespace inkfront {

class IDamagable {
 public:
  virtual ~IDamagable() = default;

  virtual void ApplyDamage(DamagerArgs args) = 0;
  // Whether a hit would count right now.
  virtual bool IsDamagable() const = 0;
};

}  // namespace inkfront
