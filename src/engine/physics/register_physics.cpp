/*
 * Enters each physics component type in the single shared component registry under a string equal
 * to its class name, so that the type can be found by that text.
 */
#include "engine/physics/register_physics.h"

#include "engine/object/registry.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/capsule_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace ink {

void RegisterPhysicsComponents() {
  auto& registry = ComponentRegistry::Instance();
  registry.Register<Rigidbody2D>("Rigidbody2D");
  registry.Register<BoxCollider2D>("BoxCollider2D");
  registry.Register<CircleCollider2D>("CircleCollider2D");
  registry.Register<CapsuleCollider2D>("CapsuleCollider2D");
}

}  // namespace ink
