#pragma once
// World: owns every scene object and runs the frame:
//   systems' BeginFrame (input) → Start of new components → fixed steps at 50 Hz of game time
//   (FixedUpdate, then systems' FixedStep: physics and its messages) → Start → Update → due
//   delayed calls and routines → LateUpdate → systems' LateFrame → pending destroys → a pending
//   scene load → systems' Render.
// There is one current world (the last one made); free functions like Destroy() use it.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/component_index.h"
#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/time/clock.h"

namespace ink {

class RoutineRunner;
class InvokeScheduler;

// A service the frame drives: input, physics, rendering.
class WorldSystem {
 public:
  // Each system type gets a small number of its own the first time it is asked for, so finding a
  // world's system is an index, not a search (systems are looked up on every frame path).
  template <class T>
  static std::size_t SlotOf() {
    static const std::size_t slot = NextSlot();
    return slot;
  }

  virtual ~WorldSystem() = default;
  virtual void BeginFrame() {}
  virtual void FixedStep(float /*dt*/) {}
  virtual void LateFrame() {}
  virtual void Render() {}
  // Called before objects of a finished scene are torn down, and when the world closes.
  virtual void SceneUnloading() {}
  // Called once a scene has loaded; `firstOfRun` for the world's first (the run's start-up).
  virtual void SceneLoaded(bool /*firstOfRun*/) {}

 private:
  static std::size_t NextSlot();
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World* Current();

  Clock& GetClock() { return clock_; }
  const Clock& GetClock() const { return clock_; }
  RoutineRunner& Routines() { return *routines_; }
  InvokeScheduler& Invokes() { return *invokes_; }

  // Runs one frame of `realDelta` real seconds.
  void Tick(float realDelta);

  // Objects. A new object joins the active scene (or its parent's scene) and is active at once,
  // unless a batch is open: then it wakes with the rest of the batch when the batch ends.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  void BeginBatch();
  void EndBatch();
  bool InBatch() const { return batchDepth_ > 0; }

  // Destruction happens at the end of the frame (or of the frame in which the delay runs out).
  void Destroy(GameObject* object, float delaySeconds = 0);
  void Destroy(Component* component, float delaySeconds = 0);
  // Applies every destruction that is due now; the frame does this itself at its end.
  void FlushDestroys();
  void DontDestroyOnLoad(GameObject* object);

  // Scenes. LoadScene happens at the end of the frame; the loader turns a name into objects.
  using SceneLoaderFn = std::function<bool(World&, const std::string& name)>;
  void SetSceneLoader(SceneLoaderFn loader) { sceneLoader_ = std::move(loader); }
  void LoadScene(std::string name);
  // Loads now (outside a frame, e.g. at start-up); false when the loader failed.
  bool LoadSceneNow(const std::string& name);
  Scene& ActiveScene() { return *activeScene_; }
  Scene& PersistentScene() { return *persistentScene_; }
  const std::string& ActiveSceneName() const { return activeScene_->Name(); }

