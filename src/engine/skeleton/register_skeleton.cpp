/*
 * Registers four component types under the names that identify them in the shared registry.
 */
#include "engine/skeleton/register_skeleton.h"

#include "engine/object/registry.h"
#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/skeleton/ui_bone_follower.h"

namespace ink {

void RegisterSkeletonComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  // SkeletonAnimation stands for the whole group: once it is present, a repeated call returns
  // before registering anything twice.
  if (registry.Find("SkeletonAnimation")) return;
  registry.Register<SkeletonAnimation>("SkeletonAnimation");
  registry.Register<BoneFollower>("BoneFollower");
  registry.Register<SkeletonGraphic>("SkeletonGraphic");
  registry.Register<UiBoneFollower>("UiBoneFollower");
}

}  // namespace ink
