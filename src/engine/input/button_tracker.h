#pragma once
// Held / went-down / went-up state of a set of buttons. Events change the live state at any time;
// Commit() at the frame boundary freezes it for the frame, so every reader in a frame sees the
// same answer, and a tap that went down and up between two frames still shows both edges.
#include <set>

namespace ink {

template <class K>
class ButtonTracker {
 public:
  void Press(K k) {
    if (live_.insert(k).second) pendingDown_.insert(k);
  }
  void Release(K k) {
    if (live_.erase(k)) pendingUp_.insert(k);
  }
  void ReleaseAll() {
    pendingUp_.insert(live_.begin(), live_.end());
    live_.clear();
  }
  void Commit() {
    held_ = live_;
    down_.swap(pendingDown_);
    pendingDown_.clear();
    up_.swap(pendingUp_);
    pendingUp_.clear();
  }

  bool Held(K k) const { return held_.contains(k); }
  bool Down(K k) const { return down_.contains(k); }
  bool Up(K k) const { return up_.contains(k); }
  bool AnyHeld() const { return !held_.empty(); }
  bool AnyLive() const { return !live_.empty(); }

 private:
  std::set<K> live_, pendingDown_, pendingUp_;
  std::set<K> held_, down_, up_;
};

}  // namespace ink
