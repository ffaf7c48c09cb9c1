// Instances built from a template's compiled plan: each one alike and whole, and a failed one
// leaves nothing behind.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/assets.h"
#include "engine/object/recorder.h"
#include "engine/object/scene_files.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"

namespace ink {
namespace {

using test::Journal;
using test::Recorder;
using test::SceneFiles;

// A component naming another template, as launchers and guns do.
class Launcher : public Component {
 public:
  // Binds the JSON member "shot" to the field, so a template path in a file ends up in shot.path.
  static void Describe(TypeBuilder<Launcher>& t) { t.Field("shot", &Launcher::shot); }
  TemplateRef shot;
};

// What every component sees of an object tree: names, tags, layers, activity, positions,
// components with their fields, peers as paths inside the tree, in child order.
std::string Dump(const GameObject& o, const GameObject& root) {
  // Yields text such as "Gun{Untagged L3 on/live x0.000000 r0.000000 [...] ...}". An object's own
  // switch and its effective state are printed apart, so an active child of an inactive parent
  // reads "on/dark". Scale is not part of the text, so a difference in scale alone would go
  // unnoticed.
  std::string out = o.Name() + "{" + o.Tag() + " L" + std::to_string(o.Layer()) + (o.ActiveSelf() ? " on" : " off") +
                    (o.ActiveInHierarchy() ? "/live" : "/dark") + " x" +
                    std::to_string(o.GetTransform().LocalPosition().x) + " r" +
                    std::to_string(o.GetTransform().LocalEulerAngles().z);
  for (const auto& c : o.Components()) {
    out += " [" + c->TypeName() + (c->Enabled() ? "" : " disabled") + WriteFields(c->Type()->fields, c.get()).dump();
    // The written fields show a peer only as its reference text. Walking from the peer up to the
    // root also shows which object it points at, so an instance whose peer led into another
    // instance's tree would give a different path.
    if (auto* r = dynamic_cast<const Recorder*>(c.get()); r && r->peer) {
      std::string path;
      for (const GameObject* p = &r->peer->Owner(); p && p != &root; p = p->Parent()) path = "/" + p->Name() + path;
      out += " peer " + path;
    }
    out += "]";
  }
  for (const GameObject* child : o.Children()) out += " " + Dump(*child, root);
  return out + "}";
}

TEST_F(SceneFiles, EveryInstanceOfATemplateIsBuiltAlikeWithItsOwnReferencesAndHooks) {
  // The fixture registers only Recorder, so a test whose files name a Launcher has to register it
  // first.
  ComponentRegistry::Instance().Register<Launcher>("Launcher");
  dir_.Write("Prefabs/sight.json", R"({"version": 1, "object": {"name": "Sight", "tag": "Optic",
      "components": [{"type": "Recorder", "label": "sight", "hits": 1}]}})");
  // The children cover separate paths through the loader: one known only by its id, which also
  // serves as its name; a nested template with an override; and an inactive subtree holding an
  // active object.
  dir_.Write("Prefabs/gun.json", R"({"version": 1, "object": {"scale": [2, 1, 1], "name": "Gun", "layer": 3,
      "components": [{"type": "Recorder", "peer": "#muzzle", "label": "gun"}, {"type": "Launcher", "shot": "Prefabs/sight"}],
      "children": [
        {"id": "muzzle", "position": [0.5, 0], "rotation": [0, 0, 30], "components": [{"type": "Recorder", "label": "muzzle"}]},
        {"template": "Prefabs/sight", "name": "Scope", "active": false, "override": {"Recorder": {"hits": 7, "peer": "#muzzle"}}},
        {"name": "Off", "active": false, "children": [{"name": "Deep", "components": [{"type": "Recorder", "label": "deep"}]}]}]}})");
  World w;
  std::string first;
  std::vector<std::string> firstJournal;
  for (int i = 0; i < 3; ++i) {
    // Clearing for each instance keeps earlier hooks out, so the journals can be compared whole.
    Journal().clear();
    GameObject* gun = SceneLoader::Instantiate(w, "Prefabs/gun");
    ASSERT_TRUE(gun);
    // Start hooks are delivered here, which puts them behind the Awake and OnEnable entries of the
    // whole tree.
    w.RunStarts();
    const std::string dump = Dump(*gun, *gun);
    // The first instance is the reference for the later ones; its content is checked after the
    // loop.
    if (i == 0) {
      first = dump;
      firstJournal = Journal();
      continue;
    }
    EXPECT_EQ(dump, first) << "instance " << i;
    EXPECT_EQ(Journal(), firstJournal) << "instance " << i;
  }
  // The plan is read as the file says, and references stay inside their own file.
  EXPECT_NE(first.find("Gun{Untagged L3"), std::string::npos) << first;
  EXPECT_NE(first.find("\"label\":\"gun\",\"peer\":\"#muzzle\",\"weight\":0.0} peer /muzzle]"), std::string::npos) << first;
  // The override turns hits from 1 into 7 and adds a peer, while the label "sight" still comes
  // from the template. "#muzzle" is an id in gun.json, not in sight.json.
  EXPECT_NE(first.find("\"hits\":7,\"label\":\"sight\",\"peer\":\"#muzzle\",\"weight\":0.0} peer /muzzle]"), std::string::npos)
      << "an override refers into the file that wrote it: " << first;
  // The name comes from the entry in gun.json, the tag from the sight template.
  EXPECT_NE(first.find("Scope{Optic L0 off/dark"), std::string::npos) << first;
  EXPECT_NE(first.find("Deep{Untagged L0 on/dark"), std::string::npos) << first;
  // Neither "sight" nor "deep" appears, as both recorders sit under inactive objects and receive
  // no hooks. Each active object gets Awake and OnEnable together, parent before child, and the
  // starts follow in the same order.
  EXPECT_EQ(firstJournal, (std::vector<std::string>{"gun.Awake", "gun.OnEnable", "muzzle.Awake", "muzzle.OnEnable",
                                                    "gun.Start", "muzzle.Start"}));
}

