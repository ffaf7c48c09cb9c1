/*
 * Plays controller states by writing sampled track values onto the owning object. Start, Play and
 * Update all change state through Enter, which sets the state and time and applies the pose at
 * once. Loading is lazy: whichever of Start, Play or Controller runs first triggers it. The
 * current state is a raw pointer into the loaded controller, so the two must change together.
 */
#include "engine/ui/animator.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/object/assets.h"
#include "engine/object/game_object.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"

namespace ink {

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  data_ = std::move(controller);
  loadFailed_ = !data_;
  // The old pointer refers to a state owned by the previous controller, so it must not outlive the
  // swap.
  current_ = nullptr;
  if (data_)
    for (const auto& [name, value] : data_->parameters) bools_.try_emplace(name, value);
}

const AnimatorController* Animator::Controller() { return EnsureLoaded() ? data_.get() : nullptr; }

bool Animator::EnsureLoaded() {
  if (data_) return true;
  // A failed load is remembered, so later calls do not try the file again; SetController with a
  // non-null controller clears this.
  if (loadFailed_) return false;
  if (controller.empty()) {
    loadFailed_ = true;
    ReportOnce("Animator on '" + Owner().Name() + "' has no controller");
    return false;
  }
  try {
    SetController(LoadAnimatorController(controller));
  } catch (const LoadError& e) {
    loadFailed_ = true;
    ReportOnce("Animator on '" + Owner().Name() + "': " + e.what());
  }
  return data_ != nullptr;
}

void Animator::ReportOnce(const std::string& message) {
  if (reported_.insert(message).second) Log::Error(message);
}

void Animator::Start() {
  // A state already entered by Play before Start is kept instead of being replaced by the default.
  if (!current_ && EnsureLoaded())
    if (const AnimState* s = data_->Find(data_->defaultState)) Enter(*s, 0);
}

void Animator::Play(std::string_view name, int layer, float normalizedTime) {
  if (!EnsureLoaded()) return;
  const AnimState* state = layer <= 0 ? data_->Find(name) : nullptr;
  if (!state) {
    ReportOnce("Animator on '" + Owner().Name() + "': no state '" + std::string(name) + "' in layer " +
               std::to_string(layer) + " of " + data_->source);
    return;
  }
  Enter(*state, mathf::Clamp01(normalizedTime) * state->length);
}

void Animator::SetBool(std::string_view name, bool value) {
  if (auto it = bools_.find(name); it != bools_.end()) it->second = value;
  else bools_.emplace(std::string(name), value);
}

bool Animator::GetBool(std::string_view name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

bool Animator::IsInState(std::string_view name) const {
  return current_ && data_ && data_->Find(name) == current_;
}

float Animator::NormalizedTime() const { return current_ ? time_ / current_->length : 0; }

void Animator::Enter(const AnimState& state, float seconds) {
  current_ = &state;
  time_ = seconds;
  Apply();
}

void Animator::Update() {
  if (!current_) return;
  for (const AnimTransition& t : data_->transitions) {
    // The first match in file order wins. Excluding the current state as a destination stops a "*"
    // transition from restarting it every frame while its parameter holds.
    if ((t.from == "*" || t.from == current_->name) && GetBool(t.parameter) == t.value && t.to != current_->name) {
      Enter(*data_->Find(t.to), 0);
      return;
    }
  }
  time_ += unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  // With length 0.3 and time 0.35, a loop continues at about 0.05 while a one-shot holds at 0.3.
  if (time_ > current_->length) time_ = current_->loop ? std::fmod(time_, current_->length) : current_->length;
  Apply();
}

namespace {

// A component of the animated object, looked up the first time a track needs it: this runs every
// frame, and most states only scale or move.
template <class T>
class OnObject {
 public:
  explicit OnObject(const GameObject& o) : object_(o) {}
  T* Get() {
    // The flag is separate from the pointer so that a missing component is also looked up only
    // once.
    if (!looked_) {
      looked_ = true;
      found_ = object_.GetComponent<T>();
    }
    return found_;
  }

 private:
  const GameObject& object_;
  T* found_ = nullptr;
  bool looked_ = false;
};

}  // namespace

void Animator::Apply() {
  GameObject& o = Owner();
  Transform& tr = o.GetTransform();
  OnObject<UiRect> rect(o);
  OnObject<Graphic> graphic(o);
  OnObject<CanvasGroup> group(o);
  for (const AnimTrack& track : current_->tracks) {
    const auto v = track.Sample(time_);
    switch (track.property) {
      case AnimProperty::Position:
        if (UiRect* r = rect.Get()) r->anchoredPosition = {v[0], v[1]};
        else tr.SetLocalPosition({v[0], v[1], tr.LocalPosition().z});
        break;
      case AnimProperty::Scale: tr.SetLocalScale({v[0], v[1], tr.LocalScale().z}); break;
      case AnimProperty::Rotation: {
        Vec3 e = tr.LocalEulerAngles();
        tr.SetLocalEulerAngles({e.x, e.y, v[0]});
        break;
      }
      case AnimProperty::Color:
        if (Graphic* g = graphic.Get()) g->color = {v[0], v[1], v[2], v[3]};
        break;
      case AnimProperty::Opacity:
        if (CanvasGroup* c = group.Get()) c->alpha = v[0];
        else if (Graphic* g = graphic.Get()) g->color.a = v[0];
        break;
    }
  }
}

}  // namespace ink
