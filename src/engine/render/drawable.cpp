/*
 * Enabling and disabling both find the render system through the owner's world. WorldTransform
 * reads the object's world matrix anew at each call, so nothing is cached here.
 */
#include "engine/render/drawable.h"

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/render_system.h"

namespace ink {

void Drawable::OnEnable() { RenderSystem::Of(Owner().GetWorld()).Add(this); }
void Drawable::OnDisable() { RenderSystem::Of(Owner().GetWorld()).Remove(this); }

Affine2 ToAffine(const Transform& transform) { return transform.WorldMatrix(); }

Affine2 Drawable::WorldTransform() const { return ToAffine(GetTransform()); }

}  // namespace ink