TEST_F(SceneFiles, ATemplateNamedByAFieldIsFoundOnceWrittenAfterAnInstanceWasRefusedForIt) {
  ComponentRegistry::Instance().Register<Launcher>("Launcher");
  dir_.Write("Prefabs/launcher.json", R"({"version": 1, "object": {"name": "Launcher",
      "components": [{"type": "Launcher", "shot": "Prefabs/later"}]}})");
  World w;
  try {
    SceneLoader::Instantiate(w, "Prefabs/launcher");
    ADD_FAILURE() << "a missing template was accepted";
  } catch (const LoadError& e) {
    EXPECT_NE(std::string(e.what()).find("no template at 'Prefabs/later'"), std::string::npos) << e.what();
  }
  // The cache is deliberately left alone between the attempts: the earlier failure to find this
  // template must not be remembered.
  dir_.Write("Prefabs/later.json", R"({"version": 1, "object": {"name": "Later"}})");
  GameObject* made = SceneLoader::Instantiate(w, "Prefabs/launcher");
  ASSERT_TRUE(made);
  EXPECT_EQ(made->GetComponent<Launcher>()->shot.path, "Prefabs/later");
}

TEST_F(SceneFiles, AnInstanceRefusedHalfwayLeavesNoObjectUnderItsParentOrAtTheTop) {
  // The bad value, a text for the integer hits, sits in the second child, behind a sibling that is
  // fine by itself.
  dir_.Write("Prefabs/broken.json", R"({"version": 1, "object": {"name": "Broken",
      "children": [{"name": "Fine", "components": [{"type": "Recorder"}]}, {"name": "Bad", "components": [{"type": "Recorder", "hits": "many"}]}]}})");
  // Wraps the broken template, so that the refusal arises inside a nested instance.
  dir_.Write("Prefabs/holder.json", R"({"version": 1, "object": {"name": "Holder",
      "children": [{"template": "Prefabs/broken"}]}})");
  World w;
  GameObject* parent = w.CreateObject("Hand");
  // The count is 1 here, for the parent alone, and must return to that after every refusal.
  const std::size_t before = w.ObjectCount();
  for (const char* path : {"Prefabs/broken", "Prefabs/holder"}) {
    EXPECT_THROW(SceneLoader::Instantiate(w, path, parent), LoadError) << path;
    // Checked apart from the world's count, as a parent could keep an entry for a child that no
    // longer exists.
    EXPECT_EQ(parent->ChildCount(), 0) << path;
    EXPECT_EQ(w.ObjectCount(), before) << path;
    EXPECT_THROW(SceneLoader::Instantiate(w, path), LoadError) << path;
    EXPECT_EQ(w.ObjectCount(), before) << path;
  }
}

}  // namespace
}  // namespace ink
