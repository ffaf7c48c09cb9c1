#pragma once
// Component: behaviour attached to a GameObject. The engine calls the hooks below in a fixed order:
//   Awake once when its object first becomes active in the scene (at creation, or later on activation);
//   OnEnable / OnDisable whenever it, or an ancestor's activity, changes whether it runs;
//   Start once, before its first Update; then Update, FixedUpdate (50 Hz), LateUpdate every frame;
//   OnDestroy once, at the end of the frame in which it (or its object) was destroyed.
// Everything created together (a scene load, a template instantiation) is awoken and enabled before
// any of it starts.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/event.h"
#include "engine/object/ref.h"

namespace ink {

class GameObject;
class Transform;
class Collision2D;
class Collider2D;
class Routine;
struct ComponentType;
class TypeCasts;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& Owner() const { return *owner_; }
  GameObject* OwnerPtr() const { return owner_; }
  Transform& GetTransform() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy: the component runs.
  bool IsActiveAndEnabled() const { return running_; }
  bool Started() const { return started_; }

  // The registered type of this component, or null when it was never registered.
  const ComponentType* Type() const { return type_; }
  std::string TypeName() const;

  // Lower orders run earlier in every phase; a camera that must move last uses a high order.
  int ExecutionOrder() const { return executionOrder_; }

  // Delayed calls of this component's own operations by their registered name (ComponentType).
  void Invoke(std::string_view method, float delaySeconds);
  void InvokeRepeating(std::string_view method, float delaySeconds, float repeatSeconds);
  bool IsInvoking(std::string_view method) const;
  bool IsInvoking() const;
  void CancelInvoke(std::string_view method);
  void CancelInvoke();
  // Calls a registered operation now; false when no operation has that name.
  bool CallMethod(std::string_view method);

  // Timed routines owned by this component. The routine's first step has already run inside the
  // call that made it; it stops when this object is deactivated or destroyed.
  void StartRoutine(Routine routine);
  void StartRoutine(std::string name, Routine routine);
  void StopRoutine(std::string_view name);
  void StopAllRoutines();
  bool IsRoutineRunning(std::string_view name) const;

  // Subscribes to an event for as long as this component stays enabled: all such subscriptions are
  // dropped right after OnDisable (and on destruction).
  template <class... Args, class F>
  void Listen(Event<Args...>& event, F&& handler) {
    subscriptions_.push_back(event.Subscribe(std::forward<F>(handler)));
  }
  void DropSubscriptions();

  // Hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnPointerDown() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  // Called when the object's layer changes (colliders refresh their filters).
  virtual void OnLayerChanged() {}

  // Whether its type handles any of the messages in `hooks` (MessageHook bits).
  bool Handles(std::uint8_t hooks) const { return (messageHooks_ & hooks) != 0; }

 protected:
  void SetExecutionOrder(int order) { executionOrder_ = order; }

 private:
  friend class GameObject;
  friend class World;
  friend class ComponentRegistry;
  friend class ComponentIndex;
  template <class T>
  friend T* ComponentAs(Component* c);

  GameObject* owner_ = nullptr;
  const ComponentType* type_ = nullptr;
  TypeCasts* casts_ = nullptr;  // its type's learned casts (component_cast.h), set on attach
  std::vector<Connection> subscriptions_;
  int executionOrder_ = 0;
  std::size_t listSlots_[4] = {};  // its place in each of the world's update lists that hold it
  std::uint64_t indexLists_ = 0;  // the world's component index lists that hold it, one bit each
  std::uint8_t messageHooks_ = 0xff;  // the messages its type handles (component_hooks.h), set on attach
  bool enabled_ = true;
  bool running_ = false;   // enabled_ && owner active in hierarchy, after OnEnable ran
  bool awoken_ = false;
  bool started_ = false;
  bool destroying_ = false;
  bool listed_ = false;    // in the world's update lists
};

}  // namespace ink
