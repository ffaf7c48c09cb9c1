// Reading skeleton and animation files; the formats are described in skeleton_data.h and
// animation.h. Every failure becomes a LoadError "<file>: <place>: <problem>".
#include <cmath>
#include <set>

#include "engine/object/assets.h"
#include "engine/render/json_reader.h"
#include "engine/skeleton/skeleton_data.h"

namespace ink {
namespace {
using render_json::Check;
using render_json::DataError;
using render_json::ObjectReader;

constexpr int kVersion = 1;

// Shared by skeleton and animation files. The value must be a JSON integer, so 1.0 and "1" are
// refused as well as 2.
void CheckVersion(ObjectReader& r) {
  const nlohmann::json& version = r.Required("version");
  if (!version.is_number_integer() || version.get<long long>() != kVersion)
    r.Fail("version", "must be " + std::to_string(kVersion) + ", got " + JsonExcerpt(version));
}

const nlohmann::json& ObjectField(ObjectReader& r, const char* key) {
  const nlohmann::json& v = r.Required(key);
  if (!v.is_object()) r.Fail(key, "must be an object, got " + render_json::TypeName(v));
  return v;
}

RagdollPart ReadRagdoll(const nlohmann::json& value, const std::string& where) {
  ObjectReader r(value, where);
  RagdollPart part;
  // Choice gives the position in the list, which is cast straight to the enum, so the names must
  // stay in RagdollShape's order: "box" is 1, which is Box.
  part.shape = static_cast<RagdollShape>(r.Choice("shape", {"none", "box", "circle"}, std::nullopt));
  part.width = r.Number("width", part.width, Check::Positive);
  part.radius = r.Number("radius", part.radius, Check::Positive);
  // Without "limits" the part keeps the defaults of -60 to 60 degrees. Equal limits such as [0, 0]
  // are accepted.
  if (const nlohmann::json* limits = r.Optional("limits")) {
    if (!limits->is_array() || limits->size() != 2) r.Fail("limits", "must be [lower, upper] in degrees");
    part.lower = render_json::ReadNumber((*limits)[0], r.Name("limits") + " lower");
    part.upper = render_json::ReadNumber((*limits)[1], r.Name("limits") + " upper");
    if (part.lower > part.upper) r.Fail("limits", "lower must not exceed upper");
  }
  r.Finish();
  return part;
}

// Reads the bones in file order and turns parent names into indexes. A parent is searched for only
// among the bones already read, so its index is below its child's and the tree can have no cycle.
// With "root", "hip" on "root" and "spine" on "hip", the parents come out as -1, 0 and 1.
std::vector<BoneData> ReadBones(ObjectReader& top) {
  const nlohmann::json& list = top.Array("bones", 1);
  std::vector<BoneData> bones;
  std::set<std::string> names;
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::string where = "bone " + std::to_string(i);
    // The name is added to the place only when it is there and is a string; get would otherwise
    // throw its own error before the reader could report the bad entry.
    if (list[i].is_object() && list[i].contains("name") && list[i]["name"].is_string())
      where += " '" + list[i]["name"].get<std::string>() + "'";
    ObjectReader r(list[i], where);
    BoneData b;
    b.name = r.String("name");
    if (b.name.empty()) r.Fail("name", "must not be empty");
    // Names must be unique because parents, slots and animation timelines find a bone by name
    // alone.
    if (!names.insert(b.name).second) r.Fail("name", "is used by an earlier bone");
    if (r.Has("parent")) {
      const std::string parent = r.String("parent");
      // For bone 0 the list is still empty, so any "parent" on it fails below. Together with the
      // missing-parent check this makes the first bone the one root.
      for (std::size_t p = 0; p < bones.size(); ++p)
        if (bones[p].name == parent) b.parent = static_cast<int>(p);
      if (b.parent < 0) r.Fail("parent", "names bone '" + parent + "', which is not defined before it");
    } else if (i > 0) {
      r.Fail("parent", "is missing: only the first bone is the root");
    }
    b.length = r.Number("length", 0, Check::NonNegative);
    b.position = {r.Number("x", 0, Check::Any), r.Number("y", 0, Check::Any)};
    b.rotation = r.Number("rotation", 0, Check::Any);
    b.scale = {r.Number("scaleX", 1, Check::Any), r.Number("scaleY", 1, Check::Any)};
    // Negative scales pass and mirror the bone. Zero would flatten an axis and leave the transform
    // without an inverse.
    if (b.scale.x == 0 || b.scale.y == 0) r.Fail("scaleX", "scales must not be 0");
    if (const nlohmann::json* rag = r.Optional("ragdoll")) b.ragdoll = ReadRagdoll(*rag, r.Name("ragdoll"));
    r.Finish();
    bones.push_back(std::move(b));
  }
  return bones;
}

// A slot's position in the result is both its drawing order and the number under which skins store
// its attachments, so the file's order must be kept.
std::vector<SlotData> ReadSlots(ObjectReader& top, const std::vector<BoneData>& bones) {
  const nlohmann::json& list = top.Array("slots", 1);
  std::vector<SlotData> slots;
  std::set<std::string> names;
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::string where = "slot " + std::to_string(i);
    if (list[i].is_object() && list[i].contains("name") && list[i]["name"].is_string())
      where += " '" + list[i]["name"].get<std::string>() + "'";
    ObjectReader r(list[i], where);
    SlotData s;
    s.name = r.String("name");
    if (s.name.empty()) r.Fail("name", "must not be empty");
    if (!names.insert(s.name).second) r.Fail("name", "is used by an earlier slot");
    const std::string bone = r.String("bone");
    // Replaces the default of 0, which is a real bone, so that a name not found can be told apart
    // from the root.
    s.bone = -1;
    for (std::size_t b = 0; b < bones.size(); ++b)
      if (bones[b].name == bone) s.bone = static_cast<int>(b);
    if (s.bone < 0) r.Fail("bone", "names no bone: '" + bone + "'");
    // Left out, the name stays empty and the slot starts with nothing in it. A given name is not
    // checked against the skins here.
    if (r.Has("attachment")) s.attachment = r.String("attachment");
    r.Finish();
    slots.push_back(std::move(s));
  }
  return slots;
}

