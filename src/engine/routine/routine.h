#pragma once
// Routine: a timed routine written as a C++20 coroutine.
//
//   Routine Blink(Ref<Light> light) {
//     while (true) { co_await WaitForSeconds(0.5f); light->Toggle(); }
//   }
//   component.StartRoutine("blink", Blink(this));
//
// The first step runs inside the call that makes the routine (it never suspends at the start).
// Waits: WaitForSeconds (game time: frozen while the time scale is 0), WaitForSecondsRealtime,
// WaitUntil / WaitWhile (a condition checked once per frame), NextFrame(), and co_await of another
// Routine (resumes when that one ends). Every wait lasts at least until the next frame.
//
// Caveats (g++ 12): awaiters have constructors, because aggregate awaiters are destroyed twice;
// a coroutine lambda does not keep its captures alive: pass state as parameters.
#include "engine/base/compat/coroutine.h"
#include <exception>
#include <functional>
#include <utility>

namespace ink {

enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, Condition, Child };

struct RoutineWait {
  WaitKind kind = WaitKind::None;
  float seconds = 0;
  double deadline = 0;
  long long frame = 0;          // the frame in which the wait began
  bool invert = false;          // WaitWhile
  std::function<bool()> condition;
  std::coroutine_handle<> child;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }
  Handle Release() { return std::exchange(handle_, {}); }
  Handle GetHandle() const { return handle_; }
  void Reset() {
    if (handle_) std::exchange(handle_, {}).destroy();
  }

  // co_await another routine: the caller resumes when it has finished.
  bool await_ready() const noexcept { return Done(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> caller) {
    RoutineWait& w = caller.promise().wait;
    w = RoutineWait{};
    w.kind = WaitKind::Child;
    w.child = handle_;  // still owned by this awaited Routine, which lives in the caller's frame
  }
  void await_resume() noexcept {}

 private:
  Handle handle_;
};

namespace routine_detail {
long long CurrentFrame();
double CurrentGameTime();
double CurrentRealTime();

class WaitBase {
 public:
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}

 protected:
  void Arm(Routine::Handle h, RoutineWait w) const {
    w.frame = CurrentFrame();
    if (w.kind == WaitKind::GameSeconds) w.deadline = CurrentGameTime() + w.seconds;
    if (w.kind == WaitKind::RealSeconds) w.deadline = CurrentRealTime() + w.seconds;
    h.promise().wait = std::move(w);
  }
};
}  // namespace routine_detail

namespace routine_detail {
// A wait of a number of seconds on one of the two clocks.
template <WaitKind Kind>
class WaitSeconds : public WaitBase {
 public:
  explicit WaitSeconds(float seconds) : seconds_(seconds) {}
  void await_suspend(Routine::Handle h) const {
    RoutineWait w;
    w.kind = Kind;
    w.seconds = seconds_;
    Arm(h, std::move(w));
  }

 private:
  float seconds_;
};
}  // namespace routine_detail

// Game seconds: frozen while the time scale is 0.
class WaitForSeconds : public routine_detail::WaitSeconds<WaitKind::GameSeconds> {
 public:
  using WaitSeconds::WaitSeconds;
};

// Real seconds: they pass whatever the time scale.
class WaitForSecondsRealtime : public routine_detail::WaitSeconds<WaitKind::RealSeconds> {
 public:
  using WaitSeconds::WaitSeconds;
};

class WaitUntil : public routine_detail::WaitBase {
 public:
  explicit WaitUntil(std::function<bool()> condition, bool invert = false)
      : condition_(std::move(condition)), invert_(invert) {}
  void await_suspend(Routine::Handle h) const {
    RoutineWait w;
    w.kind = WaitKind::Condition;
    w.condition = condition_;
    w.invert = invert_;
    Arm(h, std::move(w));
  }

 private:
  std::function<bool()> condition_;
  bool invert_;
};

class WaitWhile : public WaitUntil {
 public:
  explicit WaitWhile(std::function<bool()> condition) : WaitUntil(std::move(condition), true) {}
};

class NextFrame : public routine_detail::WaitBase {
 public:
  NextFrame() = default;
  void await_suspend(Routine::Handle h) const {
    RoutineWait w;
    w.kind = WaitKind::NextFrame;
    Arm(h, std::move(w));
  }
};

}  // namespace ink
