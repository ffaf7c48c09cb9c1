/*
 * Turns JSON values into field values and back, either through a list of named fields or through
 * the codec of one type. A value that does not fit throws FieldError. ReadFields puts the field's
 * name in front of the error as it passes, so nested records build up a path to the bad value.
 */
#include "engine/object/fields.h"

#include <cstdlib>

namespace ink {

void ReadFields(const std::vector<FieldInfo>& fields, void* self, const Json& object, LoadContext& ctx,
                const std::string& what) {
  if (!object.is_object()) throw FieldError("expected an object for " + what + ", got " + Shown(object));
  // The loop follows the JSON keys, so fields absent from the object keep their current values,
  // and those read before an error stay changed.
  for (const auto& [key, value] : object.items()) {
    const FieldInfo* field = nullptr;
    // There is no break, so when two fields share a name the last one listed is used, matching
    // WriteFields, where the later value overwrites.
    for (const auto& f : fields)
      if (f.name == key) field = &f;
    if (!field) throw FieldError("unknown field '" + key + "'");
    try {
      field->read(self, value, ctx);
    } catch (const FieldError& e) {
      throw FieldError("field '" + key + "': " + e.what());
    }
  }
}

Json WriteFields(const std::vector<FieldInfo>& fields, const void* self) {
  Json out = Json::object();
  for (const auto& f : fields) out[f.name] = f.write(self);
  return out;
}

float ReadNumber(const Json& v) {
  float out = 0;
  // An empty context is enough because the float codec ignores it.
  LoadContext none;
  FieldCodec<float>::Read(v, out, none);
  return out;
}

void FieldCodec<Vec2>::Read(const Json& v, Vec2& out, LoadContext&) {
  if (!v.is_array() || v.size() != 2) throw FieldError("expected [x, y], got " + Shown(v));
  out = {ReadNumber(v[0]), ReadNumber(v[1])};
}

void FieldCodec<Vec3>::Read(const Json& v, Vec3& out, LoadContext&) {
  if (!v.is_array() || (v.size() != 2 && v.size() != 3)) throw FieldError("expected [x, y, z], got " + Shown(v));
  // Two numbers are accepted as well, with z set to 0.
  out = {ReadNumber(v[0]), ReadNumber(v[1]), v.size() == 3 ? ReadNumber(v[2]) : 0.0f};
}

Color ParseColor(const Json& v) {
  if (v.is_string()) {
    std::string s = v.get<std::string>();
    if (s.size() == 7 || s.size() == 9) {
      if (s[0] == '#') {
        char* end = nullptr;
        unsigned long bits = std::strtoul(s.c_str() + 1, &end, 16);
        if (end && *end == '\0') {
          // Six digits get an opaque alpha appended: "#FF8000" becomes FF8000FF, which gives 1,
          // about 0.502, 0 and 1.
          if (s.size() == 7) bits = (bits << 8) | 0xFF;
          return {((bits >> 24) & 0xFF) / 255.0f, ((bits >> 16) & 0xFF) / 255.0f, ((bits >> 8) & 0xFF) / 255.0f,
                  (bits & 0xFF) / 255.0f};
        }
      }
    }
    throw FieldError("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + Shown(v));
  }
  if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
    Color c{ReadNumber(v[0]), ReadNumber(v[1]), ReadNumber(v[2]), v.size() == 4 ? ReadNumber(v[3]) : 1.0f};
    for (float ch : {c.r, c.g, c.b, c.a})
      if (ch < 0 || ch > 1) throw FieldError("colour channels must be within 0..1, got " + Shown(v));
    return c;
  }
  throw FieldError("expected a colour, got " + Shown(v));
}

void FieldCodec<Color>::Read(const Json& v, Color& out, LoadContext&) { out = ParseColor(v); }

// Written as four numbers, so a colour read from text does not return to its text form.
Json FieldCodec<Color>::Write(Color c) { return Json::array({c.r, c.g, c.b, c.a}); }

std::string ReferenceId(const Json& v) {
  if (v.is_null()) return {};
  if (v.is_string()) {
    std::string s = v.get<std::string>();
    // A bare "#" is refused, so an empty result can only mean null.
    if (s.size() > 1 && s[0] == '#') return s.substr(1);
  }
  throw FieldError("expected a reference \"#id\" or null, got " + Shown(v));
}

void FieldCodec<TemplateRef>::Read(const Json& v, TemplateRef& out, LoadContext& ctx) {
  if (v.is_null()) {
    out.path.clear();
    return;
  }
  if (!v.is_string()) throw FieldError("expected a template path, got " + Shown(v));
  out.path = v.get<std::string>();
  // An empty path means no template and skips the check, as does a context without templateExists.
  if (!out.path.empty() && ctx.templateExists && !ctx.templateExists(out.path))
    throw FieldError("no template at '" + PrintableText(out.path) + "'");
}

}  // namespace ink
