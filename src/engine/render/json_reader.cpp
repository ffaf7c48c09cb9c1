/*
 * Checks and converts JSON values for the loaders, throwing DataError at the first value that
 * doesn't fit. ObjectReader's typed getters fetch a field through Optional or Required, which note
 * the key as read, and then convert it, with the free Read functions handling numbers, points and
 * colours. Name builds the label those functions put in front of their messages. Finish compares
 * the object's keys with the noted ones, so it belongs after the last getter.
 */
#include "engine/render/json_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/base/json_text.h"

namespace ink::render_json {
namespace {
// Inclusive at both ends, and tested on the double before it is narrowed to float.
constexpr double kLimit = 1e6;

[[noreturn]] void Throw(const std::string& what, std::string_view message) {
  throw DataError(what + " " + std::string(message));
}

// Returns -1 for anything but a hex digit; ReadColor tests the sign to reject the string.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

// %g keeps six significant digits, so 0.25 prints as "0.25" and 1234567 as "1.23457e+06"; the text
// is meant for messages, not for storing values.
std::string FormatNumber(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", value);
  return buffer;
}

std::string TypeName(const nlohmann::json& value) {
  if (value.is_boolean()) return "a boolean";
  if (value.is_number()) return "a number";
  if (value.is_string()) return "a string";
  if (value.is_array()) return "an array";
  if (value.is_object()) return "an object";
  return "null";
}

float ReadNumber(const nlohmann::json& value, const std::string& what, Check check) {
  if (!value.is_number()) Throw(what, "must be a number, got " + TypeName(value));
  const double v = value.get<double>();
  // Ruling out NaN here lets the range checks below use plain comparisons, which a NaN would slip
  // past.
  if (!std::isfinite(v) || std::fabs(v) > kLimit)
    Throw(what, "must be a number within +-1e6, got " + FormatNumber(v));
  switch (check) {
    case Check::Any: break;
    case Check::Positive:
      if (!(v > 0)) Throw(what, "must be greater than 0, got " + FormatNumber(v));
      break;
    case Check::NonNegative:
      if (v < 0) Throw(what, "must not be negative, got " + FormatNumber(v));
      break;
    case Check::Unit:
      if (v < 0 || v > 1) Throw(what, "must be between 0 and 1, got " + FormatNumber(v));
      break;
  }
  return static_cast<float>(v);
}

Vec2 ReadPoint(const nlohmann::json& value, const std::string& what) {
  if (!value.is_array() || value.size() != 2) Throw(what, "must be a point [x, y], got " + TypeName(value));
  return {ReadNumber(value[0], what + " x"), ReadNumber(value[1], what + " y")};
}

Color ReadColor(const nlohmann::json& value, const std::string& what) {
  if (value.is_string()) {
    // "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
    const std::string& s = value.get_ref<const std::string&>();
    // For an empty string this wraps round to a huge value; the s.empty() test in the condition
    // below keeps it from mattering.
    const std::size_t digits = s.size() - 1;
    if (!s.empty() && s[0] == '#' && (digits == 3 || digits == 4 || digits == 6 || digits == 8)) {
      // Three or four digits mean one per channel, six or eight mean two. "#ff880080" gives 8 / 2
      // = 4 channels with alpha 128 / 255, about 0.5; "#f80" gives 3 and leaves alpha at its
      // initial 1.
      const std::size_t per = digits <= 4 ? 1 : 2;
      float channel[4] = {1, 1, 1, 1};
      bool ok = true;
      for (std::size_t c = 0; c < digits / per && ok; ++c) {
        int v = 0;
        for (std::size_t k = 0; k < per && ok; ++k) {
          const int d = HexDigit(s[1 + c * per + k]);
          ok = d >= 0;
          // A bad digit adds -1 here, but ok is already false, so both loops stop and the channels
          // are dropped in favour of the error.
          v = v * 16 + d;
        }
        // Multiplying by 17 repeats the digit: 0x8 becomes 8 * 16 + 8 = 136 = 0x88, and 0xf
        // becomes the full 255.
        if (per == 1) v *= 17;  // "#f80" is "#ff8800"
        channel[c] = static_cast<float>(v) / 255.0f;
      }
      if (ok) return {channel[0], channel[1], channel[2], channel[3]};
    }
    Throw(what, "must be a colour \"#rgb\", \"#rrggbb\" or \"#rrggbbaa\", got \"" + s + "\"");
  }
  if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
    float channel[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < value.size(); ++i) channel[i] = ReadNumber(value[i], what + " channel " + std::to_string(i), Check::Unit);
    return {channel[0], channel[1], channel[2], channel[3]};
  }
  Throw(what, "must be a colour \"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)] in 0..1, got " + TypeName(value));
}

// Only a reference to the JSON value is kept, so the parsed document must outlive the reader.
ObjectReader::ObjectReader(const nlohmann::json& value, std::string where) : object_(value), where_(std::move(where)) {
  if (!object_.is_object()) throw DataError((where_.empty() ? std::string("the file") : where_) + " must be an object, got " + TypeName(object_));
}

std::string ObjectReader::Name(std::string_view key) const {
  std::string quoted = "'" + std::string(key) + "'";
  return where_.empty() ? quoted : where_ + ": " + quoted;
}

void ObjectReader::Fail(std::string_view key, std::string_view message) const { Throw(Name(key), message); }

// A key is noted once, and only if present. A field holding an explicit null counts as present, so
// the getters with a fallback reject it instead of falling back. The pointer leads into the
// caller's document.
const nlohmann::json* ObjectReader::Optional(const char* key) {
  auto it = object_.find(key);
  if (it == object_.end()) return nullptr;
  if (std::find(read_.begin(), read_.end(), key) == read_.end()) read_.emplace_back(key);
  return &*it;
}

const nlohmann::json& ObjectReader::Required(const char* key) {
  const nlohmann::json* v = Optional(key);
  if (!v) throw DataError((where_.empty() ? std::string() : where_ + ": ") + "missing field '" + key + "'");
  return *v;
}

float ObjectReader::Number(const char* key, Check check) { return ReadNumber(Required(key), Name(key), check); }

float ObjectReader::Number(const char* key, float fallback, Check check) {
  const nlohmann::json* v = Optional(key);
  return v ? ReadNumber(*v, Name(key), check) : fallback;
}

// The bounds are inclusive and apply to the value read, not to the fallback. A number written as
// 3.0 is stored as floating point and is refused, although its value is whole.
int ObjectReader::Integer(const char* key, int fallback, int min, int max) {
  const nlohmann::json* v = Optional(key);
  if (!v) return fallback;
  if (!v->is_number_integer()) Fail(key, "must be a whole number, got " + (v->is_number() ? FormatNumber(v->get<double>()) : TypeName(*v)));
  // Read wider than int so that the range test comes before the narrowing cast.
  const long long n = v->get<long long>();
  if (n < min || n > max) Fail(key, "must be between " + std::to_string(min) + " and " + std::to_string(max) + ", got " + std::to_string(n));
  return static_cast<int>(n);
}

bool ObjectReader::Bool(const char* key, bool fallback) {
  const nlohmann::json* v = Optional(key);
  if (!v) return fallback;
  if (!v->is_boolean()) Fail(key, "must be true or false, got " + TypeName(*v));
  return v->get<bool>();
}

std::string ObjectReader::String(const char* key) {
  const nlohmann::json& v = Required(key);
  if (!v.is_string()) Fail(key, "must be a string, got " + TypeName(v));
  return v.get<std::string>();
}

Vec2 ObjectReader::Point(const char* key) { return ReadPoint(Required(key), Name(key)); }

Vec2 ObjectReader::Point(const char* key, Vec2 fallback) {
  const nlohmann::json* v = Optional(key);
  return v ? ReadPoint(*v, Name(key)) : fallback;
}

Color ObjectReader::ColorValue(const char* key) { return ReadColor(Required(key), Name(key)); }

std::size_t ObjectReader::Choice(const char* key, std::initializer_list<const char*> names, std::optional<std::size_t> fallback) {
  // Without a fallback the field is mandatory and Required throws, so v can be null only when
  // there is a fallback to return.
  const nlohmann::json* v = fallback ? Optional(key) : &Required(key);
  if (!v) return *fallback;
  std::string list;
  for (const char* n : names) list += (list.empty() ? "\"" : ", \"") + std::string(n) + "\"";
  if (!v->is_string()) Fail(key, "must be one of " + list + ", got " + TypeName(*v));
  const std::string& s = v->get_ref<const std::string&>();
  std::size_t i = 0;
  // The result is the position in names, so callers that turn it into an enum depend on the order
  // of the list. The comparison is exact, including case.
  for (const char* n : names) {
    if (s == n) return i;
    ++i;
  }
  Fail(key, "must be one of " + list + ", got \"" + s + "\"");
}

// Checks just the container and its size; the elements are left to the caller, who can pass them
// to the Read functions or to another ObjectReader.
const nlohmann::json& ObjectReader::Array(const char* key, std::size_t minimumSize) {
  const nlohmann::json& v = Required(key);
  if (!v.is_array()) Fail(key, "must be an array, got " + TypeName(v));
  if (v.size() < minimumSize)
    Fail(key, "needs at least " + std::to_string(minimumSize) + (minimumSize == 1 ? " entry" : " entries") + ", got " + std::to_string(v.size()));
  return v;
}

// Covers this object's own keys only: a nested object needs its own reader and its own Finish. A
// field looked at with Has alone still counts as unknown, since Has doesn't note the key.
void ObjectReader::Finish() const {
  for (auto it = object_.begin(); it != object_.end(); ++it)
    if (std::find(read_.begin(), read_.end(), it.key()) == read_.end())
      throw DataError((where_.empty() ? std::string() : where_ + ": ") + "unknown field '" + it.key() + "'");
}

// Turns the library's exceptions into DataError, so callers have one error type to catch for both
// bad syntax and bad fields.
nlohmann::json ParseText(std::string_view text) {
  try {
    return nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {  // syntax, and numbers beyond a double (1e999)
    throw DataError("not valid JSON: " + JsonLibraryMessage(e));
  }
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& path) {
  // Binary mode keeps the bytes as they are, without newline translation on Windows.
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  // An empty file yields an empty string, not nullopt: inserting no characters sets the fail bit
  // on text, which isn't tested.
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(text).str();
}

}  // namespace ink::render_json
