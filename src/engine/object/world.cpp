/*
 * Owns the game objects, the components' phase lists and the systems, and moves them on by one
 * frame per Tick. ComponentAwoke enters a component in the lists, RunStarts gives queued
 * components their Start, and ForEachRunning then calls the frame hooks on those running and
 * started. A component removed in mid-frame leaves a null slot, which Compact closes late in the
 * frame. Destroys and scene loads asked for by hooks are queued and carried out after LateUpdate.
 */
#include "engine/object/world.h"

#include <algorithm>
#include <atomic>

#include "engine/base/log.h"
#include "engine/object/registry.h"
#include "engine/routine/routine_runner.h"
#include "engine/time/invoke_scheduler.h"

namespace ink {

// The counter is shared by all worlds, so a system type has the same slot in each, and
// systemSlots_ may hold null gaps.
std::size_t WorldSystem::NextSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}
namespace {
World* g_current = nullptr;
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

World::World()
    : routines_(std::make_unique<RoutineRunner>()),
      invokes_(std::make_unique<InvokeScheduler>()),
      index_(std::make_unique<ComponentIndex>()),
      persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad")),
      activeScene_(std::make_unique<Scene>("")) {
  previous_ = g_current;
  g_current = this;
}

// By index: a system may be added while the others run (the first sprite of a world made in the
// middle of a physics step adds the renderer), which would move the list under a range loop.
template <class F>
void World::ForEachSystem(F&& f) {
  // The size is read again each time round, so a system added by a running one is reached in this
  // same pass.
  for (std::size_t i = 0; i < systems_.size(); ++i) f(*systems_[i]);
}

// The quit notice goes out while components still run. Systems are freed last, since component
// hooks may still need them: a Collider2D lets go of its physics body in OnDisable.
World::~World() {
  g_current = this;  // hooks that run during teardown still see this world
  NotifyQuit();
  ForEachSystem([&](WorldSystem& s) { s.SceneUnloading(); });
  UnloadScene(*activeScene_);
  UnloadScene(*persistentScene_);
  routines_->Clear();
  objects_.clear();
  systems_.clear();
  g_current = previous_;
}

World* World::Current() { return g_current; }

// --- objects -----------------------------------------------------------------------------------

GameObject* World::CreateObject(std::string name, GameObject* parent) {
  Scene* scene = parent ? parent->scene_ : activeScene_.get();
  auto owned = std::make_unique<GameObject>(*this, scene, std::move(name));
  GameObject* o = owned.get();
  o->worldIndex_ = objects_.size();
  objects_.push_back(std::move(owned));
  if (parent) {
    o->parent_ = parent;
    parent->children_.push_back(o);
  } else {
    scene->AddRoot(o);
  }
  if (batchDepth_ > 0) {
    o->inBatch_ = true;
    batch_.push_back(o);
  } else {
    o->RefreshActivity(parent ? parent->activeInHierarchy_ : true);
  }
  return o;
}

void World::BeginBatch() { ++batchDepth_; }

// Only the outermost EndBatch acts, and a call with no open batch does nothing. The list is
// swapped out so that a batch opened by a waking hook fills a fresh one.
void World::EndBatch() {
  if (batchDepth_ == 0 || --batchDepth_ > 0) return;
  std::vector<Ref<GameObject>> batch;
  batch.swap(batch_);
  // The batch's roots (objects whose parent is not of the batch), told apart while the flags
  // still say which objects are. Kept as places in `batch`: a hook that flushes destroys may
  // delete a later root, whose Ref then reads null.
  std::vector<std::size_t> roots;
  // With A, its child B, and C under an object from outside the batch, the roots are A and C; B
  // wakes through A.
  for (std::size_t i = 0; i < batch.size(); ++i)
    if (GameObject* o = batch[i].Get(); o && (!o->parent_ || !o->parent_->inBatch_)) roots.push_back(i);
  for (auto& r : batch)
    if (GameObject* o = r.Get()) o->inBatch_ = false;
  // Wake every object of the batch (roots first, each subtree in order) before anything starts.
  for (std::size_t i : roots) {
    GameObject* o = batch[i].Get();
    if (!o || o->destroying_) continue;
    o->RefreshActivity(o->parent_ ? o->parent_->activeInHierarchy_ : true);
  }
}

// Besides kAnyPhase, a component joins one list per hook its type overrides: kHookUpdate alone
// makes two lists, and a null type_ makes all four.
void World::ComponentAwoke(Component* c) {
  if (c->listed_) return;
  c->listed_ = true;
  const std::uint8_t hooks = c->type_ ? c->type_->frameHooks : std::uint8_t{kAllFrameHooks};
  const bool in[kPhaseCount] = {true, (hooks & kHookUpdate) != 0, (hooks & kHookFixedUpdate) != 0,
                                (hooks & kHookLateUpdate) != 0};
  for (int phase = 0; phase < kPhaseCount; ++phase) {
    if (!in[phase]) continue;
    auto& list = lists_[static_cast<std::size_t>(phase)][c->executionOrder_];
    c->listSlots_[phase] = list.items.size();
    list.items.push_back(c);
  }
}

void World::ComponentStarting(Component* c) { pendingStart_.emplace_back(c); }

// The slot is set to null, not erased, because ForEachRunning may be walking this list and the
// other components' listSlots_ must hold until Compact. The lookup goes by executionOrder_, so
// that must not change while the component is listed.
void World::ComponentRemoved(Component* c) {
  if (!c->listed_) return;
  for (int phase = 0; phase < kPhaseCount; ++phase) {
    auto& lists = lists_[static_cast<std::size_t>(phase)];
    auto it = lists.find(c->executionOrder_);
    if (it == lists.end()) continue;
    UpdateList& list = it->second;
    const std::size_t slot = c->listSlots_[phase];
    // In a phase the component never joined, its stored slot means nothing; the comparison
    // protects another component's place.
    if (slot < list.items.size() && list.items[slot] == c) {
      list.items[slot] = nullptr;
      list.hasHoles = true;
    }
  }
  c->listed_ = false;
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  while (object->parent_) object = object->parent_;
  if (object->scene_ == persistentScene_.get()) return;
  if (object->scene_) object->scene_->RemoveRoot(object);
  std::vector<GameObject*> stack{object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->scene_ = persistentScene_.get();
    for (GameObject* c : o->children_) stack.push_back(c);
  }
  persistentScene_->AddRoot(object);
}

// --- destruction -------------------------------------------------------------------------------

void World::Destroy(GameObject* object, float delaySeconds) {
  if (!object || object->destroying_) return;
  if (delaySeconds > 0) {
    delayed_.push_back({object, nullptr, clock_.time + delaySeconds});
    return;
  }
  destroyObjects_.emplace_back(object);
}

void World::Destroy(Component* component, float delaySeconds) {
  if (!component || component->destroying_) return;
  if (delaySeconds > 0) {
    delayed_.push_back({nullptr, component, clock_.time + delaySeconds});
    return;
  }
  destroyComponents_.emplace_back(component);
}

void World::FlushDestroys() {
  // A delay of 0.5 asked for at time 2.0 is due at 2.5 and is taken by the first flush at or after
  // that. The -1 marks entries already moved for the erase below.
  for (auto& d : delayed_) {
    if (d.due > clock_.time) continue;
    if (GameObject* o = d.object.Get()) destroyObjects_.emplace_back(o);
    if (Component* c = d.component.Get()) destroyComponents_.emplace_back(c);
    d.due = -1;
  }
  std::erase_if(delayed_, [](const Delayed& d) { return d.due < 0; });
  // OnDestroy may destroy more; keep going until nothing is left.
  for (int guard = 0; guard < 64 && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++guard) {
    // Swapped out so that hooks can queue more during the loop. Those go in the next round, and
    // what is left after 64 rounds waits for the next flush.
    std::vector<Ref<Component>> comps;
    comps.swap(destroyComponents_);
    for (auto& r : comps)
      if (Component* c = r.Get(); c && !c->destroying_) Teardown(c);
    std::vector<Ref<GameObject>> objs;
    objs.swap(destroyObjects_);
    for (auto& r : objs)
      if (GameObject* o = r.Get(); o && !o->destroying_) Teardown(o);
  }
}

// Marks a component as going and stops everything it has running; OnDestroy comes after.
void World::Retire(Component* c) {
  c->destroying_ = true;
  if (c->running_) {
    c->running_ = false;
    c->OnDisable();
  }
  c->DropSubscriptions();
  routines_->StopAll(c);
  invokes_->Cancel(c);
}

// The phase lists and the index hold the component's address, so it leaves both before the erase
// frees it; c dangles after that.
void World::Teardown(Component* c) {
  Retire(c);
  if (c->awoken_) c->OnDestroy();
  ComponentRemoved(c);
  index_->Removed(c);
  GameObject* o = c->owner_;
  auto it = std::find_if(o->components_.begin(), o->components_.end(), [c](const auto& p) { return p.get() == c; });
  if (it != o->components_.end()) o->components_.erase(it);
}

// OnDisable has run for the whole subtree before the first OnDestroy. Components are walked by
// index, as a hook may add one.
void World::Teardown(GameObject* root) {
  // Collect the subtree, mark it, then disable and destroy every component before deleting.
  std::vector<GameObject*> subtree{root};
  // Breadth first: A with children B and C, and D under B, gives A, B, C, D. The last loop runs
  // backwards, so children are deleted before their parents.
  for (std::size_t i = 0; i < subtree.size(); ++i)
    for (GameObject* c : subtree[i]->children_) subtree.push_back(c);
  for (GameObject* o : subtree) o->destroying_ = true;
  for (GameObject* o : subtree) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) Retire(o->components_[i].get());
    o->activeInHierarchy_ = false;
  }
  for (GameObject* o : subtree)
    for (std::size_t i = 0; i < o->components_.size(); ++i)
      if (o->components_[i]->awoken_) o->components_[i]->OnDestroy();
  if (root->parent_) {
    std::erase(root->parent_->children_, root);
    root->parent_ = nullptr;
    root->transform_.HierarchyChanged();
  } else if (root->scene_) {
    root->scene_->RemoveRoot(root);
  }
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) DeleteObject(*it);
}

