#pragma once
// Skeleton data: the shared, read-only description of a kind of figure, loaded once per file.
//
// Bones form a tree (parents listed before children). A bone's local transform is relative to its
// parent: position in world units, rotation in degrees counter-clockwise, scale; the bone points
// along its local +x for `length` world units. Slots are the drawing order (first drawn first,
// furthest back); each names a bone and a default attachment. Skins map (slot, attachment name)
// to an attachment: a vector picture placed relative to the slot's bone.
//
// File format (assets/Skeletons/<name>.json):
//   { "version": 1,
//     "animations": "Skeletons/stickman-animations",          // optional, see animation.h
//     "bones": [ { "name": "root" },
//                { "name": "hip", "parent": "root", "y": 1.04 },
//                { "name": "spine", "parent": "hip", "length": 0.55, "rotation": 90,
//                  "ragdoll": { "shape": "box", "width": 0.16, "limits": [-30, 30] } } ],
//     "slots": [ { "name": "torso", "bone": "spine", "attachment": "torso" },
//                { "name": "helmets", "bone": "head" } ],              // empty by default
//     "skins": { "default": { "torso": { "torso": {
//                  "x": 0, "y": 0, "rotation": 0, "tint": true,      // placement on the bone
//                  "shapes": [ ...vector sprite shapes, see render/vector_sprite.h... ] } } },
//                "Weapons/Rifles": { "rifles": { "rifle": { "sprite": "Weapons/rifle" } } } } }
// A bone also takes "x", "scaleX", "scaleY". An attachment has either inline "shapes" or a
// "sprite" naming a vector sprite file under the asset root. "tint": true multiplies the
// attachment by the figure's fill colour (author such shapes white). Unknown fields, unknown
// bones and bad values are LoadErrors naming the file and the place.
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/affine.h"
#include "engine/render/vector_sprite.h"
#include "engine/skeleton/animation.h"

namespace ink {

enum class RagdollShape { None, Box, Circle };

// How a bone becomes a body when its figure turns into a ragdoll (see ragdoll.h).
struct RagdollPart {
  RagdollShape shape = RagdollShape::None;
  float width = 0.08f;         // box thickness across the bone, world units
  float radius = 0.1f;         // circle radius, world units; centred half way along the bone
  float lower = -60, upper = 60;  // joint limits relative to the setup pose, degrees
};

struct BoneData {
  std::string name;
  int parent = -1;             // index of the parent bone, -1 for the root
  float length = 0;            // world units along the bone's +x
  Vec2 position;               // relative to the parent, world units
  float rotation = 0;          // relative to the parent, degrees
  Vec2 scale{1, 1};
  RagdollPart ragdoll;
};

struct SlotData {
  std::string name;
  int bone = 0;
  std::string attachment;      // default attachment name; "" for an empty slot
};

// A picture on a bone. `local` places the mesh in the bone's frame.
struct Attachment {
  std::string name;
  Vec2 offset;                 // world units in the bone's frame
  float rotation = 0;          // degrees relative to the bone
  bool tinted = false;         // multiplied by the figure's fill colour
  Affine2 local;
  std::shared_ptr<const SpriteMesh> mesh;

  // Tessellates `sprite` and fills `local` from the placement.
  static std::shared_ptr<const Attachment> Make(std::string name, const VectorSprite& sprite, Vec2 offset = {},
                                                float rotation = 0, bool tinted = false);
};

class Skin {
 public:
  explicit Skin(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }
  const Attachment* Find(int slot, std::string_view attachment) const;
  void Add(int slot, std::shared_ptr<const Attachment> attachment);

 private:
  std::string name_;
  std::map<std::pair<int, std::string>, std::shared_ptr<const Attachment>, std::less<>> attachments_;
};

class SkeletonData {
 public:
  // The skeleton at an asset path ("Skeletons/stickman"), loaded once and cached; throws LoadError.
  static std::shared_ptr<const SkeletonData> Load(const std::string& path);
  // Parses a skeleton; `source` names it in errors; animations named by the file are loaded too.
  static std::shared_ptr<SkeletonData> Parse(const nlohmann::json& root, const std::string& source);
  static void ClearCache();

  const std::string& Source() const { return source_; }
  const std::vector<BoneData>& Bones() const { return bones_; }
  const std::vector<SlotData>& Slots() const { return slots_; }
  int FindBone(std::string_view name) const;  // -1 when absent
  int FindSlot(std::string_view name) const;  // -1 when absent

  const Skin* FindSkin(std::string_view name) const;
  const Skin& DefaultSkin() const { return *skins_.front(); }
  std::vector<std::string> SkinNames() const;

  // Animations, sorted by name.
  const std::vector<Animation>& Animations() const { return animations_; }
  const Animation* FindAnimation(std::string_view name) const;
  // Length in seconds, or nothing for an unknown name.
  std::optional<float> AnimationDuration(std::string_view name) const;
  // Adds the animations of an animation file to this skeleton (throws LoadError).
  void AddAnimations(const nlohmann::json& root, const std::string& source);

 private:
  std::string source_;
  std::vector<BoneData> bones_;
  std::vector<SlotData> slots_;
  std::vector<std::unique_ptr<Skin>> skins_;  // "default" first
  std::vector<Animation> animations_;
};

}  // namespace ink
