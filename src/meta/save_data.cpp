/*
 * Turns the save text into a SaveData record and back through one table of Member entries, each
 * pairing a name with a read and a write closure. ParseSaveData first judges the text as a whole
 * (size, blank, syntax, depth, not an object), then hands each known member it finds to its
 * reader. The reader either stores the value and enters the name in `taken`, or adds a problem and
 * leaves the default. SerializeSaveData walks the same table in order.
 */
#include "meta/save_data.h"

#include <cmath>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/format.h"
#include "engine/base/json_text.h"

namespace inkfront {
namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

constexpr double kMaxInt = std::numeric_limits<std::int32_t>::max();

// One member of the file: how it is read (reporting what is wrong) and written. The list below
// is the only place that names the members, so reading and writing cannot drift apart.
struct Member {
  std::string_view name;
  // Adds its name to `out.taken` only when it accepts the value, so a name found there means the
  // field of `data` came from the text.
  std::function<void(const Json& value, SaveData& data, SaveParse& out)> read;
  std::function<void(const SaveData& data, OrderedJson& file)> write;
};

std::string Shown(const Json& value) {
  std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
  constexpr std::size_t kLongest = 40;
  if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
  return text;
}

// Keeps the first 20 messages; the 21st becomes "... and more" and later ones are dropped. The
// list's size is therefore no count of the faults, though an empty list still means none was
// reported.
void Problem(SaveParse& out, std::string text) {
  constexpr std::size_t kMaxProblems = 20;
  if (out.problems.size() < kMaxProblems) {
    out.problems.push_back(std::move(text));
  } else if (out.problems.size() == kMaxProblems) {
    out.problems.push_back("... and more");
  }
}

// "\"Money\"" or "\"Weapons\"[3]".
std::string Place(std::string_view member, std::optional<std::size_t> index = std::nullopt) {
  std::string place = "\"" + std::string(member) + "\"";
  if (index) place += "[" + std::to_string(*index) + "]";
  return place;
}

// A whole number in [lowest, highest], or the reason it is not one.
std::optional<std::int32_t> ReadCount(const Json& v, double lowest, double highest, const std::string& place,
                                      SaveParse& out) {
  // The kind is tested first because get<double> throws on a text or a list, and the readers run
  // outside the try in ParseSaveData. 5.0 counts as whole, 5.5 does not.
  if (!v.is_number() || std::floor(v.get<double>()) != v.get<double>()) {
    Problem(out, place + " is " + Shown(v) + ", not a whole number");
    return std::nullopt;
  }
  const double value = v.get<double>();
  if (value < lowest) {
    Problem(out, place + " is " + Shown(v) + ", below " + ink::FormatDouble(lowest));
    return std::nullopt;
  }
  if (value > highest) {
    Problem(out, place + " is " + Shown(v) + ", above " + ink::FormatDouble(highest));
    return std::nullopt;
  }
  // The range checks must come before this cast: converting a double outside the int32 range, such
  // as 3000000000, is undefined behaviour. Callers must therefore pass bounds that fit in an
  // int32.
  return static_cast<std::int32_t>(value);
}

std::optional<bool> ReadFlag(const Json& v, const std::string& place, SaveParse& out) {
  if (v.is_boolean()) return v.get<bool>();
  Problem(out, place + " is " + Shown(v) + ", not true or false");
  return std::nullopt;
}

// An optional text. JSON null is a valid stored value meaning that nothing is set, and it counts
// as taken, unlike a member that is absent.
Member Text(std::string_view name, std::optional<std::string> SaveData::*field) {
  return {name,
          [name, field](const Json& v, SaveData& d, SaveParse& out) {
            if (v.is_null()) {
              (d.*field).reset();
            } else if (v.is_string()) {
              d.*field = v.get<std::string>();
            } else {
              Problem(out, Place(name) + " is " + Shown(v) + ", not a text");
              return;
            }
            out.taken.emplace(name);
          },
          [name, field](const SaveData& d, OrderedJson& f) {
            f[std::string(name)] = d.*field ? OrderedJson(*(d.*field)) : OrderedJson();
          }};
}

// A number or flag: taken when `readValue` accepts it.
template <class T, class ReadValue>
Member Scalar(std::string_view name, T SaveData::*field, ReadValue readValue) {
  return {name,
          [name, field, readValue](const Json& v, SaveData& d, SaveParse& out) {
            // Tests whether the optional holds a value, not the value itself, so a stored false or
            // 0 is taken.
            if (auto x = readValue(v, Place(name), out)) {
              d.*field = *x;
              out.taken.emplace(name);
            }
          },
          [name, field](const SaveData& d, OrderedJson& f) { f[std::string(name)] = d.*field; }};
}

Member Count(std::string_view name, std::int32_t SaveData::*field) {
  return Scalar(name, field, [](const Json& v, const std::string& place, SaveParse& out) {
    return ReadCount(v, 0, kMaxInt, place, out);
  });
}

Member Flag(std::string_view name, bool SaveData::*field) { return Scalar(name, field, ReadFlag); }

// The colour is all or nothing: a colour made of some stored channels and some start channels is
// no colour the player chose.
Member Colour(std::string_view name, SaveColor SaveData::*field) {
  return {name,
          [name, field](const Json& v, SaveData& d, SaveParse& out) {
            if (!v.is_object()) {
              Problem(out, Place(name) + " is " + Shown(v) + ", not a colour {\"r\",\"g\",\"b\",\"a\"}");
              return;
            }
            // Filled on the side and copied to the field only after all four channels pass, so an
            // early return leaves `d` untouched.
            SaveColor colour;
            const std::pair<const char*, float SaveColor::*> channels[] = {
                {"r", &SaveColor::r}, {"g", &SaveColor::g}, {"b", &SaveColor::b}, {"a", &SaveColor::a}};
            for (const auto& [channel, slot] : channels) {
              auto it = v.find(channel);
              const std::string place = Place(name) + "." + channel;
              if (it == v.end()) {
                Problem(out, place + " is missing");
                return;
              }
              if (!it->is_number() || !(it->get<double>() >= 0 && it->get<double>() <= 1)) {
                Problem(out, place + " is " + Shown(*it) + ", not a number from 0 to 1");
                return;
              }
              colour.*slot = it->get<float>();
            }
            d.*field = colour;
            out.taken.emplace(name);
          },
          [name, field](const SaveData& d, OrderedJson& f) {
            const SaveColor& c = d.*field;
            // The shortest text that reads back as the same float: 0.1, not 0.10000000149011612.
            // A channel that is no number at all is written as null, which reads back as damage.
            auto channel = [](float x) { return std::isfinite(x) ? std::stod(ink::FormatFloat(x)) : double(x); };
            // nlohmann turns a list of pairs that each start with a string into an object, so this
            // writes {"r":...} and not nested arrays.
            f[std::string(name)] = {{"r", channel(c.r)}, {"g", channel(c.g)}, {"b", channel(c.b)}, {"a", channel(c.a)}};
          }};
}

// Lists are read element by element: one bad element is skipped, its neighbours still count.
template <class T, class ReadElement>
Member List(std::string_view name, std::vector<T> SaveData::*field, ReadElement readElement) {
  return {name,
          [name, field, readElement](const Json& v, SaveData& d, SaveParse& out) {
            if (!v.is_array()) {
              Problem(out, Place(name) + " is " + Shown(v) + ", not a list");
              return;
            }
            // Every position starts as false or 0 and an unusable one stays so, which keeps later
            // elements at their index. For "Weapons", [true, 3, false] gives {true, false, false},
            // with ("Weapons", 1) in `skipped` to tell the filler from a stored false.
            std::vector<T> values(v.size(), T{});
            for (std::size_t i = 0; i < v.size(); ++i) {
              if (auto x = readElement(v[i], Place(name, i), out)) {
                values[i] = *x;
              } else {
                out.skipped.emplace(std::string(name), i);
              }
            }
            d.*field = std::move(values);
            out.taken.emplace(name);
          },
          [name, field](const SaveData& d, OrderedJson& f) {
            OrderedJson list = OrderedJson::array();
            // Copying into a T turns the proxy that vector<bool> hands out into a plain bool
            // before it reaches the JSON list.
            for (const T x : d.*field) list.push_back(x);
            f[std::string(name)] = std::move(list);
          }};
}

Member Flags(std::string_view name, std::vector<bool> SaveData::*field) {
  return List(name, field, [](const Json& v, const std::string& place, SaveParse& out) { return ReadFlag(v, place, out); });
}

// An element of 101 is reported and skipped; 0 and 100 are accepted.
Member Levels(std::string_view name, std::vector<std::int32_t> SaveData::*field) {
  return List(name, field, [](const Json& v, const std::string& place, SaveParse& out) {
    return ReadCount(v, 0, kMaxUpgradeLevel, place, out);
  });
}

// Built once, on first use. The order of the entries is the order of members in the written file,
// since OrderedJson keeps insertion order. A field of SaveData without an entry here would be
// neither read nor written.
const std::vector<Member>& Members() {
  static const std::vector<Member> members = {
      Text("IdWeaponFirst", &SaveData::IdWeaponFirst),
      Text("IdWeaponSecond", &SaveData::IdWeaponSecond),
      Text("IdGrenade", &SaveData::IdGrenade),
      Text("IdClothHelmet", &SaveData::IdClothHelmet),
      Text("IdClothBackpack", &SaveData::IdClothBackpack),
      Text("IdMed", &SaveData::IdMed),
      Count("CountHealth", &SaveData::CountHealth),
      Count("CountGrenade", &SaveData::CountGrenade),
      Count("LevelDOpenedCount", &SaveData::LevelDOpenedCount),
      Count("LevelMOpenedCount", &SaveData::LevelMOpenedCount),
      Colour("Color", &SaveData::Color),
      Count("Money", &SaveData::Money),
      Count("Exp", &SaveData::Exp),
      Flag("Sound", &SaveData::Sound),
      Flag("Music", &SaveData::Music),
      Flag("CameraShaking", &SaveData::CameraShaking),
      Flag("Blood", &SaveData::Blood),
      Flag("Target", &SaveData::Target),
      Count("KeyCount", &SaveData::KeyCount),
      Levels("UpgradeLevels", &SaveData::UpgradeLevels),
      Flags("Weapons", &SaveData::Weapons),
      Flags("Cloths", &SaveData::Cloths),
      Flags("Grenades", &SaveData::Grenades),
      Flags("Meds", &SaveData::Meds),
  };
  return members;
}

// Thrown by the parser callback to abandon the parse; being no Json::exception, it gets its own
// catch and message.
struct TooDeep {};

// Called once an object is ruled out, so null is what remains after the four tests.
const char* KindOf(const Json& v) {
  if (v.is_array()) return "a list";
  if (v.is_string()) return "a text";
  if (v.is_boolean()) return "true or false";
  if (v.is_number()) return "a number";
  return "null";
}

}  // namespace

