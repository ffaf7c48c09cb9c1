#pragma once
// Strict reading of authored render data (vector sprites, particle effects). Every field must be
// known, of the right type and in range: a failure throws DataError whose text says where
// ("shape 3 (circle): 'radius' must be greater than 0, got -1"); the loaders add the file name.
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace ink::render_json {

class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a number must satisfy. Every number must also be finite and within +-1e6.
enum class Check { Any, Positive, NonNegative, Unit /* 0..1 */ };

// Reads one JSON object; `where` names it in messages ("" for the top level of a file).
class ObjectReader {
 public:
  ObjectReader(const nlohmann::json& value, std::string where);

  const std::string& Where() const { return where_; }
  bool Has(const char* key) const { return object_.contains(key); }

  float Number(const char* key, Check check = Check::Any);
  float Number(const char* key, float fallback, Check check);
  int Integer(const char* key, int fallback, int min, int max);
  bool Bool(const char* key, bool fallback);
  std::string String(const char* key);
  Vec2 Point(const char* key);
  Vec2 Point(const char* key, Vec2 fallback);
  Color ColorValue(const char* key);
  // Index into `names` of the string value, or `fallback` when the field is absent.
  std::size_t Choice(const char* key, std::initializer_list<const char*> names, std::optional<std::size_t> fallback);
  const nlohmann::json& Array(const char* key, std::size_t minimumSize = 0);
  // The raw value, marked as read; null when absent.
  const nlohmann::json* Optional(const char* key);
  const nlohmann::json& Required(const char* key);

  // Throws on the first field that no call above asked for.
  void Finish() const;

  [[noreturn]] void Fail(std::string_view key, std::string_view message) const;
  // "where: 'key'" for nested messages.
  std::string Name(std::string_view key) const;

 private:
  const nlohmann::json& object_;
  std::string where_;
  std::vector<std::string> read_;
};

// Value readers for array elements and nested values; `what` names the value in messages.
float ReadNumber(const nlohmann::json& value, const std::string& what, Check check = Check::Any);
Vec2 ReadPoint(const nlohmann::json& value, const std::string& what);
Color ReadColor(const nlohmann::json& value, const std::string& what);

std::string FormatNumber(double value);
std::string TypeName(const nlohmann::json& value);

// Parses JSON text; a syntax error throws DataError with its line and column.
nlohmann::json ParseText(std::string_view text);
// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

}  // namespace ink::render_json
