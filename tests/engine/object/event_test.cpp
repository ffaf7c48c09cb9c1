/*
 * Checks how an Event copes when its handlers change the subscriptions during a call, when it dies
 * before a Connection to it, and when the subscriber is a component that gets disabled or
 * destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/event.h"
#include "engine/object/world.h"

namespace ink {
namespace {

// The first call logs "first 1" and "third 1": the second handler is cut before its turn, and the
// one added meanwhile waits for the next call. By then it is the only one left.
TEST(Event, HandlersRunInOrderAndMayChangeTheListWhileRunning) {
  Event<int> e;
  std::vector<std::string> log;
  // Declared ahead of the handlers because the first one captures it by reference; it is assigned
  // before the event is raised.
  Connection second;
  Connection first = e.Subscribe([&](int v) {
    log.push_back("first " + std::to_string(v));
    second.Disconnect();  // removes a handler that has not run yet
    e.Subscribe([&](int w) { log.push_back("late " + std::to_string(w)); });
  });
  second = e.Subscribe([&](int v) { log.push_back("second " + std::to_string(v)); });
  Connection self;
  self = e.Subscribe([&](int v) {
    log.push_back("third " + std::to_string(v));
    self.Disconnect();  // removes itself
  });
  e(1);
  EXPECT_EQ(log, (std::vector<std::string>{"first 1", "third 1"}));
  log.clear();
  first.Disconnect();
  e(2);
  EXPECT_EQ(log, (std::vector<std::string>{"late 2"}));
  EXPECT_EQ(e.ListenerCount(), 1u);
}

TEST(Event, ConnectionOutlivesTheEvent) {
  Connection c;
  {
    Event<> e;
    c = e.Subscribe([] {});
  }
  c.Disconnect();  // no crash
  EXPECT_FALSE(c.Connected());
}

// A component that listens only while enabled.
class Listener : public Component {
 public:
  // One event shared by all listeners, which outlives the World of the test.
  static Event<int>& Source() {
    static Event<int> e;
    return e;
  }
  int heard = 0;
  void OnEnable() override {
    Listen(Source(), [this](int v) { heard += v; });
  }
};

// Heard ends at 1 + 100 = 101, as the 10 was sent while disabled. A count of 1 shows that enabling
// again left no double subscription.
TEST(Event, ComponentSubscriptionsDropWhenDisabledOrDestroyed) {
  World w;
  auto* l = w.CreateObject("L")->AddComponent<Listener>();
  Listener::Source()(1);
  l->SetEnabled(false);
  Listener::Source()(10);
  l->SetEnabled(true);
  Listener::Source()(100);
  EXPECT_EQ(l->heard, 101);
  EXPECT_EQ(Listener::Source().ListenerCount(), 1u);
  w.Destroy(&l->Owner());
  w.FlushDestroys();
  EXPECT_EQ(Listener::Source().ListenerCount(), 0u);
}

}  // namespace
}  // namespace ink
