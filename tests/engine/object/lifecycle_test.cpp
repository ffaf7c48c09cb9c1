/*
 * Follows objects through a World: waking, starting, enabling, delayed and immediate destruction,
 * parenting, searches and scene changes. Recorder components write "object.hook" lines to a shared
 * Journal, and the tests compare that journal or ask the world directly after a number of ticks.
 * The fixture supplies a scene and a prefab in a temporary asset folder. Two small world systems
 * at the end check that the set of systems can grow during a fixed step.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/base/log.h"
#include "engine/object/assets.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "engine/object/recorder.h"
#include "support/temp_dir.h"

namespace ink {
namespace {

using test::Journal;
using test::Recorder;
using Lines = std::vector<std::string>;

// Instantiates a recorder from inside another component's Update.
class Spawner : public Component {
 public:
  std::function<void()> onUpdate;
  void Update() override {
    // The exchange empties the member before the callback runs, so it fires once however many
    // frames follow, and the callable being run is no longer the one stored in the component.
    if (onUpdate) std::exchange(onUpdate, nullptr)();
  }
};

class Lifecycle : public ::testing::Test {
 protected:
  // The type has to be registered before any load, since the files written below name it as
  // "Recorder".
  void SetUp() override {
    Recorder::RegisterType();
    // C is stored inactive, so a load of this scene wakes A and B but not C.
    assets_.Write("Scenes/Two.json", R"({"version": 1, "objects": [
      {"name": "A", "components": [{"type": "Recorder"}],
       "children": [{"name": "B", "components": [{"type": "Recorder"}]}]},
      {"name": "C", "active": false, "components": [{"type": "Recorder"}]}]})");
    assets_.Write("Prefabs/pair.json", R"({"version": 1, "object":
      {"name": "P", "components": [{"type": "Recorder"}],
       "children": [{"name": "Q", "components": [{"type": "Recorder"}]}]}})");
    Assets::SetRoot(assets_.Path());
    Journal().clear();
  }
  // The root is static and would outlast the test; it is reset here, before the temporary folder
  // member is destroyed.
  void TearDown() override { Assets::SetRoot({}); }
  test::TempDir assets_;
};

struct Case {
  const char* name;
  std::function<void(World&)> act;
  Lines expected;
};

// Each case gets an empty journal and a world of its own, so the lines compared come from its act
// alone.
TEST_F(Lifecycle, HooksRunInOrderForEachWayOfCreating) {
  const Case cases[] = {
      {"scene load wakes everything before anything starts",
       [](World& w) {
         // Waking goes parent first, with Awake and OnEnable paired for each object. Both Start
         // calls come after all of that.
         SceneLoader::LoadScene(w, "Two");
         w.Tick(1 / 60.f);
       },
       {"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start"}},
      {"instantiate inside Update starts on the next frame",
       [](World& w) {
         auto* s = w.CreateObject("S")->AddComponent<Spawner>();
         s->onUpdate = [&w] {
           // The markers show that P and Q wake inside Instantiate, between "spawn" and "spawned",
           // while their Start calls come after "frame", in the second tick.
           Journal().push_back("spawn");
           SceneLoader::Instantiate(w, "Prefabs/pair");
           Journal().push_back("spawned");
         };
         w.Tick(1 / 60.f);
         Journal().push_back("frame");
         w.Tick(1 / 60.f);
       },
       {"spawn", "P.Awake", "P.OnEnable", "Q.Awake", "Q.OnEnable", "spawned", "frame", "P.Start", "Q.Start"}},
      {"activating an inactive parent wakes it then",
       [](World& w) {
         SceneLoader::LoadScene(w, "Two");
         w.Tick(1 / 60.f);
         Journal().push_back("activate");
         w.FindByName("A");
         for (auto* o : w.ActiveScene().Roots())
           if (o->Name() == "C") o->SetActive(true);
         w.Tick(1 / 60.f);
       },
       {"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start", "activate", "C.Awake",
        "C.OnEnable", "C.Start"}},
      {"deactivating a parent disables its subtree; destroying runs OnDestroy at frame end",
       [](World& w) {
         SceneLoader::LoadScene(w, "Two");
         w.Tick(1 / 60.f);
         GameObject* a = w.FindByName("A");
         // Disabling is logged at once for A and then B, before "destroy". The Destroy call itself
         // logs nothing until the tick, and as both are already disabled, no second OnDisable
         // follows.
         a->SetActive(false);
         Journal().push_back("destroy");
         w.Destroy(a);
         Journal().push_back("still here");
         w.Tick(1 / 60.f);
       },
       {"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start", "A.OnDisable", "B.OnDisable",
        "destroy", "still here", "A.OnDestroy", "B.OnDestroy"}},
  };
  for (const auto& c : cases) {
    Journal().clear();
    {
      World w;
      c.act(w);
      // Tear-down of the world destroys what is left; keep that out of the expectation.
      Lines got = Journal();
      EXPECT_EQ(got, c.expected) << c.name;
    }
  }
}

// AddComponent wakes the component before it returns. Switching it off and on ahead of the first
// tick adds an OnDisable and an OnEnable, yet Awake is not repeated and Start still comes once.
TEST_F(Lifecycle, ObjectsCreatedInCodeWakeAtOnce) {
  World w;
  GameObject* o = w.CreateObject("X");
  auto* r = o->AddComponent<Recorder>();
  EXPECT_EQ(Journal(), (Lines{"X.Awake", "X.OnEnable"}));
  r->SetEnabled(false);
  r->SetEnabled(true);
  w.Tick(1 / 60.f);
  EXPECT_EQ(Journal(), (Lines{"X.Awake", "X.OnEnable", "X.OnDisable", "X.OnEnable", "X.Start"}));
}

TEST_F(Lifecycle, RefReadsNullOnlyAfterTheFrameRemovesTheObject) {
  World w;
  GameObject* o = w.CreateObject("X");
  Ref<GameObject> ref(o);
  Ref<Recorder> comp(o->AddComponent<Recorder>());
  w.Destroy(o, 0.5f);
  w.Tick(0.25f);
  EXPECT_TRUE(ref);
  // Overtakes the delayed destroy: about 0.27 of its 0.5 seconds will have passed after the next
  // tick, so the removal checked below comes from this call and not from the timer.
  w.Destroy(o);
  EXPECT_TRUE(ref) << "destruction waits for the end of the frame";
  EXPECT_TRUE(o->ActiveInHierarchy());
  w.Tick(1 / 60.f);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(comp);
  EXPECT_EQ(w.ObjectCount(), 0u);
}

TEST_F(Lifecycle, DelayedDestroyWaitsForGameTime) {
  World w;
  Ref<GameObject> ref(w.CreateObject("X"));
  w.Destroy(ref.Get(), 1.0f);
  // With time stopped, 120 ticks of 1/60 would be two seconds on the wall, twice the delay, and
  // must not use up any of it.
  w.GetClock().timeScale = 0;
  for (int i = 0; i < 120; ++i) w.Tick(1 / 60.f);
  EXPECT_TRUE(ref) << "time scale 0 stops the countdown";
  w.GetClock().timeScale = 1;
  // 61 ticks make about 1.017 seconds, one tick more than the delay, so rounding in the sum cannot
  // leave it just short.
  for (int i = 0; i < 61; ++i) w.Tick(1 / 60.f);
  EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, ReparentingKeepsWorldPositionAndFollowsParentActivity) {
  World w;
  GameObject* parent = w.CreateObject("Parent");
  parent->GetTransform().SetPosition({10, 5, 0});
  parent->GetTransform().SetLocalScale({2, 2, 1});
  GameObject* child = w.CreateObject("Child");
  child->GetTransform().SetPosition({12, 5, 0});
  child->AddComponent<Recorder>();
  // Keeping the world x of 12 under a parent at 10 with scale 2 makes the local x (12 - 10) / 2 =
  // 1.
  child->SetParent(parent);
  EXPECT_FLOAT_EQ(child->GetTransform().Position().x, 12);
  EXPECT_FLOAT_EQ(child->GetTransform().LocalPosition().x, 1);
  // The local x of 1 stays and is now scaled by -2, so the world x becomes 10 - 2 = 8.
  parent->GetTransform().SetLocalScale({-2, 2, 1});  // mirrored
  EXPECT_FLOAT_EQ(child->GetTransform().Position().x, 8);
  // The child keeps its own flag and is inactive only through its parent, which is why it comes
  // back as soon as it leaves.
  parent->SetActive(false);
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_EQ(Journal().back(), "Child.OnDisable");
  child->SetParent(nullptr);
  EXPECT_TRUE(child->ActiveInHierarchy()) << "leaving an inactive parent reactivates";
  EXPECT_EQ(parent->ChildCount(), 0);
}

TEST_F(Lifecycle, FindsComponentsByTypeAcrossTheHierarchy) {
  World w;
  GameObject* root = w.CreateObject("Root");
  GameObject* mid = w.CreateObject("Mid", root);
  GameObject* leaf = w.CreateObject("Leaf", mid);
  auto* r = leaf->AddComponent<Recorder>();
  // The search down from Root reaches two levels, and the search up from the leaf begins with the
  // leaf itself. From Mid, going up never meets the recorder below it.
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), r);
  EXPECT_EQ(leaf->GetComponentInParent<Recorder>(), r);
  EXPECT_EQ(mid->GetComponentInParent<Recorder>(), nullptr);
  EXPECT_EQ(root->Find("Mid/Leaf"), leaf);
  EXPECT_EQ(w.FindObjectsOfType<Recorder>().size(), 1u);
  // Only the middle object is switched off; the leaf drops out of the default searches through it
  // and is found again when inactive ones are included.
  mid->SetActive(false);
  EXPECT_EQ(w.FindObjectsOfType<Recorder>().size(), 0u);
  EXPECT_EQ(w.FindObjectsOfType<Recorder>(true).size(), 1u);
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 1u);
}

TEST_F(Lifecycle, PersistentObjectsSurviveSceneLoads) {
  World w;
  w.SetSceneLoader(SceneLoader::LoadSceneLogged);
  // This loads at once, whereas LoadScene further down only asks for a load that the next tick
  // carries out.
  ASSERT_TRUE(w.LoadSceneNow("Two"));
  Ref<GameObject> keeper(w.CreateObject("Keeper"));
  w.DontDestroyOnLoad(keeper.Get());
  Ref<GameObject> a(w.FindByName("A"));
  w.LoadScene("Two");
  EXPECT_TRUE(a) << "a scene load happens at the end of the frame";
  w.Tick(1 / 60.f);
  EXPECT_FALSE(a);
  EXPECT_TRUE(keeper);
  // The old A is gone, as its Ref shows, so this is a new object made by the second load of the
  // same scene.
  EXPECT_NE(w.FindByName("A"), nullptr);
  EXPECT_EQ(w.ActiveSceneName(), "Two");
}

TEST_F(Lifecycle, AScenePendingLoadThatFailsBringsBackTheSceneItReplaced) {
  World w;
  // "Broken" makes an object and then fails, as a scene file with a bad component half-way would.
  w.SetSceneLoader([](World& world, const std::string& name) {
    // The object is made before the result is known, so a failed load leaves something behind that
    // must be cleared away.
    world.CreateObject(name + " object");
    return name != "Broken";
  });
  ASSERT_TRUE(w.LoadSceneNow("Menu"));
  Ref<GameObject> keeper(w.CreateObject("Keeper"));
  w.DontDestroyOnLoad(keeper.Get());
  w.LoadScene("Broken");
  w.Tick(1 / 60.f);
  // After the failure the old scene's name and its object are back, the half-made object is gone,
  // and the persistent one has lived through it all.
  EXPECT_EQ(w.ActiveSceneName(), "Menu");
  EXPECT_NE(w.FindByName("Menu object"), nullptr);
  EXPECT_EQ(w.FindByName("Broken object"), nullptr);
  EXPECT_TRUE(keeper);
  EXPECT_TRUE(Log::Contains("scene 'Broken' could not be loaded; back to 'Menu'", LogLevel::Error));
}

}  // namespace
}  // namespace ink

namespace ink {
namespace {

// A system that brings another into the world from inside its own fixed step, as the first
// sprite made during a physics contact brings the renderer.
struct Late final : WorldSystem {
  // Counts the fixed steps this system took part in, as proof that it really joined.
  int steps = 0;
  void FixedStep(float) override { ++steps; }
};
struct Bringer final : WorldSystem {
  // Not owned, and used in each fixed step, so it must be set before the first tick.
  World* world = nullptr;
  void FixedStep(float) override {
    // Several at once, so the list surely moves.
    if (!world->GetSystem<Late>())
      for (int n = 0; n < 64; ++n) world->AddSystem(std::make_unique<Late>());
  }
};

// The first tick grows the list of systems while it is being stepped through. The test asks for at
// least one step of a new system after the second tick, and leaves open whether it already joined
// within the first.
TEST(WorldSystems, ASystemAddedDuringAFixedStepJoinsWithoutUpsettingThatStep) {
  World world;
  // AddSystem hands back the system it took over, which lets the pointer be filled in before any
  // step runs.
  world.AddSystem(std::make_unique<Bringer>())->world = &world;
  world.Tick(0.05f);
  ASSERT_NE(world.GetSystem<Late>(), nullptr);
  world.Tick(0.05f);
  EXPECT_GE(world.GetSystem<Late>()->steps, 1);
}

}  // namespace
}  // namespace ink