  // Finding. Inactive objects are skipped unless asked for. Each searched type has a list in the
  // world's component index, so a search costs the number of components of that type.
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    if (const auto* entries = IndexOf<T>()) {
      std::vector<T*> out;
      for (const ComponentIndex::Entry& e : *entries)
        if (Findable(*e.component, includeInactive)) out.push_back(static_cast<T*>(e.cast));
      return out;
    }
    return WalkObjectsOfType<T>(includeInactive);
  }
  // The same answer from a cast over every component of every object, without the index: what
  // the index must agree with, and the way when the index has no room for another type.
  template <class T>
  std::vector<T*> WalkObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& o : objects_)
      for (const auto& c : o->components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && Findable(*c, includeInactive)) out.push_back(t);
    return out;
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    if (const auto* entries = IndexOf<T>()) {
      for (const ComponentIndex::Entry& e : *entries)
        if (Findable(*e.component, includeInactive)) return static_cast<T*>(e.cast);
      return nullptr;
    }
    for (const auto& o : objects_)
      for (const auto& c : o->components_)
        if (auto* t = ComponentAs<T>(c.get()); t && Findable(*c, includeInactive)) return t;
    return nullptr;
  }
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  GameObject* FindByName(std::string_view name) const;
  std::size_t ObjectCount() const { return objects_.size(); }

  // Application notices, passed to every live component.
  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);
  void NotifyQuit();

  // Systems, driven in the order added.
  template <class T>
  T* AddSystem(std::unique_ptr<T> system) {
    T* raw = system.get();
    const std::size_t slot = WorldSystem::SlotOf<T>();
    if (systemSlots_.size() <= slot) systemSlots_.resize(slot + 1, nullptr);
    systemSlots_[slot] = raw;
    systems_.push_back(std::move(system));
    return raw;
  }
  template <class T>
  T* GetSystem() const {
    const std::size_t slot = WorldSystem::SlotOf<T>();
    return slot < systemSlots_.size() ? static_cast<T*>(systemSlots_[slot]) : nullptr;
  }

  // The frame phases, public so tests and tools can drive a frame piece by piece.
  template <class F>
  void ForEachSystem(F&& f);
  void RunStarts();
  void RunFixedSteps();
  void RunUpdate();
  void RunLateUpdate();

 private:
  friend class GameObject;
  friend class Component;

  template <class T>
  const std::vector<ComponentIndex::Entry>* IndexOf() const {
    return index_->Find(ComponentIndex::TypeId<T>(), [](Component* c) -> void* { return ComponentAs<T>(c); }, objects_);
  }
  static bool Findable(const Component& c, bool includeInactive) {
    const GameObject& o = *c.owner_;
    return !c.destroying_ && !o.destroying_ && (includeInactive || o.activeInHierarchy_);
  }

  struct UpdateList {
    std::vector<Component*> items;
    bool hasHoles = false;
  };
  // Every listed component is in kAnyPhase (application notices); a phase's own lists hold only
  // the components whose type overrides that hook, in the same order.
  enum Phase { kAnyPhase, kUpdatePhase, kFixedPhase, kLatePhase, kPhaseCount };

  // Called by GameObject/Component as activity changes.
  void ComponentAttached(Component* c) { index_->Added(c); }
  void ComponentAwoke(Component* c);
  void ComponentStarting(Component* c);
  void ComponentRemoved(Component* c);
  void Activate(GameObject* o);
  void Teardown(GameObject* o);
  void Retire(Component* c);
  void Teardown(Component* c);
  void DeleteObject(GameObject* o);
  void UnloadScene(Scene& scene);
  void ApplyPendingLoad();
  template <class F>
  void ForEachRunning(Phase phase, F&& f);
  void Compact();

  Clock clock_;
  std::unique_ptr<RoutineRunner> routines_;
  std::unique_ptr<InvokeScheduler> invokes_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::unique_ptr<ComponentIndex> index_;
  std::unique_ptr<Scene> persistentScene_;
  std::unique_ptr<Scene> activeScene_;
  std::array<std::map<int, UpdateList>, kPhaseCount> lists_;  // by phase, then by execution order
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<GameObject>> batch_;
  int batchDepth_ = 0;
  std::vector<Ref<GameObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  struct Delayed {
    Ref<GameObject> object;
    Ref<Component> component;
    double due;
  };
  std::vector<Delayed> delayed_;
  std::string pendingScene_;
  bool hasPendingScene_ = false;
  bool loadedScene_ = false;  // a scene has loaded in this world
  SceneLoaderFn sceneLoader_;
  std::vector<std::unique_ptr<WorldSystem>> systems_;
  std::vector<WorldSystem*> systemSlots_;  // by WorldSystem::SlotOf<T>()
  World* previous_ = nullptr;
};

// Shorthands on the current world.
void Destroy(GameObject* object, float delaySeconds = 0);
void Destroy(Component* component, float delaySeconds = 0);

}  // namespace ink