// Reads the placement, then the picture from exactly one source: inline "shapes" or a "sprite"
// file. Giving both or neither is an error.
std::shared_ptr<const Attachment> ReadAttachment(const nlohmann::json& value, const std::string& name,
                                                 const std::string& where, const std::string& source) {
  ObjectReader r(value, where);
  const Vec2 offset{r.Number("x", 0, Check::Any), r.Number("y", 0, Check::Any)};
  const float rotation = r.Number("rotation", 0, Check::Any);
  const bool tinted = r.Bool("tint", false);
  std::optional<VectorSprite> sprite;
  std::string error;
  if (const nlohmann::json* shapes = r.Optional("shapes")) {
    if (r.Has("sprite")) r.Fail("sprite", "cannot be given together with 'shapes'");
    // Inline shapes are wrapped as a version 1 sprite document and turned back into text, so
    // ParseVectorSprite can read them like any sprite text.
    const nlohmann::json wrapped{{"version", 1}, {"shapes", *shapes}};
    sprite = ParseVectorSprite(wrapped.dump(), source + ": " + where, &error);
  } else if (r.Has("sprite")) {
    const std::string path = r.String("sprite");
    sprite = LoadVectorSprite(Assets::PathOf(path, ".json", source + ": " + where), &error);
  } else {
    r.Fail("shapes", "is missing: an attachment needs 'shapes' or a 'sprite' file");
  }
  // Thrown as a LoadError, which Parse lets through unchanged, so the file name has to be in the
  // text already; that is why `source` was passed along with the place.
  if (!sprite) throw LoadError(error);
  r.Finish();
  return Attachment::Make(name, *sprite, offset, rotation, tinted);
}