void World::DeleteObject(GameObject* o) {
  for (auto& c : o->components_) {
    ComponentRemoved(c.get());
    index_->Removed(c.get());
  }
  o->components_.clear();
  std::size_t i = o->worldIndex_;
  if (i >= objects_.size() || objects_[i].get() != o) return;
  // The last object fills the gap: deleting place 1 of 5 moves the object at 4 to 1. So objects_
  // does not stay in creation order.
  if (i + 1 != objects_.size()) {
    std::swap(objects_[i], objects_.back());
    objects_[i]->worldIndex_ = i;
    index_->Moved(*objects_[i]);
  }
  objects_.pop_back();
}

// --- scenes ------------------------------------------------------------------------------------

void World::LoadScene(std::string name) {
  pendingScene_ = std::move(name);
  hasPendingScene_ = true;
}

// Works on a copy made of Refs, because Teardown takes each root out of scene.roots_ and a hook
// may delete a later one.
void World::UnloadScene(Scene& scene) {
  std::vector<Ref<GameObject>> roots(scene.roots_.begin(), scene.roots_.end());
  for (auto& r : roots)
    if (GameObject* o = r.Get(); o && !o->destroying_) Teardown(o);
}

// The old scene is gone and the name is changed before the loader runs, so a failure leaves the
// new name in place. SceneLoaded is sent only on success.
bool World::LoadSceneNow(const std::string& name) {
  ForEachSystem([&](WorldSystem& s) { s.SceneUnloading(); });
  UnloadScene(*activeScene_);
  FlushDestroys();
  activeScene_->SetName(name);
  if (!sceneLoader_) {
    Log::Error("no scene loader: cannot load scene '" + name + "'");
    return false;
  }
  if (!sceneLoader_(*this, name)) return false;
  const bool first = !loadedScene_;
  loadedScene_ = true;
  ForEachSystem([&](WorldSystem& s) { s.SceneLoaded(first); });
  return true;
}

