#pragma once
// How a falling pick-up (a dropped weapon, an air-dropped crate) comes to rest on the floor: its
// collider turns into a trigger area, gravity lets go of it, it stops where it landed and moves to
// the default layer, so a creature can walk into it.
namespace ink {
class Collider2D;
class GameObject;
class Rigidbody2D;
}  // namespace ink

namespace inkfront {

void LandOnFloor(ink::GameObject& object, ink::Collider2D* box, ink::Rigidbody2D* body);

}  // namespace inkfront
