#pragma once
// Which per-frame hooks (Update, FixedUpdate, LateUpdate) a component type overrides. The world
// lists a component only for the phases its type overrides, so a frame never calls the empty
// defaults of the thousands of components that do nothing in a phase. A type whose hooks are not
// known (never registered) is listed for every phase.
#include <cstdint>
#include <type_traits>

#include "engine/object/component.h"

namespace ink {

enum FrameHook : std::uint8_t {
  kHookUpdate = 1,
  kHookFixedUpdate = 2,
  kHookLateUpdate = 4,
  kAllFrameHooks = kHookUpdate | kHookFixedUpdate | kHookLateUpdate,
};

// A hook counts as overridden when T or any class between it and Component declares it.
template <class T>
constexpr std::uint8_t FrameHooksOf() {
  using Hook = void (Component::*)();
  std::uint8_t hooks = 0;
  if (!std::is_same_v<decltype(&T::Update), Hook>) hooks |= kHookUpdate;
  if (!std::is_same_v<decltype(&T::FixedUpdate), Hook>) hooks |= kHookFixedUpdate;
  if (!std::is_same_v<decltype(&T::LateUpdate), Hook>) hooks |= kHookLateUpdate;
  return hooks;
}

}  // namespace ink
