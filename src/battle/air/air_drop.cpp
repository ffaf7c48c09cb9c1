/*
 * Gives a crate its kind and picture, and brings it to rest at its first contact with an object
 * tagged as floor, by handing its box and body to LandOnFloor.
 */
#include "battle/air/air_drop.h"

#include "core/constants.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "weapons/land_on_floor.h"

namespace inkfront {

ink::Event<AirType> AirDrop::EventTaken;

void AirDrop::Describe(ink::TypeBuilder<AirDrop>& t) {
  t.Field("box", &AirDrop::box)
      .Field("rigidbody2D", &AirDrop::rigidbody2D)
      .Field("spriteRenderer", &AirDrop::spriteRenderer)
      .Field("CurrentAirType", &AirDrop::CurrentAirType);
}

void AirDrop::Init(AirType newAirType, const std::string& sprite) {
  CurrentAirType = newAirType;
  if (spriteRenderer) spriteRenderer->sprite = sprite;
}

void AirDrop::OnCollisionEnter2D(const ink::Collision2D& collision) {
  // landed_ makes the landing run once; contact with anything not tagged as floor changes nothing
  // here.
  if (landed_ || !collision.gameObject || !collision.gameObject->CompareTag(Constants::TAG_FLOOR)) return;
  landed_ = true;
  LandOnFloor(Owner(), box.Get(), rigidbody2D.Get());
}

}  // namespace inkfront
