/*
 * Runs coroutines and delayed calls by name on components in a small world and checks when each
 * one resumes, finishes or is cancelled. The coroutines near the top append a line to their host's
 * log at each step, so a test reads order and timing from that log. Time moves only when a test
 * ticks the world, 1/60 s at a time. Frame counts therefore sit a little to either side of a
 * delay, where float rounding cannot decide the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/registry.h"
#include "engine/object/world.h"
#include "engine/routine/routine.h"
#include "engine/routine/routine_runner.h"

namespace ink {
namespace {

class Host : public Component {
 public:
  std::vector<std::string> log;
};

// Logs once on each side of a single wait, so the last log entry tells whether the wait has ended.
Routine Steps(Host* host, float seconds, bool realTime) {
  host->log.push_back("first");
  if (realTime)
    co_await WaitForSecondsRealtime(seconds);
  else
    co_await WaitForSeconds(seconds);
  host->log.push_back("second");
}

// Has no end of its own: once started, it leaves the runner only when something stops it.
Routine EveryFrame(Host* host) {
  for (int i = 0;; ++i) {
    host->log.push_back("frame " + std::to_string(i));
    co_await NextFrame();
  }
}

Routine Child(Host* host) {
  host->log.push_back("child start");
  co_await WaitForSeconds(0.1f);
  host->log.push_back("child end");
}

Routine Parent(Host* host) {
  co_await Child(host);
  host->log.push_back("parent after child");
}

// The predicate reads through the pointer at each check, so a test can change its own variable
// later. That variable must outlive the wait.
Routine UntilFlag(Host* host, const bool* flag) {
  co_await WaitUntil([flag] { return *flag; });
  host->log.push_back("flag seen");
}

struct Fixture {
  World world;
  // Must stay below `world`: members are initialised in declaration order, and this initialiser
  // already uses the world.
  Host* host = world.CreateObject("Host")->AddComponent<Host>();
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Tick(1 / 60.f);
  }
};

TEST(Routine, FirstStepRunsInsideTheStartingCall) {
  Fixture f;
  f.host->StartRoutine("r", Steps(f.host, 0.5f, false));
  EXPECT_EQ(f.host->log, std::vector<std::string>{"first"});
  EXPECT_TRUE(f.host->IsRoutineRunning("r"));
  // 29 ticks make 0.483 s, just short of the 0.5 s wait; the next two bring it to 0.517 s.
  f.Frames(29);
  EXPECT_EQ(f.host->log.size(), 1u);
  f.Frames(2);
  EXPECT_EQ(f.host->log.back(), "second");
  EXPECT_FALSE(f.host->IsRoutineRunning("r"));
}

TEST(Routine, GameTimeWaitsFreezeAtTimeScaleZeroButRealTimeWaitsGoOn) {
  struct Case {
    bool realTime;
    bool resumedWhilePaused;
  };
  for (Case c : {Case{false, false}, Case{true, true}}) {
    Fixture f;
    f.world.GetClock().timeScale = 0;
    f.host->StartRoutine(Steps(f.host, 0.25f, c.realTime));
    // 60 ticks amount to a full second, four times the wait, yet at time scale zero none of it
    // counts as game time.
    f.Frames(60);
    EXPECT_EQ(f.host->log.back() == "second", c.resumedWhilePaused) << "realTime=" << c.realTime;
    f.world.GetClock().timeScale = 1;
    f.Frames(20);
    EXPECT_EQ(f.host->log.back(), "second");
  }
}

TEST(Routine, NextFrameResumesOncePerFrameAndChildRoutinesFinishFirst) {
  Fixture f;
  f.host->StartRoutine(EveryFrame(f.host));
  f.Frames(3);
  // "frame 0" comes from the starting call and the other three from the ticks. The extra
  // parentheses keep the commas in the braces from splitting the macro's arguments.
  EXPECT_EQ(f.host->log, (std::vector<std::string>{"frame 0", "frame 1", "frame 2", "frame 3"}));

  Fixture g;
  g.host->StartRoutine(Parent(g.host));
  EXPECT_EQ(g.host->log, std::vector<std::string>{"child start"});
  g.Frames(10);
  EXPECT_EQ(g.host->log, (std::vector<std::string>{"child start", "child end", "parent after child"}));
}

TEST(Routine, StopsWhenOwnerIsDeactivatedDestroyedOrStopped) {
  struct Case {
    const char* name;
    std::function<void(Fixture&)> stop;
  };
  const Case cases[] = {
      {"deactivate", [](Fixture& f) { f.host->Owner().SetActive(false); }},
      {"deactivate parent",
       [](Fixture& f) {
         GameObject* parent = f.world.CreateObject("Parent");
         // The host's own object is never switched off here; deactivating an ancestor must be
         // enough.
         f.host->Owner().SetParent(parent);
         parent->SetActive(false);
       }},
      {"stop by name", [](Fixture& f) { f.host->StopRoutine("loop"); }},
      {"stop all", [](Fixture& f) { f.host->StopAllRoutines(); }},
  };
  for (const auto& c : cases) {
    Fixture f;
    f.host->StartRoutine("loop", EveryFrame(f.host));
    f.Frames(2);
    c.stop(f);
    // Taken after the stop, so a single further resume would make the log longer.
    std::size_t before = f.host->log.size();
    f.Frames(3);
    EXPECT_EQ(f.host->log.size(), before) << c.name;
    EXPECT_EQ(f.world.Routines().Count(), 0u) << c.name;
  }
  Fixture d;
  d.host->StartRoutine("loop", EveryFrame(d.host));
  d.world.Destroy(&d.host->Owner());
  d.Frames(2);
  // The log belongs to the component being destroyed, so this case asks the world's runner
  // instead.
  EXPECT_EQ(d.world.Routines().Count(), 0u);
}

TEST(Routine, ConditionIsCheckedEachFrame) {
  Fixture f;
  bool flag = false;
  f.host->StartRoutine(UntilFlag(f.host, &flag));
  f.Frames(5);
  EXPECT_TRUE(f.host->log.empty());
  flag = true;
  f.Frames(1);
  EXPECT_EQ(f.host->log, std::vector<std::string>{"flag seen"});
}

// --- delayed calls by name -------------------------------------------------------------------

class Caller : public Component {
 public:
  // Invoke finds methods by these strings, so a method not listed here cannot be called by name.
  static void Describe(TypeBuilder<Caller>& t) { t.Method("Ping", &Caller::Ping).Method("Pong", &Caller::Pong); }
  int pings = 0, pongs = 0;
  void Ping() {
    ++pings;
    CancelInvoke("Pong");
  }
  void Pong() { ++pongs; }
};

TEST(Invoke, CallsByNameAfterTheDelayAndAnswersThePendingQuery) {
  ComponentRegistry::Instance().Register<Caller>("Caller");
  World w;
  auto* c = w.CreateObject("C")->AddComponent<Caller>();
  c->Invoke("Ping", 0.5f);
  EXPECT_TRUE(c->IsInvoking("Ping"));
  EXPECT_FALSE(c->IsInvoking("Pong"));
  for (int i = 0; i < 29; ++i) w.Tick(1 / 60.f);
  EXPECT_EQ(c->pings, 0);
  w.Tick(1 / 60.f);
  w.Tick(1 / 60.f);
  EXPECT_EQ(c->pings, 1);
  EXPECT_FALSE(c->IsInvoking());

  // A call cancels one that falls due in the same frame.
  c->Invoke("Ping", 0.1f);
  c->Invoke("Pong", 0.1f);
  // Ten ticks (0.167 s) outlast both delays. Ping was queued first and cancels Pong as it runs, so
  // pongs stays 0.
  for (int i = 0; i < 10; ++i) w.Tick(1 / 60.f);
  EXPECT_EQ(c->pings, 2);
  EXPECT_EQ(c->pongs, 0);

  c->InvokeRepeating("Pong", 0, 0.1f);
  for (int i = 0; i < 31; ++i) w.Tick(1 / 60.f);
  // Calls due at 0, 0.1, 0.2 s and so on give about five in 31 ticks; the low bound leaves room
  // for rounding. Repetition goes on until cancelled.
  EXPECT_GE(c->pongs, 3);
  c->CancelInvoke();
  EXPECT_FALSE(c->IsInvoking());
  c->Invoke("NoSuchMethod", 0);  // logged, never called
  EXPECT_FALSE(c->IsInvoking());
}

}  // namespace
}  // namespace ink
