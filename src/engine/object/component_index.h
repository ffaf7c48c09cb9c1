#pragma once
// ComponentIndex: the world's lists of components by the type they were searched for, so that
// FindObjectsOfType costs the number of such components rather than a cast over every component
// of every object. A list is made on the first search for its type and then follows every
// component added and removed. Each list keeps the order a walk over the world's objects would
// meet its components in (object by object, each object's components in order), so a search
// answers exactly as the walk did, ties included.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/component_cast.h"

namespace ink {

class Component;
class GameObject;

class ComponentIndex {
 public:
  // Casts a component to the searched type; null when it is not one.
  using Caster = void* (*)(Component*);
  struct Entry {
    Component* component;
    void* cast;  // the component as the searched type
  };
  static constexpr int kMaxLists = 64;  // one bit per list on each component

  // A small number for each searched type, the same in every world.
  template <class T>
  static int TypeId() {
    return TypeCasts::TargetId<T>();
  }

  // The entries of one type, in the walk's order; null when there is no room for another list
  // (the caller then walks the objects itself).
  const std::vector<Entry>* Find(int typeId, Caster cast, const std::vector<std::unique_ptr<GameObject>>& objects);

  void Added(Component* c);
  void Removed(Component* c);
  // `o` now sits at another place in the world's list of objects.
  void Moved(const GameObject& o);

 private:
  struct List {
    Caster cast;
    std::vector<Entry> entries;
    bool sorted = true;
  };
  void Sort(List& list);

  std::vector<int> slotOfType_;  // type id → list number + 1 (0: none yet)
  std::vector<List> lists_;
};

}  // namespace ink
