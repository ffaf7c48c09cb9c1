#include "weapons/land_on_floor.h"

#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace inkfront {

namespace {
constexpr int kDefaultLayer = 0;
}

void LandOnFloor(ink::GameObject& object, ink::Collider2D* box, ink::Rigidbody2D* body) {
  if (box) box->SetTrigger(true);
  if (body) {
    body->SetGravityScale(0);
    // As a trigger nothing holds it up any more: what speed it still has would carry it through
    // the floor, so it stops where it landed.
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
  }
  object.SetLayer(kDefaultLayer);
}

}  // namespace inkfront
