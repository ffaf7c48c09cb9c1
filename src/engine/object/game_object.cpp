/*
 * Keeps an object's place in the hierarchy and its activity in step, and calls the component hooks
 * that follow. Attaching a component, flipping the active flag and changing parent lead to one
 * rule: a component awakes once, then runs while it is enabled and its object is active in the
 * hierarchy. An object in a batch or being destroyed just records the change, so waking is left to
 * the end of the batch.
 */
#include "engine/object/game_object.h"

#include <algorithm>

#include "engine/object/registry.h"
#include "engine/object/scene.h"
#include "engine/object/world.h"
#include "engine/routine/routine_runner.h"

namespace ink {

GameObject::GameObject(World& world, Scene* scene, std::string name)
    : world_(world), scene_(scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
  if (layer_ == layer) return;
  layer_ = layer;
  for (const auto& c : components_) c->OnLayerChanged();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (inBatch_ || destroying_) return;
  bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
  RefreshActivity(parentActive);
}

// Brings activity in the hierarchy up to date below this object, calling the hooks as it changes.
void GameObject::RefreshActivity(bool parentActive) {
  bool now = parentActive && activeSelf_ && !destroying_;
  // Children depend on this value and their own flags, so an unchanged result ends the walk here.
  if (now == activeInHierarchy_) {
    return;
  }
  // Stored before the hooks run, so a hook that calls SetActive compares against the new state.
  activeInHierarchy_ = now;
  if (now) {
    // Index loops: a hook may add components or children.
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (c->destroying_ || !activeInHierarchy_) continue;
      if (!c->awoken_) {
        c->awoken_ = true;
        world_.ComponentAwoke(c);
        c->Awake();
      }
      // Tested again because Awake may have disabled the component or deactivated the object.
      if (c->enabled_ && !c->running_ && activeInHierarchy_) {
        c->running_ = true;
        c->OnEnable();
        if (!c->started_) world_.ComponentStarting(c);
      }
    }
  } else {
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (c->running_) {
        c->running_ = false;
        c->OnDisable();
        c->DropSubscriptions();
      }
      // Outside the running check, so the routines of a disabled component stop as well.
      world_.Routines().StopAll(c);
    }
  }
  // Passes the member rather than `now`, since a hook above may have changed it.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActivity(activeInHierarchy_);
}

void GameObject::Attach(std::unique_ptr<Component> component, const ComponentType* type) {
  Component* c = component.get();
  c->owner_ = this;
  if (type) c->type_ = type;
  // Reached when neither the caller nor ComponentRegistry::Create set the type. typeid(*c) sees
  // the dynamic type, so a component passed as a base pointer is still found.
  if (!c->type_) c->type_ = ComponentRegistry::Instance().Find(typeid(*c));
  c->messageHooks_ = c->type_ ? c->type_->messageHooks : std::uint8_t{kAllMessageHooks};
  c->casts_ = c->type_ ? &c->type_->casts : nullptr;
  messageHooks_ |= c->messageHooks_;
  components_.push_back(std::move(component));
  world_.ComponentAttached(c);
  if (inBatch_ || !activeInHierarchy_ || destroying_) return;
  c->awoken_ = true;
  world_.ComponentAwoke(c);
  c->Awake();
  if (c->enabled_ && activeInHierarchy_ && !c->destroying_) {
    c->running_ = true;
    c->OnEnable();
    if (!c->started_) world_.ComponentStarting(c);
  }
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a loop
  // Read before relinking, while the transform still hangs from the old parent.
  Vec3 worldPos = transform_.Position();
  Vec3 worldEuler = transform_.EulerAngles();
  Vec3 worldScale = transform_.LossyScale();
  if (parent_) {
    std::erase(parent_->children_, this);
  } else if (scene_) {
    scene_->RemoveRoot(this);
  }
  parent_ = parent;
  transform_.HierarchyChanged();
  if (parent_) {
    parent_->children_.push_back(this);
    scene_ = parent_->scene_;
  } else if (scene_) {
    scene_->AddRoot(this);
  }
  if (worldPositionStays) {
    transform_.SetPosition(worldPos);
    transform_.SetEulerAngles(worldEuler);
    Vec3 ps = parent_ ? parent_->transform_.LossyScale() : Vec3{1, 1, 1};
    // A zero parent scale cannot be undone, so that axis takes the world value: world scale 3
    // becomes 1.5 under a parent of 2, and stays 3 under 0.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    transform_.SetLocalScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
  }
  if (!inBatch_ && !destroying_) RefreshActivity(parent_ ? parent_->activeInHierarchy_ : true);
}

int GameObject::SiblingIndex() const {
  // Without parent or scene the search runs over its own children, where the object never is, so
  // the result is 0.
  const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
  auto it = std::find(list.begin(), list.end(), this);
  if (it == list.end()) return;
  list.erase(it);
  // Clamped after the erase, when the list is one shorter: among four siblings, index 9 becomes 3,
  // the last place.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

// Takes the first live match at each level and never backtracks: if the first of two "Body"
// children lacks "Head", "Body/Head" gives null. An empty path gives this object.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (GameObject* c : cur->children_)
      if (c->name_ == part && !c->destroying_) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(cur);
}

}  // namespace ink
