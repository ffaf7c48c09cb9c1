#pragma once
// SkeletonAnimation: a figure on a GameObject. It owns a Skeleton (bones, slots, skin) and an
// AnimationState (tracks), advances the tracks on game time and draws the figure.
//
// Timing: LateUpdate advances every track by Time::DeltaTime() and poses the bones, so an
// animation chosen in any Update shows in the same frame, and completion handlers run in
// LateUpdate. Time scale 0 freezes the figure. When a ragdoll has been made (ragdoll.h), the
// bones follow its bodies instead and the tracks stop.
//
// Drawing: it is a Drawable, so while it runs the world's RenderSystem draws it with the main
// camera at its sortingLayer / orderInLayer, as posed in that frame's LateUpdate. Draw() draws
// it into any VectorRenderer (tools, tests). The object's Transform places the skeleton's root;
// its LocalScale x = -1 mirrors the figure, as does SetFlipX(true).
//
// Scene fields: "skeleton" (asset path, e.g. "Skeletons/stickman"), "skin", "animation" and
// "loop" (track 0 at start), "timeScale", "fillColor", "flipX", "sortingLayer", "orderInLayer".
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/render/drawable.h"
#include "engine/object/registry.h"
#include "engine/render/affine.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton.h"

namespace ink {

class DrawList;
class Ragdoll;
class RenderSystem;
class VectorRenderer;

class SkeletonAnimation : public Drawable {
 public:
  // The body renderer's material and its colour property, as the game's data names them.
  static constexpr std::string_view kBodyMaterial = "Stickman_Stickman4 (Instance)";
  static constexpr std::string_view kFillColorProperty = "_FillColor";

  SkeletonAnimation();
  ~SkeletonAnimation() override;

  static void Describe(TypeBuilder<SkeletonAnimation>& t) {
    t.Field("skeleton", &SkeletonAnimation::skeletonPath_)
        .Field("skin", &SkeletonAnimation::skinName_)
        .Field("animation", &SkeletonAnimation::startAnimation_)
        .Field("loop", &SkeletonAnimation::startLoop_)
        .Field("timeScale", &SkeletonAnimation::timeScale_)
        .Field("fillColor", &SkeletonAnimation::fillColor_)
        .Field("flipX", &SkeletonAnimation::flipX_)
        .Field("sortingLayer", &SkeletonAnimation::sortingLayer)
        .Field("orderInLayer", &SkeletonAnimation::orderInLayer);
  }

  // Loads the skeleton at an asset path (throws LoadError), or uses given data; the figure starts
  // in its setup pose with the default skin and nothing playing.
  void SetSkeleton(const std::string& path);
  void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
  bool HasSkeleton() const { return skeleton_ != nullptr; }
  Skeleton& GetSkeleton() { return *skeleton_; }
  const Skeleton& GetSkeleton() const { return *skeleton_; }
  AnimationState& State() { return *state_; }

  // Tracks (see animation_state.h for the rules).
  TrackEntry* SetAnimation(int track, std::string_view name, bool loop) { return state_->SetAnimation(track, name, loop); }
  TrackEntry* GetCurrent(int track) const { return state_->GetCurrent(track); }
  void ClearTrack(int track) { state_->ClearTrack(track); }
  // Length in seconds of an animation of this skeleton, or nothing for an unknown name.
  std::optional<float> AnimationDuration(std::string_view name) const { return skeleton_->Data().AnimationDuration(name); }
  // Multiplies game time for every track of this figure.
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }

  // Skin and attachments (lookup order in skeleton.h).
  bool SetSkin(std::string_view name);
  bool SetAttachment(std::string_view slot, std::string_view attachment) { return skeleton_->SetAttachment(slot, attachment); }

  // The colour the body is drawn in (attachments marked "tint").
  Color FillColor() const { return fillColor_; }
  void SetFillColor(Color color) { fillColor_ = color; }
  // Sets the fill colour when (material, property) names the body's fill; false otherwise.
  bool SetMaterialColor(std::string_view material, std::string_view property, Color color);

  bool FlipX() const { return flipX_; }
  void SetFlipX(bool flip);

  // Advances by `deltaSeconds` (before TimeScale) and poses; LateUpdate calls it with game time.
  void Advance(float deltaSeconds);
  // Poses the bones from the tracks without advancing time.
  void Pose();
  // Skeleton space to world: the object's transform.
  Affine2 RootTransform() const;
  // World position of a bone's start, world units; nothing for an unknown bone.
  std::optional<Vec2> BoneWorldPosition(std::string_view bone) const;
  // The same by the bone's number (BoneIndex: -1 for an unknown name), for callers that look the
  // name up once. A number holds until SkeletonSerial changes.
  int BoneIndex(std::string_view bone) const;
  std::optional<Vec2> BoneWorldPosition(int index) const;
  // Changes whenever another skeleton is set, so cached bone numbers can be looked up again.
  unsigned SkeletonSerial() const { return skeletonSerial_; }

  // Draws the figure as last posed, slots in drawing order.
  void Draw(VectorRenderer& renderer) const;
  void Submit(DrawList& list, RenderSystem& system) override;

  Ragdoll* GetRagdoll() const { return ragdoll_.get(); }

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  friend class Ragdoll;

  std::string skeletonPath_;
  std::string skinName_;
  std::string startAnimation_;
  bool startLoop_ = true;
  float timeScale_ = 1;
  Color fillColor_{0.1f, 0.1f, 0.1f, 1};
  bool flipX_ = false;
  unsigned skeletonSerial_ = 0;

  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
  std::unique_ptr<Ragdoll> ragdoll_;
};

}  // namespace ink
