#pragma once
// Skeleton: one posed figure made from shared SkeletonData. It holds the bones' local poses, their
// transforms in skeleton space (relative to the owning object, before its Transform), and what
// each slot shows.
//
// Attachment lookup for a slot, by name: the current skin, then the "default" skin, then the
// AttachmentLibrary (weapons and clothes from the game's catalogue). An unknown name or "" empties
// the slot. Changing the skin looks every slot's current name up again.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/affine.h"
#include "engine/skeleton/skeleton_data.h"

namespace ink {

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& Data() const { return *data_; }
  const std::shared_ptr<const SkeletonData>& DataPtr() const { return data_; }

  // Local poses, indexed like Data().Bones(); animations write these.
  std::span<BonePose> Locals() { return locals_; }
  std::span<const BonePose> Locals() const { return locals_; }
  std::span<const BonePose> SetupPose() const { return setup_; }
  void SetToSetupPose();

  // Mirrors the figure about its root's vertical axis (scaleX -1) when true.
  bool FlipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }

  // Recomputes every bone's skeleton-space transform from the locals.
  void UpdateWorld();
  // Skeleton-space transform of a bone: its origin is the bone's start, its +x runs along it.
  const Affine2& BoneTransform(int bone) const { return world_[static_cast<std::size_t>(bone)]; }
  void SetBoneTransform(int bone, const Affine2& t) { world_[static_cast<std::size_t>(bone)] = t; }
  Vec2 BonePosition(int bone) const { return world_[static_cast<std::size_t>(bone)].Origin(); }
  // World-space angle of the bone's +x in skeleton space, degrees.
  float BoneAngle(int bone) const;
  int FindBone(std::string_view name) const { return data_->FindBone(name); }

  // Skins and attachments. SetSkin is false (and changes nothing) for an unknown skin.
  bool SetSkin(std::string_view name);
  const Skin& CurrentSkin() const { return *skin_; }
  // False when the slot is unknown. An unknown attachment name empties the slot; the slot keeps the
  // name, so a skin set later that has it shows it.
  bool SetAttachment(std::string_view slot, std::string_view attachment);
  const Attachment* GetAttachment(int slot) const { return slots_[static_cast<std::size_t>(slot)].attachment; }
  const std::string& AttachmentName(int slot) const { return slots_[static_cast<std::size_t>(slot)].name; }
  // The attachment `name` would resolve to for `slot` with the current skin, or null.
  const Attachment* FindAttachment(int slot, std::string_view name) const;

  // Slot indices in drawing order (first drawn first); starts as the file's order.
  const std::vector<int>& DrawOrder() const { return drawOrder_; }
  void SetDrawOrder(std::vector<int> order);  // must be a permutation of the slots
  // Moves `slot` to just after `behind` in the drawing order (on top of it); false on unknown names.
  bool DrawSlotAfter(std::string_view slot, std::string_view behind);

 private:
  struct SlotState {
    std::string name;
    const Attachment* attachment = nullptr;
  };

  std::shared_ptr<const SkeletonData> data_;
  const Skin* skin_;
  std::vector<BonePose> setup_;
  std::vector<BonePose> locals_;
  std::vector<Affine2> world_;
  std::vector<SlotState> slots_;
  std::vector<int> drawOrder_;
  bool flipX_ = false;
};

}  // namespace ink
