// The particle effect file format; see particle_effect.h.
#include "engine/base/log.h"
#include "engine/render/json_reader.h"
#include "engine/render/particle_effect.h"
#include "engine/render/sprite_library.h"
#include "engine/object/assets.h"

namespace ink {
namespace {
using render_json::Check;
using render_json::DataError;
using render_json::FormatNumber;
using render_json::ObjectReader;

constexpr int kVersion = 1;
// Caps a layer's live particles, its rate and a burst's count alike. The error texts below spell
// these limits out as digits, so a changed constant needs its messages changed too.
constexpr int kMaxParticles = 100000;
constexpr std::size_t kMaxLayers = 64;
constexpr std::size_t kMaxKeys = 64;

// Reads a setting that may be one number or a pair. A plain 3 becomes {3, 3}, so FloatRange::At
// gives 3 whatever the random draw; a missing key gives `fallback`, which is not put through
// `check`.
FloatRange ReadRange(ObjectReader& r, const char* key, FloatRange fallback, Check check) {
  const nlohmann::json* v = r.Optional(key);
  if (!v) return fallback;
  if (v->is_array()) {
    // The next line indexes both elements, so this relies on Fail not returning.
    if (v->size() != 2) r.Fail(key, "must be a number or a range [min, max], got " + std::to_string(v->size()) + " numbers");
    FloatRange range{render_json::ReadNumber((*v)[0], r.Name(key) + " min", check), render_json::ReadNumber((*v)[1], r.Name(key) + " max", check)};
    if (range.min > range.max) r.Fail(key, "min " + FormatNumber(range.min) + " is above max " + FormatNumber(range.max));
    return range;
  }
  const float value = render_json::ReadNumber(*v, r.Name(key), check);
  return {value, value};
}

// Needs the layer's duration already read. A burst at or after the end is refused because a
// one-shot layer would not fire it: with duration 0.2, a burst at 0.2 falls outside the emission
// time.
Burst ReadBurst(const nlohmann::json& value, const std::string& where, float duration) {
  ObjectReader r(value, where);
  Burst b;
  b.time = r.Number("time", 0, Check::NonNegative);
  if (b.time >= duration) r.Fail("time", "must be less than the layer's 'duration' (" + FormatNumber(duration) + "), got " + FormatNumber(b.time));
  const nlohmann::json& count = r.Required("count");
  auto readCount = [&](const nlohmann::json& c, const char* what) {
    // The type is tested before the value is taken, and the range is tested as long long, so the
    // narrowing to int below cannot overflow.
    if (!c.is_number_integer() || c.get<long long>() < 0 || c.get<long long>() > kMaxParticles)
      r.Fail("count", std::string(what) + "must be a whole number from 0 to 100000, got " + JsonExcerpt(c));
    return static_cast<int>(c.get<long long>());
  };
  if (count.is_array() && count.size() == 2) {
    b.minCount = readCount(count[0], "min ");
    b.maxCount = readCount(count[1], "max ");
    if (b.minCount > b.maxCount) r.Fail("count", "min " + std::to_string(b.minCount) + " is above max " + std::to_string(b.maxCount));
  } else {
    // An array that does not have two elements also lands here, and readCount refuses it as not a
    // whole number.
    b.minCount = b.maxCount = readCount(count, "");
  }
  r.Finish();
  return b;
}

// Reads the keys of a curve or gradient. A missing list stays empty, which Evaluate treats as a
// constant 1 or white; a list that is present must hold at least one key.
template <class Key, class ReadKey>
std::vector<Key> ReadKeys(ObjectReader& r, const char* key, ReadKey readKey) {
  const nlohmann::json* list = r.Optional(key);
  std::vector<Key> keys;
  if (!list) return keys;
  if (!list->is_array() || list->empty() || list->size() > kMaxKeys) r.Fail(key, "must be an array of 1 to 64 keys");
  for (std::size_t i = 0; i < list->size(); ++i) {
    const std::string where = r.Name(key) + " key " + std::to_string(i);
    Key k = readKey((*list)[i], where);
    // Evaluate searches by time, so the keys must not go backwards. Equal times are allowed and
    // make a jump: values 1 and 0 both keyed at 0.5 give 1 just before 0.5 and 0 from 0.5 on.
    if (!keys.empty() && k.time < keys.back().time) throw DataError(where + ": 'time' goes back from " + FormatNumber(keys.back().time) + " to " + FormatNumber(k.time));
    keys.push_back(k);
  }
  return keys;
}

CurveKey ReadCurveKey(const nlohmann::json& v, const std::string& where) {
  if (!v.is_array() || v.size() != 2) throw DataError(where + " must be [time, value], got " + render_json::TypeName(v));
  return {render_json::ReadNumber(v[0], where + " time", Check::Unit), render_json::ReadNumber(v[1], where + " value", Check::NonNegative)};
}

GradientKey ReadGradientKey(const nlohmann::json& v, const std::string& where) {
  ObjectReader r(v, where);
  GradientKey k{r.Number("time", Check::Unit), r.ColorValue("color")};
  r.Finish();
  return k;
}

// Builds one layer and checks the settings that depend on each other, so the order of reading
// matters: duration comes before bursts, space before ground, and shape before streak and sprite.
ParticleLayer ReadLayer(const nlohmann::json& value, std::size_t index, SpriteLibrary* sprites) {
  std::string where = "layer " + std::to_string(index);
  // The name is added before anything is checked, so that later errors can say "layer 0
  // (droplets)". A name that is not a string is passed over here and left to the reader below.
  if (value.is_object() && value.contains("name") && value["name"].is_string()) where += " (" + value["name"].get<std::string>() + ")";
  ObjectReader r(value, where);
  ParticleLayer L;
  if (r.Has("name")) L.name = r.String("name");
  // Must be above zero, because the emitter divides by it to find which cycle a looping layer is
  // in.
  L.duration = r.Number("duration", 1, Check::Positive);
  L.looping = r.Bool("looping", false);
  L.rate = r.Number("rate", 0, Check::NonNegative);
  // Bounds the work of a step, since the emitter loops once per particle due: at the limit, a step
  // of 1/60 s makes about 1667 turns.
  if (L.rate > kMaxParticles) r.Fail("rate", "must be at most 100000 per second");
  if (const nlohmann::json* bursts = r.Optional("bursts")) {
    if (!bursts->is_array()) r.Fail("bursts", "must be an array, got " + render_json::TypeName(*bursts));
    if (bursts->size() > kMaxKeys) r.Fail("bursts", "must have at most 64 bursts");
    for (std::size_t i = 0; i < bursts->size(); ++i)
      L.bursts.push_back(ReadBurst((*bursts)[i], r.Name("bursts") + " burst " + std::to_string(i), L.duration));
  }
  if (L.rate == 0 && L.bursts.empty()) throw DataError(where + ": emits nothing: give a 'rate' or 'bursts'");
  L.maxParticles = r.Integer("maxParticles", 100, 1, kMaxParticles);

  // Drawing divides a particle's age by its lifetime, so zero is refused.
  L.lifetime = ReadRange(r, "lifetime", {1, 1}, Check::Positive);
  L.speed = ReadRange(r, "speed", {0, 0}, Check::NonNegative);
  L.size = ReadRange(r, "size", {0.1f, 0.1f}, Check::Positive);
  L.rotation = ReadRange(r, "rotation", {0, 0}, Check::Any);
  L.spin = ReadRange(r, "spin", {0, 0}, Check::Any);
  L.direction = r.Number("direction", 90, Check::Any);
  L.spread = r.Number("spread", 0, Check::NonNegative);
  // The spread is centred on the direction, so 360 already reaches 180 degrees to either side.
  if (L.spread > 360) r.Fail("spread", "must be at most 360 degrees, got " + FormatNumber(L.spread));
  L.radius = r.Number("radius", 0, Check::NonNegative);

  L.gravity = r.Point("gravity", {0, 0});
  L.drag = r.Number("drag", 0, Check::NonNegative);
  // The choice is cast straight to the enum, so the names must stay in the order of
  // SimulationSpace. The same holds for ParticleShape below.
  L.space = static_cast<SimulationSpace>(r.Choice("space", {"world", "local"}, 0));
  if (const nlohmann::json* ground = r.Optional("ground")) {
    if (L.space != SimulationSpace::World) r.Fail("ground", "needs \"space\": \"world\" (the ground is a world height)");
    ObjectReader g(*ground, r.Name("ground"));
    // The presence of the block switches the ground on; an empty one gives height 0, bounce 0.3
    // and friction 0.5.
    L.ground.enabled = true;
    L.ground.height = g.Number("height", 0, Check::Any);
    L.ground.bounce = g.Number("bounce", 0.3f, Check::Unit);
    L.ground.friction = g.Number("friction", 0.5f, Check::Unit);
    g.Finish();
  }

  L.sizeOverLife.keys = ReadKeys<CurveKey>(r, "sizeOverLife", ReadCurveKey);
  L.colorOverLife.keys = ReadKeys<GradientKey>(r, "colorOverLife", ReadGradientKey);
  L.shape = static_cast<ParticleShape>(r.Choice("shape", {"circle", "square", "streak", "sprite"}, 0));
  // Tested by presence, because the read below fills in a default and could not tell a misplaced
  // setting from a missing one.
  if (r.Has("streak") && L.shape != ParticleShape::Streak) r.Fail("streak", "applies only to \"shape\": \"streak\"");
  L.streak = r.Number("streak", 0.03f, Check::NonNegative);
  if (L.shape == ParticleShape::Sprite) {
    L.spriteName = r.String("sprite");
    if (!sprites) r.Fail("sprite", "names '" + PrintableText(L.spriteName) + "' but no sprite library was given to load it");
    std::string why;
    // Resolved while loading, so drawing needs no lookup and a bad name fails the effect here. The
    // layer shares ownership of the mesh.
    L.sprite = sprites->Get(L.spriteName, &why);
    if (!L.sprite) r.Fail("sprite", "names '" + PrintableText(L.spriteName) + "', which cannot be loaded (" + why + ")");
  } else if (r.Has("sprite")) {
    r.Fail("sprite", "applies only to \"shape\": \"sprite\"");
  }
  r.Finish();
  return L;
}

ParticleEffect ReadEffect(const nlohmann::json& root, SpriteLibrary* sprites) {
  ObjectReader r(root, "");
  const nlohmann::json& version = r.Required("version");
  // Checked before the layers, so a file of another version is reported as such and not as a
  // faulty layer.
  if (!version.is_number_integer() || version.get<long long>() != kVersion)
    r.Fail("version", "must be " + std::to_string(kVersion) + ", got " + JsonExcerpt(version));
  const nlohmann::json& layers = r.Array("layers", 1);
  if (layers.size() > kMaxLayers) r.Fail("layers", "must have at most 64 layers");
  ParticleEffect effect;
  for (std::size_t i = 0; i < layers.size(); ++i) effect.layers.push_back(ReadLayer(layers[i], i, sprites));
  r.Finish();
  return effect;
}

// Logs first, because the text is then moved into `error`. Its empty result lets callers report
// and return in one statement.
std::optional<ParticleEffect> Fail(std::string_view source, const std::string& message, std::string* error) {
  std::string text = std::string(source) + ": " + message;
  Log::Error(text);
  if (error) *error = std::move(text);
  return std::nullopt;
}
}  // namespace

// An exception from a layer drops the whole effect, including the layers already read. DataError
// messages already name the place and pass through unchanged; others get a prefix. `error` is not
// written on success.
std::optional<ParticleEffect> ParseParticleEffect(std::string_view json, std::string_view source, SpriteLibrary* sprites,
                                                  std::string* error) {
  try {
    return ReadEffect(render_json::ParseText(json), sprites);
  } catch (const DataError& e) {
    return Fail(source, e.what(), error);
  } catch (const std::exception& e) {  // anything the JSON library throws on odd input
    return Fail(source, std::string("unreadable particle effect: ") + e.what(), error);
  }
}

// The path serves as the source name, so both read and parse errors begin with it.
std::optional<ParticleEffect> LoadParticleEffect(const std::filesystem::path& file, SpriteLibrary* sprites, std::string* error) {
  const std::optional<std::string> text = render_json::ReadTextFile(file);
  if (!text) return Fail(file.string(), "cannot read the file", error);
  return ParseParticleEffect(*text, file.string(), sprites, error);
}

}  // namespace ink
