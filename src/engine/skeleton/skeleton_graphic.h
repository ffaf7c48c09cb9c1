#pragma once
// SkeletonGraphic: a skeleton figure drawn on a UI canvas (banners, animated badges), in the
// rectangle of its UiRect. The skeleton's root sits at the rectangle's centre and one skeleton unit
// is `pixelsPerUnit` reference pixels, so the figure scales with the canvas. Its tracks advance on
// game time in LateUpdate (frozen at time scale 0) unless `unscaledTime` is set.
//
// Scene fields: "skeleton" (asset path), "animation" and "loop" (track 0 when it wakes),
// "pixelsPerUnit", "fillColor" (tinted attachments), "unscaledTime", "raycastTarget".
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/object/registry.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/graphic.h"

namespace ink {

class SkeletonGraphic : public Graphic {
 public:
  static void Describe(TypeBuilder<SkeletonGraphic>& t) {
    t.Field("skeleton", &SkeletonGraphic::skeletonPath_)
        .Field("animation", &SkeletonGraphic::startAnimation_)
        .Field("loop", &SkeletonGraphic::startLoop_)
        .Field("pixelsPerUnit", &SkeletonGraphic::pixelsPerUnit)
        .Field("fillColor", &SkeletonGraphic::fillColor)
        .Field("unscaledTime", &SkeletonGraphic::unscaledTime)
        .Field("raycastTarget", &SkeletonGraphic::raycastTarget);
  }

  SkeletonGraphic();
  ~SkeletonGraphic() override;

  float pixelsPerUnit = 100;  // reference pixels per skeleton unit
  Color fillColor = Color::White();
  bool unscaledTime = false;

  // Loads the skeleton at an asset path (throws LoadError); the figure starts in its setup pose.
  void SetSkeleton(const std::string& path);
  bool HasSkeleton() const { return skeleton_ != nullptr; }
  const Skeleton& GetSkeleton() const { return *skeleton_; }
  TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
  TrackEntry* GetCurrent(int track) const { return state_ ? state_->GetCurrent(track) : nullptr; }
  std::optional<float> AnimationDuration(std::string_view name) const;
  // Advances by `deltaSeconds` and poses; LateUpdate calls it with the frame's time.
  void Advance(float deltaSeconds);
  // A bone's start in the rectangle's own space (reference pixels from the centre, y up).
  std::optional<Vec2> BoneCanvasPosition(std::string_view bone) const;

  void Awake() override;
  void LateUpdate() override;
  void Paint(UiPainter& painter, const UiLayout& layout, Color color) const override;

 private:
  std::string skeletonPath_;
  std::string startAnimation_;
  bool startLoop_ = false;
  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
};

}  // namespace ink
