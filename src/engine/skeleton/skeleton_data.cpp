/*
 * Turns vector pictures into placed meshes, keeps one parsed skeleton per asset path and looks up
 * its parts by name. A Load that misses the cache parses outside the lock and then stores the
 * result, so callers with the same path share one object. Name lookups scan the lists in order and
 * give back an index or a raw pointer into the skeleton, which is valid only while the skeleton
 * lives.
 */
#include "engine/skeleton/skeleton_data.h"

#include <map>
#include <mutex>

#include "engine/object/assets.h"
#include "engine/render/tessellator.h"

namespace ink {

std::shared_ptr<const Attachment> Attachment::Make(std::string name, const VectorSprite& sprite, Vec2 offset,
                                                   float rotation, bool tinted) {
  auto a = std::make_shared<Attachment>();
  a->name = std::move(name);
  a->offset = offset;
  a->rotation = rotation;
  a->tinted = tinted;
  a->local = Affine2::TRS(offset, rotation, {1, 1});
  // A fixed tolerance: attachments are figure-sized whatever native size the sprite declares.
  a->mesh = std::make_shared<SpriteMesh>(TessellateSprite(sprite, 0.003f));
  return a;
}

const Attachment* Skin::Find(int slot, std::string_view attachment) const {
  auto it = attachments_.find(std::pair<int, std::string>(slot, std::string(attachment)));
  return it == attachments_.end() ? nullptr : it->second.get();
}

void Skin::Add(int slot, std::shared_ptr<const Attachment> attachment) {
  // The key needs its own copy of the name, since the attachment is const. Adding the same slot
  // and name again replaces the earlier attachment.
  std::string name = attachment->name;
  attachments_[{slot, std::move(name)}] = std::move(attachment);
}

namespace {
std::mutex g_cacheMutex;
std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> g_cache;
}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& path) {
  {
    std::lock_guard lock(g_cacheMutex);
    if (auto it = g_cache.find(path); it != g_cache.end()) return it->second;
  }
  // Parsing runs without the lock, so a slow file does not hold up other loads. If it throws,
  // nothing is cached and the next call tries again.
  std::shared_ptr<const nlohmann::json> json = Assets::Json(path);
  std::shared_ptr<const SkeletonData> data = Parse(*json, Assets::PathOf(path).string());
  std::lock_guard lock(g_cacheMutex);
  // Two threads may both have parsed this path; emplace keeps the first result and both callers
  // get that one.
  return g_cache.emplace(path, std::move(data)).first->second;
}

void SkeletonData::ClearCache() {
  std::lock_guard lock(g_cacheMutex);
  // Drops only the cache's own references: figures that hold a skeleton keep it alive, and the
  // next Load parses afresh.
  g_cache.clear();
}

int SkeletonData::FindBone(std::string_view name) const {
  for (std::size_t i = 0; i < bones_.size(); ++i)
    if (bones_[i].name == name) return static_cast<int>(i);
  return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].name == name) return static_cast<int>(i);
  return -1;
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
  for (const auto& s : skins_)
    if (s->Name() == name) return s.get();
  return nullptr;
}

std::vector<std::string> SkeletonData::SkinNames() const {
  std::vector<std::string> names;
  for (const auto& s : skins_) names.push_back(s->Name());
  return names;
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
  for (const Animation& a : animations_)
    if (a.name == name) return &a;
  return nullptr;
}

std::optional<float> SkeletonData::AnimationDuration(std::string_view name) const {
  const Animation* a = FindAnimation(name);
  return a ? std::optional<float>(a->duration) : std::nullopt;
}

}  // namespace ink
