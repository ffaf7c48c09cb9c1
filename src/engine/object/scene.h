#pragma once
// Scene: a named group of root objects. The active scene is replaced by a scene load; the
// persistent scene keeps the objects that survive scene changes.
#include <string>
#include <vector>

namespace ink {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::vector<GameObject*>& Roots() const { return roots_; }

 private:
  friend class GameObject;
  friend class World;
  void AddRoot(GameObject* o) { roots_.push_back(o); }
  void RemoveRoot(GameObject* o) { std::erase(roots_, o); }

  std::string name_;
  std::vector<GameObject*> roots_;
};

}  // namespace ink
