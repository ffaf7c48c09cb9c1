// The vector sprite file format; see vector_sprite.h.
#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/render/json_reader.h"
#include "engine/render/tessellator.h"
#include "engine/render/vector_sprite.h"
#include "engine/object/assets.h"

namespace ink {
namespace {
using render_json::Check;
using render_json::DataError;
using render_json::ObjectReader;

constexpr int kVersion = 1;
constexpr std::size_t kMaxPoints = 4096;
constexpr std::size_t kMaxShapes = 4096;

std::vector<Vec2> ReadPoints(ObjectReader& r, std::size_t minimum) {
  const nlohmann::json& list = r.Array("points", minimum);
  // The message spells out the limit, so it has to change together with kMaxPoints.
  if (list.size() > kMaxPoints) r.Fail("points", "has " + std::to_string(list.size()) + " points, at most 4096 are allowed");
  std::vector<Vec2> points;
  points.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) points.push_back(render_json::ReadPoint(list[i], r.Name("points") + " point " + std::to_string(i)));
  return points;
}

// Widens the box to hold a square of half-side `pad` around p: (0, 1) with pad 0.04 reaches from
// (-0.04, 0.96) to (0.04, 1.04).
void Grow(Vec2& lo, Vec2& hi, Vec2 p, float pad) {
  lo = {std::min(lo.x, p.x - pad), std::min(lo.y, p.y - pad)};
  hi = {std::max(hi.x, p.x + pad), std::max(hi.y, p.y + pad)};
}

VectorShape ReadShape(const nlohmann::json& value, std::size_t index) {
  std::string where = "shape " + std::to_string(index);
  // Puts the type into error messages, as in "shape 3 (circle)". A missing or non-string type
  // leaves the plain index here, and the read of "type" below deals with it.
  if (value.is_object() && value.contains("type") && value["type"].is_string()) where += " (" + value["type"].get<std::string>() + ")";
  ObjectReader r(value, where);
  VectorShape s;
  // The chosen position is cast straight to the enum, so the names must stay in the order of
  // ShapeKind's enumerators. The same holds for LineJoin and LineCap below, where 0 makes the
  // first name the default.
  s.kind = static_cast<ShapeKind>(r.Choice("type", {"polygon", "polyline", "circle", "ring", "arc"}, std::nullopt));
  s.color = r.ColorValue("color");
  switch (s.kind) {
    case ShapeKind::Polygon: {
      s.points = ReadPoints(r, 3);
      // The absolute value lets either winding pass. This runs before the crossing test, so a
      // figure of eight whose two halves cancel out, such as (0, 0), (1, 1), (1, 0), (0, 1), is
      // reported as having no area.
      if (std::fabs(tess::SignedArea2(s.points)) < 1e-12) r.Fail("points", "enclose no area");
      std::size_t a = 0, b = 0;
      if (tess::FindCrossingEdges(s.points, a, b))
        r.Fail("points", "cross themselves: edge " + std::to_string(a) + " meets edge " + std::to_string(b));
      break;
    }
    case ShapeKind::Polyline: {
      s.points = ReadPoints(r, 2);
      s.width = r.Number("width", Check::Positive);
      s.closed = r.Bool("closed", false);
      s.join = static_cast<LineJoin>(r.Choice("join", {"miter", "bevel", "round"}, 0));
      s.cap = static_cast<LineCap>(r.Choice("cap", {"butt", "round", "square"}, 0));
      // Repeated points are accepted as long as one differs from the first.
      const bool moves = std::any_of(s.points.begin(), s.points.end(), [&](Vec2 p) { return p != s.points[0]; });
      if (!moves) r.Fail("points", "are all the same point: the line has no length");
      break;
    }
    case ShapeKind::Circle:
      s.center = r.Point("center");
      s.radius = r.Number("radius", Check::Positive);
      break;
    case ShapeKind::Ring:
      s.center = r.Point("center");
      s.innerRadius = r.Number("inner", Check::NonNegative);
      s.radius = r.Number("outer", Check::Positive);
      // An inner radius of 0 is accepted; one equal to the outer radius would leave a ring of no
      // thickness.
      if (s.innerRadius >= s.radius)
        r.Fail("inner", "must be smaller than 'outer' (" + render_json::FormatNumber(s.radius) + "), got " + render_json::FormatNumber(s.innerRadius));
      break;
    case ShapeKind::Arc:
      s.center = r.Point("center");
      s.radius = r.Number("radius", Check::Positive);
      s.width = r.Number("width", Check::Positive);
      s.fromDegrees = r.Number("from");
      s.toDegrees = r.Number("to");
      s.cap = static_cast<LineCap>(r.Choice("cap", {"butt", "round", "square"}, 0));
      if (s.fromDegrees == s.toDegrees) r.Fail("to", "must differ from 'from': the arc has no length");
      // Limits the sweep, not the angles themselves: 350 to 370 is a sweep of 20 and passes, as do
      // 90 to 0 and a full 0 to 360, while 0 to 361 fails.
      if (std::fabs(s.toDegrees - s.fromDegrees) > 360) r.Fail("to", "must be within 360 degrees of 'from'");
      break;
  }
  r.Finish();
  return s;
}

// Shapes are read before the size because the default size is measured from them.
VectorSprite ReadSprite(const nlohmann::json& root) {
  ObjectReader r(root, "");
  const nlohmann::json& version = r.Required("version");
  // The type test comes first so that get is not called on a string or an object. A version
  // written as 1.0 is refused too, since it parses as a floating-point number.
  if (!version.is_number_integer() || version.get<long long>() != kVersion)
    r.Fail("version", "must be " + std::to_string(kVersion) + ", got " + JsonExcerpt(version));
  VectorSprite sprite;
  sprite.pivot = r.Point("pivot", {0, 0});
  const nlohmann::json& shapes = r.Array("shapes", 1);
  if (shapes.size() > kMaxShapes) r.Fail("shapes", "has more than 4096 shapes");
  for (std::size_t i = 0; i < shapes.size(); ++i) sprite.shapes.push_back(ReadShape(shapes[i], i));

  // The box starts inside out, so the first shape sets both corners.
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (const VectorShape& s : sprite.shapes) {
    // Width stays 0 for polygons, circles and rings, so only strokes are padded. An arc counts as
    // its whole circle whatever its angles: radius 0.5 and width 0.04 reach 0.52 from the centre.
    const float pad = s.width * 0.5f;
    for (Vec2 p : s.points) Grow(lo, hi, p, pad);
    if (s.kind == ShapeKind::Circle || s.kind == ShapeKind::Ring || s.kind == ShapeKind::Arc) Grow(lo, hi, s.center, s.radius + pad);
  }
  sprite.size = hi - lo;
  if (r.Has("size")) {
    sprite.size = r.Point("size");
    // Written as a negated test so that NaN would fail it as well.
    if (!(sprite.size.x > 0 && sprite.size.y > 0)) r.Fail("size", "must be greater than 0 in both directions");
  }
  r.Finish();
  return sprite;
}

// Returns nullopt so that callers can report and return in one statement. The text is logged
// before it is moved into `error`, which may be null.
std::optional<VectorSprite> Fail(std::string_view source, const std::string& message, std::string* error) {
  std::string text = std::string(source) + ": " + message;
  Log::Error(text);
  if (error) *error = std::move(text);
  return std::nullopt;
}
}  // namespace

std::optional<VectorSprite> ParseVectorSprite(std::string_view json, std::string_view source, std::string* error) {
  try {
    return ReadSprite(render_json::ParseText(json));
  } catch (const DataError& e) {
    // Messages from the readers already say what is wrong, so they pass through unchanged; other
    // exceptions get a prefix below. Either way the caller sees nullopt rather than an exception.
    return Fail(source, e.what(), error);
  } catch (const std::exception& e) {  // anything the JSON library throws on odd input
    return Fail(source, std::string("unreadable sprite: ") + e.what(), error);
  }
}

std::optional<VectorSprite> LoadVectorSprite(const std::filesystem::path& file, std::string* error) {
  const std::optional<std::string> text = render_json::ReadTextFile(file);
  // An unreadable file ends here without being parsed. The path serves as the source name on both
  // routes, so parse errors name the file as well.
  if (!text) return Fail(file.string(), "cannot read the file", error);
  return ParseVectorSprite(*text, file.string(), error);
}

}  // namespace ink
