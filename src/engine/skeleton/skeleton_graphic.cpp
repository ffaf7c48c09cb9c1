/*
 * Plays a skeleton figure inside a UI rectangle. SetSkeleton creates the pose and the animation
 * state together from one shared SkeletonData, so a check of either pointer stands for both.
 * Advance moves the tracks and rebuilds the pose, and Paint only draws the pose that was last
 * built.
 */
#include "engine/skeleton/skeleton_graphic.h"

#include "engine/base/log.h"
#include "engine/object/assets.h"
#include "engine/render/vector_renderer.h"
#include "engine/skeleton/draw_skeletons.h"
#include "engine/time/clock.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_rect.h"

namespace ink {

SkeletonGraphic::SkeletonGraphic() { raycastTarget = false; }  // a picture, not a control
SkeletonGraphic::~SkeletonGraphic() = default;

void SkeletonGraphic::SetSkeleton(const std::string& path) {
  skeletonPath_ = path;
  // Loading comes before either pointer is replaced, so a LoadError leaves the previous figure in
  // place.
  auto data = SkeletonData::Load(path);
  skeleton_ = std::make_unique<Skeleton>(data);
  state_ = std::make_unique<AnimationState>(std::move(data));
  // A step of zero builds the world transforms now, so bones can be queried and painted before the
  // first LateUpdate.
  Advance(0);
}

TrackEntry* SkeletonGraphic::SetAnimation(int track, std::string_view name, bool loop) {
  return state_ ? state_->SetAnimation(track, name, loop) : nullptr;
}

std::optional<float> SkeletonGraphic::AnimationDuration(std::string_view name) const {
  if (!skeleton_) return std::nullopt;
  return skeleton_->Data().AnimationDuration(name);
}

void SkeletonGraphic::Advance(float deltaSeconds) {
  if (!skeleton_) return;
  // The order matters: track times first, then the bones' local values from them, then the world
  // transforms from those.
  state_->Update(deltaSeconds);
  state_->Apply(*skeleton_);
  skeleton_->UpdateWorld();
}

std::optional<Vec2> SkeletonGraphic::BoneCanvasPosition(std::string_view bone) const {
  const int index = skeleton_ ? skeleton_->FindBone(bone) : -1;
  if (index < 0) return std::nullopt;
  // Uses the same scale as Paint but leaves out the centre: a bone at (0, 1.04) with 100 pixels
  // per unit gives (0, 104).
  return skeleton_->BonePosition(index) * pixelsPerUnit;
}

void SkeletonGraphic::Awake() {
  // A figure already set from code is kept, and the start animation is then not applied.
  if (skeletonPath_.empty() || skeleton_) return;
  try {
    SetSkeleton(skeletonPath_);
  } catch (const LoadError& e) {
    Log::Error(e.what());  // a broken figure shows nothing; the rest of the screen goes on
    return;
  }
  if (!startAnimation_.empty()) SetAnimation(0, startAnimation_, startLoop_);
  // SetSkeleton posed the figure before the start animation was set, so it is posed again here.
  Advance(0);
}

void SkeletonGraphic::LateUpdate() { Advance(unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

void SkeletonGraphic::Paint(UiPainter& painter, const UiLayout& layout, Color color) const {
  VectorRenderer* vector = painter.Vector();
  if (!skeleton_ || !vector) return;
  // Read from right to left: skeleton units become pixels, move to the rectangle's centre, then go
  // to the screen.
  const Affine2 root = layout.localToScreen * Affine2::Translation(layout.Center()) * Affine2::Scale({pixelsPerUnit, pixelsPerUnit});
  const Color fill{fillColor.r * color.r, fillColor.g * color.g, fillColor.b * color.b, fillColor.a * color.a};
  DrawSkeleton(*vector, *skeleton_, root, fill);
}

}  // namespace ink