SaveParse ParseSaveData(std::string_view text) {
  SaveParse out;
  // Exactly 1048576 bytes still pass; one more is refused before any parsing.
  if (text.size() > kMaxSaveBytes) {
    Problem(out, "it is " + std::to_string(text.size()) + " bytes, more than a save can be (" +
                     std::to_string(kMaxSaveBytes) + ")");
    return out;
  }
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    Problem(out, "it is empty");
    return out;
  }
  Json doc;
  try {
    // The depth check runs as each list or object opens, so deep text is refused before it is
    // built (the parser itself keeps no call stack per level).
    doc = Json::parse(text.begin(), text.end(), [](int depth, Json::parse_event_t event, Json&) {
      // The outermost object opens at depth 0, so with a limit of 16 the depths 0 to 15 pass and
      // the seventeenth nested opening throws.
      if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
          depth >= kMaxSaveDepth)
        throw TooDeep{};
      return true;
    });
  } catch (const TooDeep&) {
    Problem(out, "it nests lists or objects deeper than " + std::to_string(kMaxSaveDepth) + " levels");
    return out;
  } catch (const Json::exception& e) {
    Problem(out, "it is not JSON: " + ink::JsonLibraryMessage(e));
    return out;
  }
  if (!doc.is_object()) {
    Problem(out, std::string("it holds ") + KindOf(doc) + ", not an object");
    return out;
  }
  // Set before the members are read: a faulty member adds a problem but does not make the text
  // unreadable, and {} is readable with nothing taken.
  out.readable = true;
  // Unknown members are passed over: a later version may add some.
  for (const Member& m : Members())
    if (auto it = doc.find(m.name); it != doc.end()) m.read(*it, out.data, out);
  return out;
}

// Writes every member even when unset, an empty optional text as null, so equal records give equal
// text. SaveManager relies on that when it compares with its last written text to skip a write.
std::string SerializeSaveData(const SaveData& data) {
  OrderedJson file = OrderedJson::object();
  for (const Member& m : Members()) m.write(data, file);
  // The default error handler throws on a string that is not valid UTF-8; `replace` writes U+FFFD
  // for the bad bytes instead.
  return file.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

}  // namespace inkfront
