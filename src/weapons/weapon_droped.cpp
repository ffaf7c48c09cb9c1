/*
 * Sets up a dropped weapon and brings it to rest: Awake fills in missing part references, Init
 * attaches the weapon and magazine and starts the removal timer, and the first floor contact hands
 * the parts to LandOnFloor.
 */
#include "weapons/weapon_droped.h"

#include "weapons/land_on_floor.h"

#include "core/constants.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"

namespace inkfront {

void WeaponDroped::Describe(ink::TypeBuilder<WeaponDroped>& t) {
  t.Field("box", &WeaponDroped::box)
      .Field("rigidbody2D", &WeaponDroped::rigidbody2D)
      .Field("spriteRenderer", &WeaponDroped::spriteRenderer)
      .Field("TimeDestroy", &WeaponDroped::TimeDestroy);
}

// Returns a reference, so the fallback is a lasting constant; a temporary would dangle.
const std::string& WeaponDroped::id() const { return WeaponSoCurrent ? WeaponSoCurrent->Id : Constants::EMPTY; }

WeaponDroped* WeaponDroped::Of(const ink::Collider2D& collider) {
  return collider.OwnerPtr() ? collider.Owner().GetComponent<WeaponDroped>() : nullptr;
}

void WeaponDroped::Awake() {
  // A weapon built in code, or a template that leaves the references out, still has its parts.
  if (!box) box = Owner().GetComponent<ink::Collider2D>();
  if (!rigidbody2D) rigidbody2D = Owner().GetComponent<ink::Rigidbody2D>();
  if (!spriteRenderer) spriteRenderer = Owner().GetComponentInChildren<ink::SpriteRenderer>(true);
}

void WeaponDroped::Init(std::shared_ptr<WeaponSO> weapon, MagazinePtr magazine) {
  WeaponSoCurrent = std::move(weapon);
  Magazine = std::move(magazine);
  // Awake may be what finds the renderer, so Init has to come after it for the sprite to change.
  if (WeaponSoCurrent && spriteRenderer) spriteRenderer->SetSprite(WeaponSoCurrent->SpriteMain);
  // The delay is read here, so TimeDestroy must be set before Init.
  ink::Destroy(&Owner(), TimeDestroy);
}

void WeaponDroped::OnCollisionEnter2D(const ink::Collision2D& collision) {
  // Once landed, later floor contacts are ignored, so the landing runs once; contacts with other
  // objects do not count.
  if (landed_ || !collision.gameObject || !collision.gameObject->CompareTag(Constants::TAG_FLOOR)) return;
  landed_ = true;
  LandOnFloor(Owner(), box.Get(), rigidbody2D.Get());
}

}  // namespace inkfront
