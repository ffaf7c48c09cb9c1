/*
 * Holds the changing state of one figure over shared, constant data. Animations write the local
 * poses, and UpdateWorld then multiplies them down the bone tree into the transforms that drawing
 * and bone queries read. Slots keep both a name and the attachment it resolved to, so a skin
 * change can resolve the names again. The skin pointer refers into the shared data, which `data_`
 * keeps alive.
 */
#include "engine/skeleton/skeleton.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "engine/skeleton/attachment_library.h"

namespace ink {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)), skin_(&data_->DefaultSkin()) {
  for (const BoneData& b : data_->Bones()) setup_.push_back(BonePose{b.position, b.rotation, b.scale});
  locals_ = setup_;
  world_.resize(setup_.size());
  for (std::size_t i = 0; i < data_->Slots().size(); ++i) {
    slots_.push_back(SlotState{data_->Slots()[i].attachment, nullptr});
    // The lookup uses `skin_` and `data_`, both already set in the initialiser list.
    slots_.back().attachment = FindAttachment(static_cast<int>(i), slots_.back().name);
  }
  drawOrder_.resize(slots_.size());
  std::iota(drawOrder_.begin(), drawOrder_.end(), 0);
  UpdateWorld();
}

// Resets the local poses only; the skeleton-space transforms stay as they were until UpdateWorld.
void Skeleton::SetToSetupPose() { std::copy(setup_.begin(), setup_.end(), locals_.begin()); }

void Skeleton::UpdateWorld() {
  const std::vector<BoneData>& bones = data_->Bones();
  const Affine2 root = flipX_ ? Affine2::Scale(Vec2{-1, 1}) : Affine2::Identity();
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const BonePose& p = locals_[i];
    const Affine2 local = Affine2::TRS(p.position, p.rotation, p.scale);
    // Needs parents listed before children. Starting each root bone from the flip mirrors
    // everything below it.
    world_[i] = (bones[i].parent < 0 ? root : world_[static_cast<std::size_t>(bones[i].parent)]) * local;
  }
}

// In a mirrored figure the angle is mirrored too: a root bone set to 30 degrees reads 150.
float Skeleton::BoneAngle(int bone) const {
  const Affine2& t = world_[static_cast<std::size_t>(bone)];
  return std::atan2(t.b, t.a) * kRadToDeg;
}

const Attachment* Skeleton::FindAttachment(int slot, std::string_view name) const {
  if (name.empty()) return nullptr;
  if (const Attachment* a = skin_->Find(slot, name)) return a;
  if (const Attachment* a = data_->DefaultSkin().Find(slot, name)) return a;
  return AttachmentLibrary::Find(data_->Slots()[static_cast<std::size_t>(slot)].name, name);
}

bool Skeleton::SetSkin(std::string_view name) {
  const Skin* skin = data_->FindSkin(name);
  if (!skin) return false;
  skin_ = skin;
  for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i].attachment = FindAttachment(static_cast<int>(i), slots_[i].name);
  return true;
}

bool Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
  const int index = data_->FindSlot(slot);
  if (index < 0) return false;
  SlotState& s = slots_[static_cast<std::size_t>(index)];
  s.attachment = FindAttachment(index, attachment);
  s.name = std::string(attachment);
  return true;
}

void Skeleton::SetDrawOrder(std::vector<int> order) {
  std::vector<int> check = order;
  std::sort(check.begin(), check.end());
  // Sorted, a full permutation reads 0, 1, 2 and so on. {0, 2, 2} fails here at index 1, while {0,
  // 1} for three slots passes and is caught by the size check. Both throw before the current order
  // is touched.
  for (std::size_t i = 0; i < check.size(); ++i)
    if (check[i] != static_cast<int>(i)) throw std::invalid_argument("draw order must list every slot once");
  if (check.size() != slots_.size()) throw std::invalid_argument("draw order must list every slot once");
  drawOrder_ = std::move(order);
}

bool Skeleton::DrawSlotAfter(std::string_view slot, std::string_view behind) {
  const int s = data_->FindSlot(slot), b = data_->FindSlot(behind);
  // Equal slots must be refused: after the erase, `behind` would not be found and the insert would
  // go past the end.
  if (s < 0 || b < 0 || s == b) return false;
  // Erasing comes first because it shifts positions. Moving slot 0 behind 2 in {0, 1, 2, 3} gives
  // {1, 2, 0, 3}.
  std::erase(drawOrder_, s);
  auto it = std::find(drawOrder_.begin(), drawOrder_.end(), b);
  drawOrder_.insert(it + 1, s);
  return true;
}

}  // namespace ink
