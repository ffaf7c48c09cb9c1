/*
 * Converts between preference text and a map of values. For reading, the library's SAX parser
 * calls a Reader for each token, and the Reader puts values and problems straight into the result,
 * so those found before a syntax error stay. depth_, skip_ and key_ carry the position from one
 * event to the next, and an event that returns false ends the parse. Writing builds an ordered
 * document and dumps it.
 */
#include "engine/storage/preferences_json.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/json_text.h"

namespace ink {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxProblems = 20;

// Walks the SAX events of {"version": n, "values": {key: int-or-text, ...}}, keeping what is good.
class Reader {
 public:
  explicit Reader(ParsedPreferences& out) : out_(out) {}

  bool null() { return Scalar("null"); }
  bool boolean(bool) { return Scalar("a boolean"); }
  // The library sends integers without a minus sign to number_unsigned and those with one here; -0
  // arrives as 0, which the second branch takes.
  bool number_integer(Json::number_integer_t v) {
    return v < 0 ? Integer(true, v, 0) : Integer(false, 0, static_cast<std::uint64_t>(v));
  }
  bool number_unsigned(Json::number_unsigned_t v) { return Integer(false, 0, v); }
  bool number_float(Json::number_float_t, const Json::string_t&) { return Scalar("a fraction"); }
  bool string(Json::string_t& v) {
    if (skip_ > 0) return true;
    if (depth_ == 2) {
      out_.values[key_] = std::move(v);
      return true;
    }
    return Scalar("text");
  }
  bool binary(Json::binary_t&) { return Scalar("binary data"); }

  bool start_object(std::size_t) { return Open(true); }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(false); }
  bool end_array() { return Close(); }

  bool key(Json::string_t& k) {
    if (skip_ == 0) key_ = std::move(k);
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    Problem(JsonLibraryMessage(e));
    return false;
  }

  void Finish(bool complete) {
    // An incomplete parse may have stopped before reaching the version, so its absence says
    // nothing then.
    if (complete && !sawVersion_) Problem("no \"version\" member");
  }

 private:
  bool Integer(bool negative, std::int64_t signedValue, std::uint64_t unsignedValue) {
    if (skip_ > 0) return true;
    // Each sign is tested in its own type, as an unsigned value may exceed the signed 64-bit
    // range. 2147483647 fits; 2147483648 does not and is reported instead of stored.
    const bool fits = negative ? signedValue >= std::numeric_limits<int>::min()
                               : unsignedValue <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    // When `fits` is false this can be a wrapped number, so the code below tests `fits` before
    // using it.
    const long long value = negative ? signedValue : static_cast<long long>(unsignedValue);
    if (depth_ == 1 && key_ == "version") {
      sawVersion_ = true;
      if (!fits || value < 1) {
        Problem("\"version\" is not a version number");
      } else if (value > kPreferencesVersion) {
        // Reading goes on and the values are kept, but a problem in the list makes the preference
        // store treat the file as damaged.
        Problem("\"version\" " + std::to_string(value) + " is newer than this game reads (" +
                std::to_string(kPreferencesVersion) + ")");
      }
      return true;
    }
    if (depth_ == 2) {
      if (fits) {
        out_.values[key_] = static_cast<int>(value);
      } else {
        Problem("value \"" + key_ + "\" is an integer beyond 32 bits");
      }
      return true;
    }
    return Scalar("a number");
  }

  // A value whose kind is wrong for where it stands.
  bool Scalar(const char* kind) {
    if (skip_ > 0) return true;
    if (depth_ == 0) {
      Problem(std::string("the file holds ") + kind + ", not an object");
      return false;
    }
    Misplaced(kind);
    return true;
  }

  // Brackets inside a skipped container are counted in skip_, leaving depth_ alone. In {"values":
  // {"a": [[1], 2], "b": 3}} the outer list sets skip_ to 1, the inner one takes it to 2 and back
  // to 1, the 2 is ignored, the last list bracket gives 0, and "b" is stored at depth 2.
  bool Open(bool object) {
    if (skip_ > 0) {
      ++skip_;
      return true;
    }
    if (depth_ == 0) {
      if (!object) {
        Problem("the file holds a list, not an object");
        return false;
      }
      depth_ = 1;
      return true;
    }
    if (depth_ == 1 && key_ == "values" && object) {
      depth_ = 2;
      return true;
    }
    Misplaced(object ? "an object" : "a list");
    skip_ = 1;
    return true;
  }

  bool Close() {
    if (skip_ > 0) {
      --skip_;
    } else {
      --depth_;
    }
    return true;
  }

  void Misplaced(const char* kind) {
    // Tested first, so a preference that is itself named "version" or "values" is reported as a
    // value.
    if (depth_ == 2) {
      Problem("value \"" + key_ + "\" is " + kind + ", not an integer or text");
    } else if (key_ == "version") {
      // The member is there, though of the wrong kind: Finish must not report it missing too.
      sawVersion_ = true;
      Problem(std::string("\"version\" is ") + kind + ", not a number");
    } else if (key_ == "values") {
      Problem(std::string("\"values\" is ") + kind + ", not an object");
    } else {
      Problem("unknown member \"" + key_ + "\"");
    }
  }

  void Problem(std::string text) {
    // The list ends at 21 entries: 20 problems, then one closing line; further ones are dropped.
    if (out_.problems.size() < kMaxProblems) {
      out_.problems.push_back(std::move(text));
    } else if (out_.problems.size() == kMaxProblems) {
      out_.problems.push_back("... and more");
    }
  }

  ParsedPreferences& out_;
  int depth_ = 0;  // 1 inside the top-level object, 2 inside "values"
  int skip_ = 0;   // nesting inside a container being skipped
  std::string key_;
  bool sawVersion_ = false;
};

}  // namespace

ParsedPreferences ParsePreferences(std::string_view text) {
  ParsedPreferences out;
  Reader reader(out);
  const bool complete = Json::sax_parse(text, &reader);
  reader.Finish(complete);
  return out;
}

std::string SerializePreferences(const PreferenceMap& values) {
  nlohmann::ordered_json table = nlohmann::ordered_json::object();
  // The keys are unique already: append to the ordered object's list directly, as its own
  // insertion looks every key up with a linear search (quadratic over a large store).
  auto& members = table.get_ref<nlohmann::ordered_json::object_t&>();
  using MemberList = nlohmann::ordered_json::object_t::Container;
  static_cast<MemberList&>(members).reserve(values.size());
  for (const auto& [key, value] : values) {
    if (const int* number = std::get_if<int>(&value)) {
      static_cast<MemberList&>(members).emplace_back(key, *number);
    } else {
      static_cast<MemberList&>(members).emplace_back(key, std::get<std::string>(value));
    }
  }
  nlohmann::ordered_json file;
  // ordered_json keeps insertion order, so the version leads; sorted keys would put "values"
  // first.
  file["version"] = kPreferencesVersion;
  file["values"] = std::move(table);
  return file.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace ink
