#pragma once
// WeaponDroped: a weapon lying in the scene, carrying its definition and the very magazine it had,
// so the cartridges left travel with it to whoever picks it up. It falls from where it was dropped;
// on touching a floor it turns into a resting trigger area on the default layer, which the
// player's trigger areas detect. It removes itself TimeDestroy seconds after Init unless picked up
// first (the pick-up destroys it; Refs to it then read empty).
#include <memory>
#include <string>

#include "core/weapon_so.h"
#include "engine/object/registry.h"
#include "weapons/magazine.h"

namespace ink {
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace ink

namespace inkfront {

class WeaponDroped : public ink::Component {
 public:
  // Out of line: the referenced engine types stay forward-declared here.
  static void Describe(ink::TypeBuilder<WeaponDroped>& t);

  ink::Ref<ink::Collider2D> box;
  ink::Ref<ink::Rigidbody2D> rigidbody2D;
  ink::Ref<ink::SpriteRenderer> spriteRenderer;
  std::shared_ptr<WeaponSO> WeaponSoCurrent;
  MagazinePtr Magazine;
  float TimeDestroy = 15;  // seconds it stays after Init

  // What the pick-up button shows; empty before Init.
  const std::string& id() const;
  bool Landed() const { return landed_; }

  // The floor weapon on a collider's object, or null: what pick-up detection looks for.
  static WeaponDroped* Of(const ink::Collider2D& collider);

  void Awake() override;
  void Init(std::shared_ptr<WeaponSO> weapon, MagazinePtr magazine);
  void OnCollisionEnter2D(const ink::Collision2D& collision) override;

 private:
  bool landed_ = false;
};

}  // namespace inkfront