// Builds one skin from an object of slots, each an object of attachments. Slot names become
// indexes here, so with slots "torso" and "helmets" an attachment under "helmets" is stored under
// slot 1. Slots the skin does not mention simply have no entry.
std::unique_ptr<Skin> ReadSkin(const std::string& skinName, const nlohmann::json& value, const std::vector<SlotData>& slots,
                               const std::string& source) {
  const std::string where = "skin '" + skinName + "'";
  if (!value.is_object()) throw DataError(where + " must be an object of slots");
  auto skin = std::make_unique<Skin>(skinName);
  for (const auto& [slotName, attachments] : value.items()) {
    int slot = -1;
    for (std::size_t s = 0; s < slots.size(); ++s)
      if (slots[s].name == slotName) slot = static_cast<int>(s);
    const std::string slotWhere = where + ", slot '" + slotName + "'";
    if (slot < 0) throw DataError(slotWhere + ": names no slot");
    if (!attachments.is_object()) throw DataError(slotWhere + " must be an object of attachments");
    for (const auto& [name, a] : attachments.items())
      skin->Add(slot, ReadAttachment(a, name, slotWhere + ", attachment '" + name + "'", source));
  }
  return skin;
}

// The list must stay in the order of Curve's values, since the position is cast to the enum and
// the fallback is cast back to a position. A key falls back to its animation's curve, and the
// animation to linear.
Curve ReadCurve(ObjectReader& r, Curve fallback) {
  return static_cast<Curve>(r.Choice("curve", {"linear", "ease", "stepped"}, static_cast<std::size_t>(fallback)));
}

// Reads one timeline for any key type; `readValue` fills in the fields that differ between them.
// The result has at least one key, with strictly rising times that stay within the duration. The
// first key need not be at 0.
template <class Key, class ReadValue>
std::vector<Key> ReadKeys(const nlohmann::json& list, const std::string& where, float duration, Curve curve,
                          ReadValue readValue) {
  if (!list.is_array() || list.empty()) throw DataError(where + " must be a non-empty array of keys");
  std::vector<Key> keys;
  for (std::size_t i = 0; i < list.size(); ++i) {
    ObjectReader r(list[i], where + " key " + std::to_string(i));
    Key k;
    k.time = r.Number("time", Check::NonNegative);
    // The small allowance lets a key sit at the very end despite rounding: for a length of 0.5, a
    // time of 0.500005 passes and 0.51 fails.
    if (k.time > duration + 1e-5f)
      r.Fail("time", "is " + render_json::FormatNumber(k.time) + ", past the animation's length of " +
                         render_json::FormatNumber(duration) + " s");
    // Equal times are refused too, so the span between two neighbouring keys is never zero.
    if (!keys.empty() && k.time <= keys.back().time) r.Fail("time", "must be later than the previous key's");
    // Must run before Finish, so that the key's own fields have been read when the reader is
    // closed.
    readValue(r, k);
    k.curve = ReadCurve(r, curve);
    r.Finish();
    keys.push_back(k);
  }
  return keys;
}

