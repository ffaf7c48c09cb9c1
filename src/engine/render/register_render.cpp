/*
 * Ties each render component type to a string name in the component registry. Scene data such as a
 * template's override addresses a component by that name, so renaming one here breaks data that
 * uses the old name.
 */
#include "engine/render/register_render.h"

#include "engine/object/registry.h"
#include "engine/render/camera.h"
#include "engine/render/camera_shake.h"
#include "engine/render/parallax_layer.h"
#include "engine/render/particle_system.h"
#include "engine/render/scenery.h"
#include "engine/render/sky_gradient.h"
#include "engine/render/sprite_renderer.h"

namespace ink {

void RegisterRenderComponents() {
  auto& r = ComponentRegistry::Instance();
  r.Register<Camera>("Camera");
  r.Register<CameraShake>("CameraShake");
  r.Register<SpriteRenderer>("SpriteRenderer");
  r.Register<ParticleSystem>("ParticleSystem");
  r.Register<ParallaxLayer>("ParallaxLayer");
  r.Register<SkyGradient>("SkyGradient");
  r.Register<Scenery>("Scenery");
}

}  // namespace ink
