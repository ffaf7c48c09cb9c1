#pragma once
// Animator: plays the keyframed states of a controller file (see animation_data.h) on its object:
// position, scale and rotation of the UiRect/Transform, colour and opacity of the Image, Text or
// CanvasGroup on the same object. One layer, "Base Layer"; states are named "Base Layer.Show" or
// just "Show". Boolean parameters drive the file's transitions, checked every frame. The animator
// advances by game time (stopped while the time scale is 0) unless unscaledTime is set. A disabled
// animator holds its pose. Playing an unknown state logs an error once per name and changes nothing.
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/object/component.h"
#include "engine/object/registry.h"
#include "engine/ui/animation_data.h"

namespace ink {

class Animator : public Component {
 public:
  static void Describe(TypeBuilder<Animator>& t) {
    t.Field("controller", &Animator::controller).Field("unscaledTime", &Animator::unscaledTime);
  }

  std::string controller;  // asset path, e.g. "Animations/ui/popup"
  bool unscaledTime = false;

  // Plays a state from `normalizedTime` (0..1) of its length. Layer -1 or 0: the only layer.
  void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;

  // The current state's name ("" before one plays) and how far it has run, 0..1 (loops wrap).
  const std::string& CurrentState() const { return current_ ? current_->name : empty_; }
  bool IsInState(std::string_view name) const;
  float NormalizedTime() const;

  // Uses a parsed controller instead of the `controller` file (tests, tools).
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* Controller();

  void Start() override;
  void Update() override;

 private:
  bool EnsureLoaded();
  void Enter(const AnimState& state, float seconds);
  void Apply();
  void ReportOnce(const std::string& message);

  std::shared_ptr<const AnimatorController> data_;
  bool loadFailed_ = false;
  const AnimState* current_ = nullptr;
  float time_ = 0;  // seconds into the current state
  std::map<std::string, bool, std::less<>> bools_;
  std::set<std::string, std::less<>> reported_;
  static inline const std::string empty_;
};

}  // namespace ink
