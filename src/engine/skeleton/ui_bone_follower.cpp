#include "engine/skeleton/ui_bone_follower.h"

#include "engine/object/game_object.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/ui_rect.h"

namespace ink {

void UiBoneFollower::LateUpdate() {
  GameObject* parent = Owner().Parent();
  auto* figure = parent ? parent->GetComponent<SkeletonGraphic>() : nullptr;
  auto* rect = Owner().GetComponent<UiRect>();
  if (!figure || !rect) return;
  // The child is anchored at the parent's centre, where the figure's root is drawn.
  if (auto at = figure->BoneCanvasPosition(bone)) rect->anchoredPosition = *at + offset;
}

}  // namespace ink
