#pragma once
// What a component receives in OnCollisionEnter2D: the other side of a solid contact that began
// in this fixed step.
#include "engine/base/math.h"

namespace ink {

class Collider2D;
class GameObject;
class Rigidbody2D;

class Collision2D {
 public:
  Collider2D* collider = nullptr;       // the other collider
  Collider2D* otherCollider = nullptr;  // the receiver's own collider that was hit
  GameObject* gameObject = nullptr;     // the other collider's object
  Rigidbody2D* rigidbody = nullptr;     // the other collider's body; null for a static collider
  // The receiver's velocity minus the other's, at the contact point, just before they met
  // (world units per second): its length is the impact speed.
  Vec2 relativeVelocity;
  Vec2 point;   // a world point of the contact
  Vec2 normal;  // unit normal pointing from the other collider towards the receiver
};

}  // namespace ink
