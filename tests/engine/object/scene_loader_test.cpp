/*
 * Checks the way from JSON files in a temporary asset folder to live objects in a World. One half
 * feeds in faulty files and expects a LoadError that names the file, with no objects left over;
 * the other loads good files and examines references, overrides, positions and field values.
 * Parsed files are cached between loads, so a test that rewrites a file under the same name clears
 * the cache before loading it again.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/object/assets.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "engine/object/recorder.h"
#include "engine/object/scene_files.h"
#include "support/temp_dir.h"

namespace ink {
namespace {

using test::Recorder;

using test::SceneFiles;

TEST_F(SceneFiles, BrokenFilesNameTheFileAndTheObject) {
  struct Case {
    const char* objects;
    const char* fragment;
  };
  // Each entry has a single fault, so the fragment can be tied to it. Objects are named by their
  // path from the top, as in 'A/B' for a child B of A, and an id may be used only once in a file.
  const Case cases[] = {
      {R"([{"name": "A", "components": [{"type": "Nope"}]}])", "object 'A': unknown component type 'Nope'"},
      {R"([{"name": "A", "components": [{"type": "Recorder", "speed": 1}]}])", "component 'Recorder': unknown field 'speed'"},
      {R"([{"name": "A", "components": [{"type": "Recorder", "label": 3}]}])", "field 'label': expected a text"},
      {R"([{"name": "A", "children": [{"name": "B", "components": [{"type": "Recorder", "peer": "#ghost"}]}]}])",
       "object 'A/B': component 'Recorder': reference '#ghost' names no object"},
      {R"([{"name": "A", "layer": "Nowhere"}])", "object 'A': unknown layer"},
      {R"([{"name": "A", "colour": 1}])", "object 'A': unknown member 'colour'"},
      {R"([{"template": "Prefabs/missing"}])", "Prefabs/missing"},
      {R"([{"id": "x"}, {"id": "x"}])", "id 'x' is used twice"},
  };
  for (const auto& c : cases) {
    Scene("Bad", c.objects);
    // All cases share the name "Bad", so without this a case could be answered from the one before
    // it.
    Assets::ClearCache();
    World w;
    try {
      SceneLoader::LoadScene(w, "Bad");
      ADD_FAILURE() << "loaded: " << c.objects;
    } catch (const LoadError& e) {
      std::string what = e.what();
      // Only the end of the path is compared, as the folder in front of it belongs to the test
      // run.
      EXPECT_NE(what.find("Scenes/Bad.json"), std::string::npos) << what;
      EXPECT_NE(what.find(c.fragment), std::string::npos) << what;
    }
    EXPECT_EQ(w.ObjectCount(), 0u) << "a failed load leaves nothing behind: " << c.objects;
  }
}

TEST_F(SceneFiles, NotJsonAndNewerVersionsAreRefused) {
  dir_.Write("Scenes/Garbage.json", "{ not json");
  dir_.Write("Scenes/Future.json", R"({"version": 99, "objects": []})");
  World w;
  // One name for each way to fail before any object is read: text that does not parse, a version
  // too new, and a file that was never written.
  for (const char* name : {"Garbage", "Future", "Absent"}) {
    try {
      SceneLoader::LoadScene(w, name);
      ADD_FAILURE() << name;
    } catch (const LoadError& e) {
      EXPECT_NE(std::string(e.what()).find(std::string("Scenes/") + name + ".json"), std::string::npos) << e.what();
    }
  }
  // With this loader installed in the world, a bad file makes LoadSceneNow return false where
  // SceneLoader::LoadScene throws.
  w.SetSceneLoader(SceneLoader::LoadSceneLogged);
  EXPECT_FALSE(w.LoadSceneNow("Garbage"));
}

TEST_F(SceneFiles, ReferencesTemplatesAndOverridesResolve) {
  dir_.Write("Prefabs/soldier.json", R"({"version": 1, "object": {"name": "Soldier",
      "components": [{"type": "Recorder", "label": "plain", "peer": "#gun"}],
      "children": [{"id": "gun", "name": "Gun", "position": [0.5, 1], "components": [{"type": "Recorder"}]}]}})");
  // The first object refers to the second, which comes later in the file, so references can be
  // resolved only once the objects they name are known.
  Scene("Good", R"([
      {"id": "lead", "name": "Lead", "position": [2, 0], "components": [{"type": "Recorder", "peer": "#second"}]},
      {"id": "second", "template": "Prefabs/soldier", "name": "Second", "position": [5, 0],
       "override": {"Recorder": {"label": "changed"}}}])");
  World w;
  SceneLoader::LoadScene(w, "Good");
  GameObject* lead = w.FindByName("Lead");
  GameObject* second = w.FindByName("Second");
  ASSERT_TRUE(lead && second);
  auto* leadRec = lead->GetComponent<Recorder>();
  auto* secondRec = second->GetComponent<Recorder>();
  // The reference names an object, but the field is typed, so it yields that object's Recorder.
  EXPECT_EQ(leadRec->peer.Get(), secondRec);
  // The override replaces the label alone; the peer checked next still comes from the template.
  EXPECT_EQ(secondRec->label, "changed");
  EXPECT_EQ(secondRec->peer.Get(), second->Find("Gun")->GetComponent<Recorder>()) << "template ids are its own";
  // The instance's position replaces the template root's, and the gun keeps its offset: 5 + 0.5 =
  // 5.5.
  EXPECT_FLOAT_EQ(second->Find("Gun")->GetTransform().Position().x, 5.5f);

  GameObject* made = SceneLoader::Instantiate(w, "Prefabs/soldier", nullptr, Vec3{-3, 0, 0});
  EXPECT_FLOAT_EQ(made->GetTransform().Position().x, -3);
  // The free function answers a missing template with null, unlike SceneLoader::Instantiate, which
  // throws.
  EXPECT_EQ(Instantiate("Prefabs/none"), nullptr);
}

TEST_F(SceneFiles, InstancesReadTheirTemplateOnceCompiledAndAgainWhenTheFileIsReadAnew) {
  dir_.Write("Prefabs/shot.json", R"({"version": 1, "object": {"name": "Shot",
      "components": [{"type": "Recorder", "label": "first", "weight": 2}]}})");
  // Starts from an empty cache, so that the first instance reads the file just written.
  Assets::ClearCache();
  World w;
  for (int i = 0; i < 3; ++i) {
    GameObject* made = SceneLoader::Instantiate(w, "Prefabs/shot");
    auto* r = made->GetComponent<Recorder>();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->label, "first") << "instance " << i;
    EXPECT_FLOAT_EQ(r->weight, 2);
    r->label = "changed by the game";  // an instance's own copy, not the template's
  }
  // The same name with other contents, read anew after the cache is cleared: no stale entries.
  dir_.Write("Prefabs/shot.json", R"({"version": 1, "object": {"name": "Shot",
      "components": [{"type": "Recorder", "label": "second"}]}})");
  Assets::ClearCache();
  auto* r = SceneLoader::Instantiate(w, "Prefabs/shot")->GetComponent<Recorder>();
  // The label was "first" in the old contents and was altered on the live instances, so "second"
  // can come only from the new file.
  EXPECT_EQ(r->label, "second");
  // A broken entry is refused every time, not only the first.
  dir_.Write("Prefabs/shot.json", R"({"version": 1, "object": {"name": "Shot",
      "components": [{"type": "Recorder", "speed": 1}]}})");
  Assets::ClearCache();
  // No cache clearing between the two attempts, so the second one meets whatever the first left
  // behind.
  for (int i = 0; i < 2; ++i) EXPECT_THROW(SceneLoader::Instantiate(w, "Prefabs/shot"), LoadError) << i;
}

}  // namespace
}  // namespace ink
