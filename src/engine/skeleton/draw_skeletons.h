#pragma once
// Drawing a posed skeleton through the render module (SkeletonAnimation and the contact sheet use it).
#include "engine/base/math.h"
#include "engine/render/affine.h"

namespace ink {

class Skeleton;
class VectorRenderer;

// Draws the slots' attachments in drawing order; `root` maps skeleton space to the world and
// tinted attachments are multiplied by `fill`.
void DrawSkeleton(VectorRenderer& renderer, const Skeleton& skeleton, const Affine2& root, Color fill);

}  // namespace ink
