/*
 * Switches a component on and off, and passes its delayed calls and routines to the world its
 * owner belongs to. SetEnabled runs the awake, enable and disable hooks, using awoken_, running_
 * and started_ to decide which are due. Calls by name need a registered type_, since the method is
 * looked up there, while pending calls and routines are held by the world under this component's
 * pointer.
 */
#include "engine/object/component.h"

#include "engine/base/log.h"
#include "engine/object/game_object.h"
#include "engine/object/registry.h"
#include "engine/object/world.h"
#include "engine/routine/routine_runner.h"
#include "engine/time/invoke_scheduler.h"

namespace ink {

// An event may outlive its listener, so handlers are disconnected here even when OnDisable never
// ran.
Component::~Component() { DropSubscriptions(); }

Transform& Component::GetTransform() const { return owner_->GetTransform(); }

std::string Component::TypeName() const {
  if (type_) return type_->name;
  // The typeid text is implementation-defined, so it suits messages, not lookups.
  return typeid(*this).name();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Off an active object only the flag changes and no hook runs.
  if (!owner_ || !owner_->ActiveInHierarchy() || destroying_) return;
  World& world = owner_->GetWorld();
  if (enabled) {
    if (!awoken_) {
      // Set before Awake runs, so a SetEnabled call made inside Awake cannot awaken it twice.
      awoken_ = true;
      world.ComponentAwoke(this);
      Awake();
    }
    // Set before OnEnable, so disabling the component from that hook still reaches the OnDisable
    // branch.
    running_ = true;
    OnEnable();
    if (!started_) world.ComponentStarting(this);
  } else if (running_) {
    running_ = false;
    OnDisable();
    DropSubscriptions();
  }
}

void Component::DropSubscriptions() {
  for (auto& c : subscriptions_) c.Disconnect();
  subscriptions_.clear();
}

bool Component::CallMethod(std::string_view method) {
  if (!type_) return false;
  const auto* fn = type_->FindMethod(method);
  if (!fn) return false;
  (*fn)(*this);
  return true;
}

void Component::Invoke(std::string_view method, float delaySeconds) {
  InvokeRepeating(method, delaySeconds, 0);
}

void Component::InvokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds) {
  if (!type_ || !type_->FindMethod(method)) {
    Log::Error("Invoke: no method '" + std::string(method) + "' on " + TypeName());
    return;
  }
  World& world = owner_->GetWorld();
  // The due time is absolute: at clock time 12 a delay of 0.5 gives 12.5.
  world.Invokes().Schedule(this, std::string(method), world.GetClock().time + delaySeconds, repeatSeconds);
}

bool Component::IsInvoking(std::string_view method) const {
  return owner_ && owner_->GetWorld().Invokes().IsPending(this, method);
}
bool Component::IsInvoking() const { return owner_ && owner_->GetWorld().Invokes().IsPending(this); }
void Component::CancelInvoke(std::string_view method) {
  if (owner_) owner_->GetWorld().Invokes().Cancel(this, method);
}
void Component::CancelInvoke() {
  if (owner_) owner_->GetWorld().Invokes().Cancel(this);
}

void Component::StartRoutine(Routine routine) { StartRoutine(std::string(), std::move(routine)); }

void Component::StartRoutine(std::string name, Routine routine) {
  if (!owner_ || !owner_->ActiveInHierarchy() || destroying_) {
    // A routine cannot run on an inactive object; its first step has run already, as it would have.
    return;
  }
  owner_->GetWorld().Routines().Start(this, std::move(name), std::move(routine));
}

void Component::StopRoutine(std::string_view name) {
  if (owner_) owner_->GetWorld().Routines().Stop(this, name);
}
void Component::StopAllRoutines() {
  if (owner_) owner_->GetWorld().Routines().StopAll(this);
}
bool Component::IsRoutineRunning(std::string_view name) const {
  return owner_ && owner_->GetWorld().Routines().IsRunning(this, name);
}

}  // namespace ink