void World::ApplyPendingLoad() {
  if (!hasPendingScene_) return;
  // Cleared before loading, so a LoadScene call made during the load stays pending for the next
  // frame.
  hasPendingScene_ = false;
  std::string name = std::move(pendingScene_);
  const std::string previous = activeScene_->Name();
  if (LoadSceneNow(name)) return;
  // A broken scene must not leave the player in an empty world: the scene they came from returns.
  Log::Error("scene '" + name + "' could not be loaded; back to '" + previous + "'");
  if (previous != name && !previous.empty()) LoadSceneNow(previous);
}

// --- the frame ---------------------------------------------------------------------------------

template <class F>
void World::ForEachRunning(Phase phase, F&& f) {
  // Lower execution orders run first. A hook may add a component with a new order, since inserting
  // into a std::map keeps its iterators valid.
  for (auto& [order, list] : lists_[phase]) {
    const std::size_t n = list.items.size();  // components added during the pass wait a frame
    for (std::size_t i = 0; i < n; ++i) {
      Component* c = list.items[i];
      if (c && c->running_ && c->started_) f(c);
    }
  }
}

void World::RunStarts() {
  // Start may create components that want starting too; they go at the next call.
  std::vector<Ref<Component>> pending;
  pending.swap(pendingStart_);
  std::stable_sort(pending.begin(), pending.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
    const Component* x = a.Get();
    const Component* y = b.Get();
    return (x ? x->executionOrder_ : 0) < (y ? y->executionOrder_ : 0);
  });
  for (auto& r : pending) {
    Component* c = r.Get();
    if (!c || c->started_ || c->destroying_) continue;
    if (!c->running_) {
      continue;  // disabled again before it started: OnEnable will queue it anew
    }
    // Set before Start runs, so a second queue entry (enabled, disabled and enabled again before
    // starting) cannot start it twice.
    c->started_ = true;
    c->Start();
  }
}

