#pragma once
// How one field's value is read from and written to JSON. Specialise FieldCodec for new types; a
// record type gets a codec for free by declaring `static void Describe(ink::FieldList<Self>&)`.
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/enum_traits.h"
#include "engine/base/math.h"
#include "engine/object/assets.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"

namespace ink {

using Json = nlohmann::json;

// A value as messages show it: cut, never the whole of a large value.
inline std::string Shown(const Json& v) { return JsonExcerpt(v); }

// A value in a file that cannot be used; the loader adds the file, object and field to the text.
class FieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a codec may need while reading: references to other objects of the same file are resolved
// after every object of the file exists.
struct LoadContext {
  std::string file;
  std::function<void(const std::string& id, std::function<void(GameObject*)> assign)> deferReference;
  std::function<bool(const std::string& path)> templateExists;
};

template <class T, class Enable = void>
struct FieldCodec;

// --- a list of named fields of a record, used by components and plain records alike ---------
struct FieldInfo {
  std::string name;
  std::function<void(void* self, const Json& value, LoadContext& ctx)> read;
  std::function<Json(const void* self)> write;
};

template <class Self>
class FieldList {
 public:
  explicit FieldList(std::vector<FieldInfo>& out) : out_(out) {}
  // Members of a base class are welcome too.
  template <class F, class Base>
    requires std::is_base_of_v<Base, Self>
  FieldList& Field(std::string name, F Base::*member) {
    out_.push_back(FieldInfo{
        std::move(name),
        [member](void* self, const Json& v, LoadContext& ctx) {
          FieldCodec<F>::Read(v, static_cast<Self*>(self)->*member, ctx);
        },
        [member](const void* self) { return FieldCodec<F>::Write(static_cast<const Self*>(self)->*member); }});
    return *this;
  }

 private:
  std::vector<FieldInfo>& out_;
};

// Reads a JSON object into a record through its field list; unknown members are errors.
void ReadFields(const std::vector<FieldInfo>& fields, void* self, const Json& object, LoadContext& ctx,
                const std::string& what);
Json WriteFields(const std::vector<FieldInfo>& fields, const void* self);

template <class T>
concept DescribedRecord = requires(FieldList<T>& f) { T::Describe(f); };

template <DescribedRecord T>
struct FieldCodec<T> {
  static const std::vector<FieldInfo>& Fields() {
    static const std::vector<FieldInfo> fields = [] {
      std::vector<FieldInfo> out;
      FieldList<T> list(out);
      T::Describe(list);
      return out;
    }();
    return fields;
  }
  static void Read(const Json& v, T& out, LoadContext& ctx) { ReadFields(Fields(), &out, v, ctx, "record"); }
  static Json Write(const T& value) { return WriteFields(Fields(), &value); }
};

// --- scalars ----------------------------------------------------------------------------------
template <>
struct FieldCodec<bool> {
  static void Read(const Json& v, bool& out, LoadContext&) {
    if (!v.is_boolean()) throw FieldError("expected true or false, got " + Shown(v));
    out = v.get<bool>();
  }
  static Json Write(bool v) { return v; }
};

// The whole number `v` holds as a T: an integer, or a whole-valued fraction ("3.0"), within T's
// range. None for anything else; every cast below is checked first, never undefined.
template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
std::optional<T> WholeNumber(const Json& v) {
  using Limits = std::numeric_limits<T>;
  if (v.is_number_unsigned()) {
    const auto n = v.get<std::uint64_t>();
    if (n > static_cast<std::make_unsigned_t<T>>(Limits::max())) return std::nullopt;
    return static_cast<T>(n);
  }
  if (v.is_number_integer()) {
    const auto n = v.get<std::int64_t>();
    if constexpr (std::is_unsigned_v<T>) {
      if (n < 0 || static_cast<std::uint64_t>(n) > Limits::max()) return std::nullopt;
    } else {
      if (n < Limits::min() || n > Limits::max()) return std::nullopt;
    }
    return static_cast<T>(n);
  }
  if (v.is_number_float()) {
    const double d = v.get<double>();
    // max + 1 is a power of two, exact as a double even where max itself is not.
    if (!std::isfinite(d) || std::floor(d) != d || d < static_cast<double>(Limits::min()) ||
        d >= static_cast<double>(Limits::max() / 2 + 1) * 2.0)
      return std::nullopt;
    return static_cast<T>(d);
  }
  return std::nullopt;
}

template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct FieldCodec<T> {
  static void Read(const Json& v, T& out, LoadContext&) {
    if (auto n = WholeNumber<T>(v)) {
      out = *n;
      return;
    }
    if (v.is_number()) {
      const double d = v.get<double>();
      if (std::isfinite(d) && std::floor(d) == d) throw FieldError("number out of range: " + Shown(v));
    }
    throw FieldError("expected a whole number, got " + Shown(v));
  }
  static Json Write(T v) { return v; }
};

template <class T>
  requires std::is_floating_point_v<T>
struct FieldCodec<T> {
  static void Read(const Json& v, T& out, LoadContext&) {
    if (!v.is_number()) throw FieldError("expected a number, got " + Shown(v));
    const double d = v.get<double>();
    if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<T>::max())))
      throw FieldError("number out of range: " + Shown(v));
    out = static_cast<T>(d);
  }
  static Json Write(T v) { return v; }
};

