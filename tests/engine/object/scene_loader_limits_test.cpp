// Hostile scene files: nesting deep enough to run a recursive loader out of stack, and numbers
// beyond what the field can hold. Each is refused with a short message naming file and object.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/assets.h"
#include "engine/object/scene_files.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "support/temp_dir.h"

namespace ink {
namespace {

// Zero times gives an empty string, which Chain(1) relies on to produce one object without
// children.
std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// `depth` objects named "N", each the only child of the one before.
std::string Chain(int depth) {
  // Depth 2 gives [{"name": "N", "children": [{"name": "N"}]}]: the innermost object has no
  // children member, so depth - 1 openers pair with depth - 1 closers.
  return "[" + Repeat(R"({"name": "N", "children": [)", depth - 1) + R"({"name": "N"})" + Repeat("]}", depth - 1) + "]";
}

// A Recorder whose field `field` holds `value`.
std::string WithField(const std::string& field, const std::string& value) {
  // The value is spliced in as raw JSON, so a text would need its own quotes. That is what lets
  // bare number literals and deep lists reach the loader unchanged.
  return R"([{"name": "A", "components": [{"type": "Recorder", ")" + field + R"(": )" + value + "}]}]";
}

class HostileScenes : public test::SceneFiles {
 protected:
  // The message of the refused load of a scene made of `objects`; "" when it loaded.
  std::string Refusal(const std::string& objects) {
    Scene("Hostile", objects);
    // Every call rewrites the same scene name, so the cache is cleared to have the new contents
    // read instead of the previous case's.
    Assets::ClearCache();
    World w;
    try {
      SceneLoader::LoadScene(w, "Hostile");
    } catch (const LoadError& e) {
      // The world is new for this call, so zero objects means that whatever the load had created
      // is gone again.
      EXPECT_EQ(w.ObjectCount(), 0u) << "a failed load leaves nothing behind";
      return e.what();
    }
    return {};
  }
};

TEST_F(HostileScenes, NestingBeyondTheLimitsIsRefusedBeforeAnythingRecursesOnIt) {
  dir_.Write("Prefabs/box.json", R"({"version": 1, "object": {"name": "Box", "components": [{"type": "Recorder"}]}})");
  struct Case {
    const char* what;
    std::string objects;
    std::string fragment;
  };
  // Separate limits apply. An object n deep sits at JSON level 2n + 1, counting the file's outer
  // object and the objects list: 6,000 objects reach level 12,001 and hit the general limit of
  // 200, while 65 reach only 131 and are caught by the object limit of 64. Likewise the 33-deep
  // list ends at level 38, so only the field's own limit of 32 refuses it.
  const Case cases[] = {
      {"6,000 nested children", Chain(6000), "nested deeper than 200 levels at /objects/0/children/0/children/0/.../children/0"},
      {"65 nested children", Chain(65), "object '" + Repeat("N/", 63) + "N': objects nest more than 64 deep"},
      {"a 100,000-deep list as a field value", WithField("label", Repeat("[", 100000) + Repeat("]", 100000)),
       "nested deeper than 200 levels at /objects/0/components/0/label/0/.../0/0/0/0"},
      {"a 33-deep list as a field value", WithField("label", Repeat("[", 33) + Repeat("]", 33)),
       "object 'A': component 'Recorder': field 'label' nests more than 32 levels deep"},
      {"a 33-deep override", R"([{"template": "Prefabs/box", "override": {"Recorder": {"label": )" + Repeat("{\"a\": ", 33) +
       "1" + Repeat("}", 33) + "}}}]",
       "object 'Prefabs/box': component 'Recorder': field 'label' nests more than 32 levels deep"},
  };
  for (const Case& c : cases) {
    const std::string error = Refusal(c.objects);
    // Searching backwards from position 0 can match only at the start, so this requires the
    // message to open with the file's full path.
    EXPECT_EQ(error.rfind((dir_.Path() / "Scenes/Hostile.json").string() + ": ", 0), 0u) << c.what << ": " << error;
    EXPECT_NE(error.find(c.fragment), std::string::npos) << c.what << ": " << error.substr(0, 400);
    // The inputs run to 200,000 characters, so a message that quoted its value would break this
    // bound. The path of the temporary folder counts towards it too.
    EXPECT_LT(error.size(), 600u) << c.what << ": the message quotes no whole value";
  }
  // Up to the limits everything loads.
  EXPECT_EQ(Refusal(Chain(64)), "");
  // A null is an accepted value for a reference field.
  EXPECT_EQ(Refusal(WithField("peer", "null")), "");
}

TEST_F(HostileScenes, NumbersBeyondTheFieldsRangeAreRefused) {
  struct Case {
    std::string objects;
    std::string fragment;
  };
  // A 32-bit int ends at 2147483647 and -2147483648, so -2147483649 is the first value too low.
  // 18446744073709551615 is the largest unsigned 64-bit integer and would become -1 if merely cut
  // to 32 bits. 1e39 fits a double but not a float, whereas 1e999 fits neither and is already
  // refused as JSON. 2.5 is in range but not whole, hence its different message.
  const Case cases[] = {
      {WithField("hits", "1e10"), "field 'hits': number out of range: 10000000000.0"},
      {WithField("hits", "-2147483649"), "field 'hits': number out of range"},
      {WithField("hits", "99999999999999999999"), "field 'hits': number out of range"},  // beyond 64 bits: a double
      {WithField("hits", "18446744073709551615"), "field 'hits': number out of range"},
      {WithField("hits", "-1e300"), "field 'hits': number out of range"},
      {WithField("hits", "2.5"), "field 'hits': expected a whole number, got 2.5"},
      {WithField("weight", "1e39"), "field 'weight': number out of range"},
      {WithField("weight", "-1e300"), "field 'weight': number out of range"},
      {R"([{"name": "A", "position": [1e300, 0]}])", "object 'A': number out of range"},
      {R"([{"name": "A", "layer": 4294967297}])", "object 'A': unknown layer 4294967297"},
      {WithField("hits", "1e999"), "not valid JSON: number overflow parsing '1e999'"},
  };
  for (const Case& c : cases) {
    const std::string error = Refusal(c.objects);
    EXPECT_EQ(error.rfind((dir_.Path() / "Scenes/Hostile.json").string() + ": ", 0), 0u) << c.objects << ": " << error;
    EXPECT_NE(error.find(c.fragment), std::string::npos) << c.objects << ": " << error;
  }
  // The edges themselves, and whole-valued fractions, still load.
  for (const char* fine : {"2147483647", "-2147483648", "3.0", "-0.0", "2147483647.0"})
    EXPECT_EQ(Refusal(WithField("hits", fine)), "") << fine;
  // Just inside the largest float, about 3.4028e38.
  EXPECT_EQ(Refusal(WithField("weight", "3.4e38")), "");
}

// 4294967297 read as a 32-bit integer is 1.
TEST_F(HostileScenes, AVersionThatWouldWrapToOneIsNewer) {
  // The objects list is valid and empty, which leaves the version as the only reason to refuse the
  // file.
  dir_.Write("Scenes/Wrapped.json", R"({"version": 4294967297, "objects": []})");
  World w;
  try {
    SceneLoader::LoadScene(w, "Wrapped");
    ADD_FAILURE() << "loaded";
  } catch (const LoadError& e) {
    EXPECT_NE(std::string(e.what()).find("is newer than this game reads"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace ink
