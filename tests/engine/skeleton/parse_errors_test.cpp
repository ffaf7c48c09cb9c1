// Broken skeleton and animation files: a LoadError naming the file and the place, never a crash.
#include <gtest/gtest.h>

#include <functional>

#include "engine/object/assets.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_test_support.h"
#include "support/temp_dir.h"

namespace ink {
namespace {

using nlohmann::json;

// The smallest skeleton that still parses: two bones, one slot and one circle in the default skin.
// The cases below reach into it by index, such as bones[1] for "arm", so a change of order here
// changes what they break.
json Base() {
  return {{"version", 1},
          {"bones", {{{"name", "root"}}, {{"name", "arm"}, {"parent", "root"}, {"length", 1}}}},
          {"slots", {{{"name", "arm"}, {"bone", "arm"}, {"attachment", "stick"}}}},
          {"skins", {{"default", {{"arm", {{"stick", {{"shapes", {{{"type", "circle"}, {"color", "#000000"}, {"center", {0, 0}}, {"radius", 0.1}}}}}}}}}}}}};
}

// The second key lies exactly at the duration of 1 s, which is accepted; the "key past the end"
// case moves it to 1.5.
json Wave() {
  return {{"version", 1},
          {"animations", {{"wave", {{"duration", 1}, {"bones", {{"arm", {{"rotate", {{{"time", 0}, {"angle", 0}}, {{"time", 1}, {"angle", 30}}}}}}}}}}}}};
}

// One way to break one of the two files. The other file stays valid, so the error can only come
// from the mutation.
struct BadFile {
  const char* name;
  bool animationFile;                  // the mutation applies to the animation file
  std::function<void(json&)> breakIt;
  const char* message;                 // a fragment the error must contain
};

class BrokenFiles : public ::testing::TestWithParam<BadFile> {};

TEST_P(BrokenFiles, NameTheFileAndThePlace) {
  const BadFile& c = GetParam();
  // Built anew for each case, since breakIt edits the document in place.
  json skeleton = Base(), animations = Wave();
  c.breakIt(c.animationFile ? animations : skeleton);
  try {
    // An animation case must get through Parse with the intact skeleton and fail in AddAnimations;
    // a skeleton case never gets that far.
    auto data = SkeletonData::Parse(skeleton, "Skeletons/broken.json");
    data->AddAnimations(animations, "Skeletons/broken-animations.json");
    FAIL() << "no error for " << c.name;
  } catch (const LoadError& e) {
    const std::string text = e.what();
    // Neither file name contains the other, so an error that blames the wrong file fails here.
    EXPECT_NE(text.find(c.animationFile ? "broken-animations.json: " : "broken.json: "), std::string::npos) << text;
    EXPECT_NE(text.find(c.message), std::string::npos) << text;
  }
}

// The first nine cases break the skeleton, the other seven the animations. Misspelt fields such as
// 'lenght' and 'angel' are deliberate: an unknown field must be an error, not ignored. Indices in
// the messages count from 0, so "bone 1" is the second bone. "keys out of order" gives both keys
// time 0, which shows that equal times are refused as well as falling ones.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenFiles,
    ::testing::Values(
        BadFile{"missing parent", false, [](json& j) { j["bones"][1]["parent"] = "torso"; }, "bone 1 'arm': 'parent' names bone 'torso'"},
        BadFile{"second root", false, [](json& j) { j["bones"][1].erase("parent"); }, "'parent' is missing"},
        BadFile{"slot without bone", false, [](json& j) { j["slots"][0]["bone"] = "leg"; }, "slot 0 'arm': 'bone' names no bone: 'leg'"},
        BadFile{"unknown bone field", false, [](json& j) { j["bones"][1]["lenght"] = 1; }, "bone 1 'arm': unknown field 'lenght'"},
        BadFile{"unknown top field", false, [](json& j) { j["colour"] = "red"; }, "unknown field 'colour'"},
        BadFile{"no default skin", false, [](json& j) { j["skins"] = {{"Weapons/Rifles", json::object()}}; }, "no \"default\" skin"},
        BadFile{"skin of no slot", false, [](json& j) { j["skins"]["default"]["leg"] = json::object(); }, "skin 'default', slot 'leg': names no slot"},
        BadFile{"bad shape", false, [](json& j) { j["skins"]["default"]["arm"]["stick"]["shapes"][0]["radius"] = -1; },
                "attachment 'stick': shape 0 (circle): 'radius'"},
        BadFile{"wrong version", false, [](json& j) { j["version"] = 7; }, "'version' must be 1"},
        BadFile{"key past the end", true, [](json& j) { j["animations"]["wave"]["bones"]["arm"]["rotate"][1]["time"] = 1.5; },
                "animation 'wave', bone 'arm' rotate key 1: 'time' is 1.5, past the animation's length of 1 s"},
        BadFile{"keys out of order", true,
                [](json& j) { j["animations"]["wave"]["bones"]["arm"]["rotate"][1]["time"] = 0; }, "must be later than the previous key"},
        BadFile{"animated missing bone", true, [](json& j) { j["animations"]["wave"]["bones"]["leg"] = j["animations"]["wave"]["bones"]["arm"]; },
                "animation 'wave', bone 'leg': names no bone"},
        BadFile{"unknown key field", true, [](json& j) { j["animations"]["wave"]["bones"]["arm"]["rotate"][0]["angel"] = 3; },
                "rotate key 0: unknown field 'angel'"},
        BadFile{"unknown curve", true, [](json& j) { j["animations"]["wave"]["curve"] = "bouncy"; }, "'curve' must be one of"},
        BadFile{"no duration", true, [](json& j) { j["animations"]["wave"].erase("duration"); }, "animation 'wave': missing field 'duration'"},
        BadFile{"not an object", true, [](json& j) { j["animations"]["wave"] = 3; }, "animation 'wave' must be an object"}),
    [](const ::testing::TestParamInfo<BadFile>& info) {
      // GoogleTest does not accept spaces in a parameter name, so "missing parent" becomes
      // "missing_parent". The names must also stay unique within the suite.
      std::string name = info.param.name;
      for (char& ch : name) if (ch == ' ') ch = '_';
      return name;
    });

TEST(BrokenFiles, UnreadableFilesOnDiskAreLoadErrorsNamingThem) {
  test::TempDir dir;
  // Cut off inside the bones array, so it fails as JSON before any field is looked at.
  dir.Write("Skeletons/garbled.json", "{ \"version\": 1, \"bones\": [");
  json withMissingAnimations = Base();
  // The skeleton itself is valid, but the animation file it refers to does not exist. The error
  // must name that file, "nowhere", and not only the skeleton.
  withMissingAnimations["animations"] = "Skeletons/nowhere";
  dir.Write("Skeletons/orphan.json", withMissingAnimations.dump());
  // The asset root is shared by the whole process, so it is remembered here and put back after the
  // loop.
  const std::filesystem::path previous = Assets::Root();
  Assets::SetRoot(dir.Path());
  for (const char* name : {"garbled", "orphan"}) {
    try {
      SkeletonData::Load(std::string("Skeletons/") + name);
      // Not FAIL, which would return at once and leave the root pointing at the temporary folder.
      ADD_FAILURE() << name << " loaded";
    } catch (const LoadError& e) {
      // One side is made a std::string because comparing two const char* would compare addresses.
      EXPECT_NE(std::string(e.what()).find(name == std::string("garbled") ? "garbled" : "nowhere"), std::string::npos) << e.what();
    }
  }
  Assets::SetRoot(previous);
  // Drops whatever was cached while the root was the temporary folder, so later tests load from
  // the real one.
  Assets::ClearCache();
}

}  // namespace
}  // namespace ink
