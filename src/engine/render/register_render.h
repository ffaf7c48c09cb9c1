#pragma once

namespace ink {

// Registers Camera, SpriteRenderer and ParticleSystem with the component registry.
void RegisterRenderComponents();

}  // namespace ink