// With a step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over. A frame of 0.25 stops
// at 8 steps and drops the remaining 0.09, so slow frames do not build up a backlog.
void World::RunFixedSteps() {
  clock_.fixedAccumulator += clock_.deltaTime;
  int steps = 0;
  while (clock_.fixedAccumulator + 1e-7 >= clock_.fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
    clock_.fixedAccumulator -= clock_.fixedDeltaTime;
    clock_.fixedTime += clock_.fixedDeltaTime;
    clock_.inFixedStep = true;
    ForEachRunning(kFixedPhase, [](Component* c) { c->FixedUpdate(); });
    ForEachSystem([&](WorldSystem& s) { s.FixedStep(clock_.fixedDeltaTime); });
    clock_.inFixedStep = false;
    ++steps;
  }
  if (steps == kMaxFixedStepsPerFrame) clock_.fixedAccumulator = 0;
}

void World::RunUpdate() { ForEachRunning(kUpdatePhase, [](Component* c) { c->Update(); }); }
void World::RunLateUpdate() { ForEachRunning(kLatePhase, [](Component* c) { c->LateUpdate(); }); }

// Erasing shifts the items, so each listSlots_ is written again. Call it only while no
// ForEachRunning pass is open.
void World::Compact() {
  for (int phase = 0; phase < kPhaseCount; ++phase) {
    for (auto& [order, list] : lists_[static_cast<std::size_t>(phase)]) {
      if (!list.hasHoles) continue;
      std::erase(list.items, nullptr);
      for (std::size_t i = 0; i < list.items.size(); ++i) list.items[i]->listSlots_[phase] = i;
      list.hasHoles = false;
    }
  }
}

void World::Tick(float realDelta) {
  World* previous = g_current;
  g_current = this;
  float real = std::clamp(realDelta, 0.0f, clock_.maximumDeltaTime);
  clock_.unscaledDeltaTime = real;
  clock_.deltaTime = real * clock_.timeScale;
  clock_.time += clock_.deltaTime;
  clock_.unscaledTime += real;
  ++clock_.frameCount;

  ForEachSystem([&](WorldSystem& s) { s.BeginFrame(); });
  RunStarts();
  RunFixedSteps();
  // Components created during the fixed steps get their Start here, before their first Update.
  RunStarts();
  RunUpdate();
  invokes_->RunDue(clock_);
  routines_->Resume(clock_);
  RunLateUpdate();
  ForEachSystem([&](WorldSystem& s) { s.LateFrame(); });
  // Destroys and the scene load come before Render, so a frame draws neither objects destroyed in
  // it nor the scene it left.
  FlushDestroys();
  ApplyPendingLoad();
  Compact();
  ForEachSystem([&](WorldSystem& s) { s.Render(); });
  g_current = previous ? previous : this;
}

// --- finding and notices -------------------------------------------------------------------------

GameObject* World::FindWithTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (!o->destroying_ && o->activeInHierarchy_ && o->tag_ == tag) return o.get();
  return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (!o->destroying_ && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o.get());
  return out;
}

GameObject* World::FindByName(std::string_view name) const {
  for (const auto& o : objects_)
    if (!o->destroying_ && o->activeInHierarchy_ && o->name_ == name) return o.get();
  return nullptr;
}

void World::NotifyPause(bool paused) { ForEachRunning(kAnyPhase, [paused](Component* c) { c->OnApplicationPause(paused); }); }
void World::NotifyFocus(bool focused) { ForEachRunning(kAnyPhase, [focused](Component* c) { c->OnApplicationFocus(focused); }); }
void World::NotifyQuit() { ForEachRunning(kAnyPhase, [](Component* c) { c->OnApplicationQuit(); }); }

// The object's own world is used, whichever world is current.
void Destroy(GameObject* object, float delaySeconds) {
  if (object) object->GetWorld().Destroy(object, delaySeconds);
}
void Destroy(Component* component, float delaySeconds) {
  if (component && component->OwnerPtr()) component->Owner().GetWorld().Destroy(component, delaySeconds);
}

}  // namespace ink
