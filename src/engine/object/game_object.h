#pragma once
// GameObject: a named thing in a scene, with a tag, a layer, an active flag, a Transform, ordered
// children and components. Objects are created and destroyed through the World; destruction takes
// effect at the end of the frame, after which every Ref to the object reads as null.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/component_cast.h"
#include "engine/object/ref.h"
#include "engine/object/transform.h"

namespace ink {

class Scene;
class World;

class GameObject final : public Object {
 public:
  GameObject(World& world, Scene* scene, std::string name);
  ~GameObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer);

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // True from Destroy until the end of the frame that removes it.
  bool IsDestroying() const { return destroying_; }

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  World& GetWorld() const { return world_; }
  Scene* GetScene() const { return scene_; }

  GameObject* Parent() const { return parent_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;
  const std::vector<GameObject*>& Children() const { return children_; }
  // Keeps the world position (and rotation and scale, as far as 2D allows) unless told otherwise.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  // Finds a descendant by a path of names separated by '/', like "Body/Head".
  GameObject* Find(std::string_view path) const;

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  // `type`, when the caller knows it, spares looking the registered type up.
  Component* AddComponent(std::unique_ptr<Component> component, const ComponentType* type = nullptr) {
    Component* raw = component.get();
    Attach(std::move(component), type);
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = ComponentAs<T>(c.get()); t && !c->destroying_) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = ComponentAs<T>(c.get()); t && !c->destroying_) out.push_back(t);
    return out;
  }
  // Searches this object first, then its descendants depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (GameObject* child : children_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  // Searches this object first, then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  // Whether any component it has had handles one of the messages in `hooks` (MessageHook bits): a
  // quick no for the many objects a message has nothing for. Removing a component keeps its bits.
  bool MayHandle(std::uint8_t hooks) const { return (messageHooks_ & hooks) != 0; }

 private:
  friend class World;
  friend class Scene;
  friend class ComponentIndex;

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
      if (auto* t = ComponentAs<T>(c.get()); t && !c->destroying_) out.push_back(t);
    for (GameObject* child : children_) child->CollectInChildren<T>(out, includeInactive);
  }
  void Attach(std::unique_ptr<Component> component, const ComponentType* type = nullptr);
  void RefreshActivity(bool parentActive);

  World& world_;
  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // becomes true when the world activates the object
  bool destroying_ = false;
  std::size_t worldIndex_ = 0;
  bool inBatch_ = false;            // created with others; woken together when the batch ends
  std::uint8_t messageHooks_ = 0;   // every message hook of its components, present and past
  Transform transform_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;  // owned by the scene
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace ink