Animation ReadAnimation(const std::string& name, const nlohmann::json& value, const std::vector<BoneData>& bones) {
  ObjectReader r(value, "animation '" + name + "'");
  Animation anim;
  anim.name = name;
  // Read before the timelines, because each key's time is checked against it.
  anim.duration = r.Number("duration", Check::Positive);
  const Curve curve = ReadCurve(r, Curve::Linear);
  anim.overlay = r.Bool("overlay", false);
  const nlohmann::json& boneKeys = ObjectField(r, "bones");
  for (const auto& [boneName, lines] : boneKeys.items()) {
    const std::string where = r.Where() + ", bone '" + boneName + "'";
    BoneTimeline line;
    line.bone = -1;
    for (std::size_t b = 0; b < bones.size(); ++b)
      if (bones[b].name == boneName) line.bone = static_cast<int>(b);
    if (line.bone < 0) throw DataError(where + ": names no bone of the skeleton");
    ObjectReader lr(lines, where);
    if (const nlohmann::json* rot = lr.Optional("rotate"))
      line.rotate = ReadKeys<RotateKey>(*rot, where + " rotate", anim.duration, curve,
                                        [](ObjectReader& k, RotateKey& key) { key.angle = k.Number("angle", Check::Any); });
    if (const nlohmann::json* tr = lr.Optional("translate"))
      line.translate = ReadKeys<TranslateKey>(*tr, where + " translate", anim.duration, curve, [](ObjectReader& k, TranslateKey& key) {
        // A missing axis means no movement along it: a key with only "y": 0.1 gives the offset (0,
        // 0.1).
        key.offset = {k.Number("x", 0, Check::Any), k.Number("y", 0, Check::Any)};
      });
    lr.Finish();
    // Catches a bone with neither list; an empty list has already failed in ReadKeys.
    if (line.rotate.empty() && line.translate.empty()) throw DataError(where + ": has neither 'rotate' nor 'translate' keys");
    anim.timelines.push_back(std::move(line));
  }
  r.Finish();
  return anim;
}

[[noreturn]] void Rethrow(const std::string& source, const std::exception& e) {
  throw LoadError(source + ": " + e.what());
}

}  // namespace

// Bones, slots and skins are read in that order because each step turns names into indexes of the
// one before. A failure throws away the half-built skeleton, so callers get a complete one or a
// LoadError.
std::shared_ptr<SkeletonData> SkeletonData::Parse(const nlohmann::json& root, const std::string& source) {
  auto data = std::make_shared<SkeletonData>();
  data->source_ = source;
  std::string animations;
  try {
    ObjectReader r(root, "");
    CheckVersion(r);
    data->bones_ = ReadBones(r);
    data->slots_ = ReadSlots(r, data->bones_);
    const nlohmann::json& skins = ObjectField(r, "skins");
    if (!skins.contains("default")) r.Fail("skins", "has no \"default\" skin");
    // Goes in first whatever its place in the file, because DefaultSkin returns the front of the
    // list.
    data->skins_.push_back(ReadSkin("default", skins["default"], data->slots_, source));
    for (const auto& [name, skin] : skins.items())
      if (name != "default") data->skins_.push_back(ReadSkin(name, skin, data->slots_, source));
    if (r.Has("animations")) animations = r.String("animations");
    r.Finish();
  } catch (const LoadError&) {
    // Already names its file; passing it to Rethrow would put `source` in front a second time.
    throw;
  } catch (const std::exception& e) {
    Rethrow(source, e);
  }
  // Kept outside the try block so that errors carry the animation file's name, not the skeleton's.
  // The bones must be in place by now, since timelines refer to them by index.
  if (!animations.empty()) data->AddAnimations(*Assets::Json(animations), Assets::PathOf(animations).string());
  return data;
}

void SkeletonData::AddAnimations(const nlohmann::json& root, const std::string& source) {
  try {
    ObjectReader r(root, "");
    CheckVersion(r);
    const nlohmann::json& list = ObjectField(r, "animations");
    // nlohmann::json keeps object keys sorted, so the animations of one file are appended in name
    // order.
    for (const auto& [name, value] : list.items()) {
      // The parser has already merged repeated keys within one file, so this finds a name that an
      // earlier call added.
      if (FindAnimation(name)) throw DataError("animation '" + name + "' is defined twice");
      // Growing the list may move its elements, so pointers from FindAnimation do not outlast this
      // call.
      animations_.push_back(ReadAnimation(name, value, bones_));
    }
    r.Finish();
  } catch (const LoadError&) {
    throw;
  } catch (const std::exception& e) {
    Rethrow(source, e);
  }
}

}  // namespace ink
