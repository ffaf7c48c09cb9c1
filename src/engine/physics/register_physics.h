#pragma once
// Registers the physics component types (Rigidbody2D, BoxCollider2D, CircleCollider2D,
// CapsuleCollider2D) with the component registry. Safe to call more than once.
namespace ink {
void RegisterPhysicsComponents();
}  // namespace ink