template <>
struct FieldCodec<std::string> {
  static void Read(const Json& v, std::string& out, LoadContext&) {
    if (!v.is_string()) throw FieldError("expected a text, got " + Shown(v));
    out = v.get<std::string>();
  }
  static Json Write(const std::string& v) { return v; }
};

template <NamedEnum E>
struct FieldCodec<E> {
  static void Read(const Json& v, E& out, LoadContext&) {
    if (v.is_string()) {
      if (auto e = EnumFromName<E>(v.get<std::string>())) {
        out = *e;
        return;
      }
      throw FieldError("unknown value " + Shown(v));
    }
    if (v.is_number_integer()) {
      if (auto e = EnumFromInt<E>(v.get<long long>())) {
        out = *e;
        return;
      }
    }
    throw FieldError("unknown value " + Shown(v));
  }
  static Json Write(E v) { return std::string(EnumName(v)); }
};

// --- vectors and colours: [x, y] / [x, y, z] / [r, g, b(, a)] or "#RRGGBB(AA)" ----------------
float ReadNumber(const Json& v);
template <>
struct FieldCodec<Vec2> {
  static void Read(const Json& v, Vec2& out, LoadContext&);
  static Json Write(Vec2 v) { return Json::array({v.x, v.y}); }
};
template <>
struct FieldCodec<Vec3> {
  static void Read(const Json& v, Vec3& out, LoadContext&);
  static Json Write(Vec3 v) { return Json::array({v.x, v.y, v.z}); }
};
template <>
struct FieldCodec<Color> {
  static void Read(const Json& v, Color& out, LoadContext&);
  static Json Write(Color c);
};
Color ParseColor(const Json& v);  // throws FieldError

// --- containers -------------------------------------------------------------------------------
template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(const Json& v, std::vector<T>& out, LoadContext& ctx) {
    if (!v.is_array()) throw FieldError("expected a list, got " + Shown(v));
    out.clear();
    out.resize(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
      try {
        FieldCodec<T>::Read(v[i], out[i], ctx);
      } catch (const FieldError& e) {
        throw FieldError("[" + std::to_string(i) + "]: " + e.what());
      }
    }
  }
  static Json Write(const std::vector<T>& values) {
    Json a = Json::array();
    for (const auto& x : values) a.push_back(FieldCodec<T>::Write(x));
    return a;
  }
};

template <class T>
struct FieldCodec<std::optional<T>> {
  static void Read(const Json& v, std::optional<T>& out, LoadContext& ctx) {
    if (v.is_null()) {
      out.reset();
      return;
    }
    T value{};
    FieldCodec<T>::Read(v, value, ctx);
    out = std::move(value);
  }
  static Json Write(const std::optional<T>& v) { return v ? FieldCodec<T>::Write(*v) : Json(); }
};

// --- references to other objects of the same file: "#id" ---------------------------------------
std::string ReferenceId(const Json& v);  // throws FieldError; "" for null

template <class T>
struct FieldCodec<Ref<T>> {
  static void Read(const Json& v, Ref<T>& out, LoadContext& ctx) {
    std::string id = ReferenceId(v);
    out.Reset();
    if (id.empty()) return;
    Ref<T>* slot = &out;
    ctx.deferReference(id, [slot, id](GameObject* target) {
      if constexpr (std::is_same_v<T, GameObject>) {
        *slot = Ref<T>(target);
      } else {
        T* c = target->template GetComponent<T>();
        if (!c) throw FieldError("object '" + id + "' has no component of the referenced type");
        *slot = Ref<T>(c);
      }
    });
  }
  static Json Write(const Ref<T>& r) {
    if (!r) return Json();
    if constexpr (std::is_same_v<T, GameObject>) return "#" + r->Name();
    else return "#" + r->Owner().Name();
  }
};

// A template named by its asset path ("Prefabs/Weapon/grenade"); checked to exist at load.
struct TemplateRef {
  std::string path;
  bool Empty() const { return path.empty(); }
  bool operator==(const TemplateRef&) const = default;
};
template <>
struct FieldCodec<TemplateRef> {
  static void Read(const Json& v, TemplateRef& out, LoadContext& ctx);
  static Json Write(const TemplateRef& t) { return t.path; }
};

}  // namespace ink
