#pragma once
// Registers the skeleton module's component types (SkeletonAnimation) with the ComponentRegistry.
// Call once at start-up, before scenes load; calling again does nothing.
namespace ink {
void RegisterSkeletonComponents();
}  // namespace ink
