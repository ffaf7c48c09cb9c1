// Asset names come from data: whatever a scene, template, skeleton or effect names, the file read
// stays inside the asset folder, for every kind of asset.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/base/log.h"
#include "engine/object/assets.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_library.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/ui/animation_data.h"
#include "localization/sheet_adapter.h"
#include "support/temp_dir.h"

namespace ink {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes from the source tree, not from Assets::Root(), because the
// fixture has already pointed the root at an empty temporary folder when Kinds() runs. A file that
// cannot be opened gives an empty string, which shows up later as a failed "reads a good name"
// check.
std::string Shipped(const std::string& relative) {
  std::ifstream in(Assets::SourceTree() / relative, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One kind of asset: how a good file of it reads, and the loader that a name from data reaches.
// The loader answers "" when it loaded the file, else the message it gave.
struct Kind {
  // Used in failure messages, and hashed by the test into the file name this kind gets.
  const char* name;
  const char* folder;     // where the kind's names start ("Scenes/" for scenes)
  const char* extension;  // of its files
  std::string contents;
  // Takes the name without its extension, as scenes and templates write it, and relative to the
  // folder above.
  std::function<std::string(const std::string& name)> load;
};

// Turns an exception's message into the return value, so that throwing loaders and logging loaders
// can be checked by the same code. Something thrown that is not a std::exception passes through
// and fails the test.
std::string Caught(const std::function<void()>& body) {
  try {
    body();
    return {};
  } catch (const std::exception& e) {
    return e.what();
  }
}

// What the loaders that log instead of throwing said.
std::string Logged(bool loaded) { return loaded ? std::string() : Log::Lines().empty() ? "?" : Log::Lines().back().text; }

std::vector<Kind> Kinds() {
  const std::string sprite = Shipped("Effects/sprites/sleeve.json");
  return {
      {"template", "", ".json", R"({"version": 1, "object": {"name": "Secret"}})",
       [](const std::string& n) { return Caught([&] { World w; SceneLoader::Instantiate(w, n); }); }},
      {"template named in a scene", "", ".json", R"({"version": 1, "object": {"name": "Secret"}})",
       [](const std::string& n) {
         // Here the name under test is not given to the loader directly but sits inside a scene
         // that is itself good, so a refusal must come from resolving the template the scene asks
         // for.
         return Caught([&] {
           World w;
           const nlohmann::json scene = {{"version", 1}, {"objects", {{{"template", n}}}}};
           std::ofstream(Assets::Root() / "Scenes/Asks.json") << scene.dump();
           // Asks.json is rewritten on each call under the same name; without this an earlier
           // call's scene could be served from the cache.
           Assets::ClearCache();
           SceneLoader::LoadScene(w, "Asks");
         });
       }},
      {"scene", "Scenes/", ".json", R"({"version": 1, "objects": []})",
       [](const std::string& n) { return Caught([&] { World w; SceneLoader::LoadScene(w, n); }); }},
      {"sprite", "", ".json", sprite,
       [](const std::string& n) {
         SpriteLibrary sprites(Assets::Root());
         std::string error;
         return sprites.Get(n, &error) ? std::string() : error;
       }},
      {"particle effect", "", ".json", Shipped("Effects/particles/foot_dust.json"),
       [](const std::string& n) {
         World w;
         RenderSystem render(w);
         // Cleared after the RenderSystem exists and just before the load, so that the last log
         // line Logged() picks up belongs to this load.
         Log::Clear();
         return Logged(render.Effect(n, "test effect") != nullptr);
       }},
      {"sprite of a particle layer", "", ".json", sprite,
       [](const std::string& n) {
         // The effect is valid apart from the sprite name, so when Effect("asks") gives null the
         // cause is that name. A refused sprite has to fail the whole effect, not just drop its
         // layer.
         const nlohmann::json effect = {
             {"version", 1},
             {"layers", {{{"name", "l"}, {"shape", "sprite"}, {"sprite", n}, {"rate", 1}, {"lifetime", 1}, {"speed", 1}, {"size", 1}}}}};
         std::ofstream(Assets::Root() / "asks.json") << effect.dump();
         World w;
         RenderSystem render(w);
         Log::Clear();
         return Logged(render.Effect("asks") != nullptr);
       }},
      {"skeleton attachment", "", ".json", sprite,
       [](const std::string& n) {
         // Parsed from memory, with no file written: the name under test is reached through skin
         // "default", slot "hand", attachment "gun".
         const nlohmann::json skeleton = {{"version", 1},
                                          {"bones", {{{"name", "root"}}}},
                                          {"slots", {{{"name", "hand"}, {"bone", "root"}, {"attachment", "gun"}}}},
                                          {"skins", {{"default", {{"hand", {{"gun", {{"sprite", n}}}}}}}}}};
         return Caught([&] { SkeletonData::Parse(skeleton, "skel.json"); });
       }},
      {"animator controller", "", ".json", Shipped("Animations/ui/pulse.json"),
       [](const std::string& n) { return Caught([&] { LoadAnimatorController(n); }); }},
      {"translation sheet", "", ".csv", "key,English\nhello,Hello\n",
       [](const std::string& n) {
         // Read() takes the sheet and its folder apart, so the name is split at its last slash:
         // "Good/../../outside/x" becomes sheet "x" in folder "Good/../../outside". The names used
         // by the test all contain a slash; one without would be passed whole as both.
         const std::size_t slash = n.rfind('/');
         Log::Clear();
         return Logged(inkfront::SheetAdapter::Read(n.substr(slash + 1), n.substr(0, slash)).has_value());
       }},
  };
}

class AssetPaths : public ::testing::Test {
 protected:
  // The directories must exist before the links are made. The link is placed twice because scene
  // names start in Scenes/ and the other kinds' names start at the root, and "Linked/..." has to
  // reach the outside folder from both.
  void SetUp() override {
    Assets::SetRoot(root_);
    fs::create_directories(root_ / "Scenes");
    fs::create_directories(outside_);
    fs::create_directory_symlink(outside_, root_ / "Linked");
    fs::create_directory_symlink(outside_, root_ / "Scenes/Linked");
  }
  // The root is process-wide state, so it is reset before this test's directory goes and later
  // tests do not read from it.
  void TearDown() override { Assets::SetRoot({}); }

  // Must stay the first member: the two paths below are initialised from it in declaration order.
  // They are siblings, so one step up from the assets leads to "outside".
  test::TempDir dir_;
  const fs::path root_ = dir_.Path() / "assets";
  const fs::path outside_ = dir_.Path() / "outside";
};

TEST_F(AssetPaths, EveryKindReadsInsideTheFolderAndRefusesNamesThatLeaveIt) {
  for (const Kind& kind : Kinds()) {
    // The kinds write into the same outside folder, mostly with the same extension, so each takes
    // its own file name and none overwrites another's contents.
    const std::string file = std::string("secret-") + std::to_string(std::hash<std::string>{}(kind.name));
    // A perfectly loadable file waits outside the folder: if a name got through, the loader would
    // succeed and return "", and the check on the message would fail.
    std::ofstream(outside_ / (file + kind.extension)) << kind.contents;
    fs::create_directories(root_ / kind.folder / "Good");
    std::ofstream(root_ / kind.folder / "Good" / (file + kind.extension)) << kind.contents;
    // Steps needed from where the kind's names start to the parent of the asset folder:
    // "../outside/x" from the root, "../../outside/x" from Scenes/.
    const std::string up = std::string(kind.folder).empty() ? "../" : "../../";

    // Shows that the contents suit the loader; without it the refusals below could be mere parse
    // errors.
    EXPECT_EQ(kind.load("Good/" + file), "") << kind.name << " reads a good name";
    struct Case {
      std::string name;
      std::string reason;
    };
    // The NUL is added as a one-character std::string because a literal would end there. "Linked/"
    // has nothing wrong in its spelling, so it can only be refused by following the link on disk.
    const Case cases[] = {
        {(outside_ / file).string(), "absolute paths are not allowed"},
        {up + "outside/" + file, "'..' is not allowed"},
        {"Good/../" + up + "outside/" + file, "'..' is not allowed"},
        {"Good/" + file + std::string(1, '\0') + "x", "NUL character"},
        {"Good/\x1b[2J" + file, "control character"},
        {"Linked/" + file, "leads outside the asset folder"},
    };
    for (const Case& c : cases) {
      // Keeps a result cached for an earlier name from answering for this one.
      Assets::ClearCache();
      const std::string error = kind.load(c.name);
      // A scene name is put under "Scenes/": an absolute one stays inside and is simply missing.
      const bool staysInside = std::string(kind.folder) == "Scenes/" && c.reason.starts_with("absolute");
      const std::string expected = staysInside ? "file not found" : c.reason;
      EXPECT_NE(error.find(expected), std::string::npos) << kind.name << " given '" << c.name << "': " << error;
      EXPECT_EQ(error.find('\0'), std::string::npos) << kind.name << ": the message shows NUL escaped";
      EXPECT_EQ(error.find('\x1b'), std::string::npos) << kind.name << ": the message shows control characters escaped";
    }
  }
}

TEST(AssetNames, OnlyRelativeNamesWithoutUpwardSegmentsOrControlCharactersPass) {
  for (const char* good : {"Prefabs/Weapon/grenade", "Scenes/Destroyer 1", "a..b/c...", "Sprites/./x", "Ünïcode/名前"})
    EXPECT_EQ(Assets::NameProblem(good), "") << good;
  // Backslashes count as separators here, so Windows-style names are refused on every platform. In
  // the good list "a..b/c..." passes because ".." matters only as a whole segment.
  for (const char* bad : {"", "/etc/passwd", "\\\\server\\share", "..", "a/..", "../a", "a/../b", "a\\..\\b", "a\tb", "a\nb", "a\x7f"})
    EXPECT_NE(Assets::NameProblem(bad), "") << bad;
}

TEST(AssetPathsShipped, ShippedAssetsResolveInsideTheirFolder) {
  // The real folder: the grenade template is where the loader reads it, and a name climbing out
  // of it is refused naming the file that asked.
  const fs::path grenade = Assets::PathOf("Prefabs/Weapon/grenade");
  EXPECT_TRUE(fs::is_regular_file(grenade));
  try {
    // "Prefabs/.." is back at the asset folder and the second ".." leaves it. The last argument is
    // the file that asked, which the message must start with.
    Assets::PathOf("Prefabs/../../CMakeLists", ".txt", "Scenes/Training.json");
    ADD_FAILURE() << "a name leaving the asset folder resolved";
  } catch (const LoadError& e) {
    // rfind with position 0 can match only at the start, so this is a "starts with" test.
    EXPECT_EQ(std::string(e.what()).rfind("Scenes/Training.json: asset 'Prefabs/../../CMakeLists'", 0), 0u) << e.what();
  }
}

}  // namespace
}  // namespace ink
