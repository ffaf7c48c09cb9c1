#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/component_hooks.h"
#include "engine/object/registry.h"
#include "physics_probe.h"

namespace ink {
namespace {

std::vector<std::string>& Heard() {
  static std::vector<std::string> heard;
  return heard;
}
// What one object's components heard, in order (the two sides of a pair are told in either order).
std::vector<std::string> HeardBy(const std::string& object) {
  std::vector<std::string> out;
  for (const std::string& h : Heard())
    if (h.rfind(object + ".", 0) == 0) out.push_back(h.substr(object.size() + 1));
  return out;
}

class Listener : public Component {
 protected:
  void Note(const char* what) { Heard().push_back(Owner().Name() + "." + (Type() ? TypeName() : "?") + "." + what); }
};
class EnterListener : public Listener {
 public:
  void OnTriggerEnter2D(Collider2D&) override { Note("enter"); }
};
class EnterExitListener : public EnterListener {  // enter from its base, exit of its own
 public:
  void OnTriggerExit2D(Collider2D&) override { Note("exit"); }
};
class Deaf : public Listener {};
// On its first enter, gives its object a listener that must hear the same enter.
class Recruiter : public Listener {
 public:
  void OnTriggerEnter2D(Collider2D&) override {
    Note("enter");
    if (!recruited_) Owner().AddComponent<EnterExitListener>();
    recruited_ = true;
  }

 private:
  bool recruited_ = false;
};
class UnregisteredListener : public Listener {  // its hooks are not known: it gets every message
 public:
  void OnTriggerEnter2D(Collider2D&) override { Note("enter"); }
  void OnTriggerExit2D(Collider2D&) override { Note("exit"); }
};

static_assert(MessageHooksOf<EnterListener>() == kHookTriggerEnter);
static_assert(MessageHooksOf<EnterExitListener>() == (kHookTriggerEnter | kHookTriggerExit));
static_assert(MessageHooksOf<Deaf>() == 0);
static_assert(MessageHooksOf<test::PhysicsProbe>() == kAllMessageHooks);

class MessageHooks : public test::PhysicsTest {
 protected:
  MessageHooks() {
    auto& registry = ComponentRegistry::Instance();
    registry.Register<EnterListener>("EnterListener");
    registry.Register<EnterExitListener>("EnterExitListener");
    registry.Register<Deaf>("Deaf");
    registry.Register<Recruiter>("Recruiter");
    Heard().clear();
  }
  // A trigger zone at the origin and a kinematic body that starts inside it.
  GameObject* Zone() {
    GameObject* zone = Make("zone", {0, 0});
    zone->AddComponent<BoxCollider2D>()->SetTrigger(true);
    return zone;
  }
  GameObject* Mover() {
    GameObject* mover = Make("mover", {0.2f, 0});
    mover->AddComponent<Rigidbody2D>()->SetBodyType(BodyType::Kinematic);
    mover->AddComponent<CircleCollider2D>()->SetTrigger(true);
    return mover;
  }
};

TEST_F(MessageHooks, TriggerMessagesReachEveryHandlerInComponentOrderAndOnlyThem) {
  GameObject* zone = Zone();
  zone->AddComponent<Deaf>();
  zone->AddComponent<EnterExitListener>();
  zone->AddComponent<UnregisteredListener>();
  zone->AddComponent<EnterListener>();
  GameObject* mover = Mover();
  mover->AddComponent<Deaf>();  // an object with no handler at all hears nothing and breaks nothing
  Frames(6);
  mover->GetTransform().SetPosition({10, 0, 0});
  Frames(6);
  using V = std::vector<std::string>;
  EXPECT_EQ(HeardBy("zone"), (V{"EnterExitListener.enter", "?.enter", "EnterListener.enter", "EnterExitListener.exit",
                                "?.exit"}));
  EXPECT_EQ(HeardBy("mover"), V{});
}

TEST_F(MessageHooks, HandlerAddedLaterOrDuringDeliveryHearsWhatComesToItsObject) {
  GameObject* zone = Zone();
  zone->AddComponent<Recruiter>();  // adds an enter/exit listener while the enter is delivered
  GameObject* mover = Mover();      // has no handler until after the enter
  Frames(6);
  mover->AddComponent<EnterExitListener>();
  mover->GetTransform().SetPosition({10, 0, 0});
  Frames(6);
  using V = std::vector<std::string>;
  EXPECT_EQ(HeardBy("zone"), (V{"Recruiter.enter", "EnterExitListener.enter", "EnterExitListener.exit"}));
  EXPECT_EQ(HeardBy("mover"), V{"EnterExitListener.exit"});
}

}  // namespace
}  // namespace ink
