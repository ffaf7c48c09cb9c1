#pragma once
// Casting a component to a searched type (GetComponent<T>, the world's index) without a
// dynamic_cast each time. Each registered component type remembers, per searched type, whether its
// components are one; the first question pays the dynamic_cast, every later one is a table read
// and a static_cast. A component of a type that was never registered is cast the slow way.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/object/component.h"

namespace ink {

class TypeCasts {
 public:
  enum Answer : std::int8_t { kUnknown = 0, kIs = 1, kIsNot = 2 };

  // A small number for each searched type, the same in every world.
  static int NewTargetId();
  template <class T>
  static int TargetId() {
    static const int id = NewTargetId();
    return id;
  }

  Answer Known(int target) const {
    const auto i = static_cast<std::size_t>(target);
    return i < answers_.size() ? static_cast<Answer>(answers_[i]) : kUnknown;
  }
  Answer Learn(int target, bool is);

 private:
  std::vector<std::int8_t> answers_;  // by target id
};

template <class T>
concept StaticallyCastableComponent = requires(Component* c) { static_cast<T*>(c); };

template <class T>
T* ComponentAs(Component* c) {
  if constexpr (std::is_same_v<T, Component>) {
    return c;
  } else if constexpr (StaticallyCastableComponent<T>) {
    if (TypeCasts* casts = c->casts_) {
      const int id = TypeCasts::TargetId<T>();
      TypeCasts::Answer known = casts->Known(id);
      if (known == TypeCasts::kUnknown) known = casts->Learn(id, dynamic_cast<T*>(c) != nullptr);
      return known == TypeCasts::kIs ? static_cast<T*>(c) : nullptr;
    }
    return dynamic_cast<T*>(c);
  } else {
    return dynamic_cast<T*>(c);
  }
}

}  // namespace ink
