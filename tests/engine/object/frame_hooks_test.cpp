/*
 * Checks that a world tick calls components in the phases whose hooks they override, in creation
 * order within a phase, and that this holds while components are destroyed and added. The test
 * components note "object.hook" in one shared list, which the fixture empties before each tick and
 * returns after it. Compile-time checks pin down the hook mask worked out for each type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/component_hooks.h"
#include "engine/object/registry.h"
#include "engine/object/world.h"

namespace ink {
namespace {

// Shared by the whole program, so SetUp and each Frame clear it, or calls of an earlier test would
// show up.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

class Noted : public Component {
 protected:
  void Note(const char* hook) { Calls().push_back(Owner().Name() + "." + hook); }
};
class Walker : public Noted {
 public:
  void Update() override { Note("Update"); }
};
class Runner : public Walker {  // Update from its base, LateUpdate of its own
 public:
  void LateUpdate() override { Note("LateUpdate"); }
};
class Stepper : public Noted {
 public:
  void FixedUpdate() override { Note("FixedUpdate"); }
};
class Idler : public Noted {};
class Unlisted : public Noted {  // never registered: listed for every phase
 public:
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
};

// Worked out from the type alone at compile time. An inherited override counts, so Runner has both
// bits, and a type that overrides nothing gets 0.
static_assert(FrameHooksOf<Walker>() == kHookUpdate);
static_assert(FrameHooksOf<Runner>() == (kHookUpdate | kHookLateUpdate));
static_assert(FrameHooksOf<Stepper>() == kHookFixedUpdate);
static_assert(FrameHooksOf<Idler>() == 0);

class FrameHooks : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& registry = ComponentRegistry::Instance();
    registry.Register<Walker>("HookTestWalker");
    registry.Register<Runner>("HookTestRunner");
    registry.Register<Stepper>("HookTestStepper");
    registry.Register<Idler>("HookTestIdler");
    Calls().clear();
  }
  // One frame of exactly one fixed step.
  std::vector<std::string> Frame() {
    Calls().clear();
    world_.Tick(world_.GetClock().fixedDeltaTime);
    // Returned by value, so a later frame does not change a result already taken.
    return Calls();
  }
  GameObject* Make(const std::string& name) { return world_.CreateObject(name); }
  World world_;
};

// Phases come before creation order: b's fixed step is first although a is older. The idle c never
// appears, and the unregistered d is still called in its place.
TEST_F(FrameHooks, EachPhaseCallsTheComponentsThatOverrideItInCreationOrder) {
  Make("a")->AddComponent<Runner>();
  Make("b")->AddComponent<Stepper>();
  Make("c")->AddComponent<Idler>();
  Make("d")->AddComponent<Unlisted>();
  Make("e")->AddComponent<Walker>();
  using V = std::vector<std::string>;
  EXPECT_EQ(Frame(), (V{"b.FixedUpdate", "a.Update", "d.Update", "e.Update", "a.LateUpdate", "d.LateUpdate"}));
}

// Each object carries two components that together cover the three phases, so destroying one
// object takes entries out of all three lists.
TEST_F(FrameHooks, DestroyedComponentsLeaveEveryPhaseAndTheRestKeepTheirOrder) {
  std::vector<GameObject*> o;
  for (const char* name : {"a", "b", "c", "d", "e"}) {
    o.push_back(Make(name));
    o.back()->AddComponent<Runner>();
    o.back()->AddComponent<Stepper>();
  }
  Frame();
  // Destroying the first and then the last checks that each list's places were renumbered after
  // the first removal: a stale place would drop the wrong component or keep a deleted one.
  world_.Destroy(o[0]);
  // The destroy is carried out during this tick, so the pointer kept in o[0] must not be used from
  // here on.
  Frame();
  world_.Destroy(o[4]);
  Frame();
  // Only this component goes; its object stays, which is why c still has its FixedUpdate below but
  // no Update or LateUpdate.
  world_.Destroy(o[2]->GetComponent<Runner>());
  Make("f")->AddComponent<Runner>();
  // Destroys run at the end of a frame, so this one carries out the removal and the next is the
  // one compared.
  Frame();
  using V = std::vector<std::string>;
  EXPECT_EQ(Frame(), (V{"b.FixedUpdate", "c.FixedUpdate", "d.FixedUpdate", "b.Update", "d.Update", "f.Update",
                        "b.LateUpdate", "d.LateUpdate", "f.LateUpdate"}));
}

}  // namespace
}  // namespace ink
