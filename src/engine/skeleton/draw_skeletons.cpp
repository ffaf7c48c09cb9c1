/*
 * Draws the slots that show something, using the bone transforms as they were last written;
 * nothing is posed here.
 */
#include "engine/skeleton/draw_skeletons.h"

#include "engine/render/vector_renderer.h"
#include "engine/skeleton/skeleton.h"

namespace ink {

void DrawSkeleton(VectorRenderer& renderer, const Skeleton& skeleton, const Affine2& root, Color fill) {
  const std::vector<SlotData>& slots = skeleton.Data().Slots();
  for (int slot : skeleton.DrawOrder()) {
    const Attachment* a = skeleton.GetAttachment(slot);
    if (!a) continue;
    // Read right to left: attachment to bone, bone to skeleton, skeleton to world.
    const Affine2 t = root * skeleton.BoneTransform(slots[static_cast<std::size_t>(slot)].bone) * a->local;
    renderer.DrawSprite(*a->mesh, t, a->tinted ? fill : Color::White());
  }
}

}  // namespace ink
