#pragma once
// Which hooks a component type overrides, worked out at compile time when the type registers.
// - Per-frame hooks (Update, FixedUpdate, LateUpdate): the world lists a component only for the
//   phases its type overrides, so a frame never calls the empty defaults of the thousands of
//   components that do nothing in a phase.
// - Contact and pointer messages: a message is handed only to the components whose type overrides
//   its hook, and an object none of whose components handles it is passed over at once: most
//   objects a contact touches (hit areas, bullets' parts, effects) have nothing to say to it.
// A type whose hooks are not known (never registered) gets every phase and every message.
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

enum MessageHook : std::uint8_t {
  kHookTriggerEnter = 1,
  kHookTriggerStay = 2,
  kHookTriggerExit = 4,
  kHookCollisionEnter = 8,
  kHookPointerDown = 16,
  kAllMessageHooks = kHookTriggerEnter | kHookTriggerStay | kHookTriggerExit | kHookCollisionEnter | kHookPointerDown,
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

template <class T>
constexpr std::uint8_t MessageHooksOf() {
  using Trigger = void (Component::*)(Collider2D&);
  std::uint8_t hooks = 0;
  if (!std::is_same_v<decltype(&T::OnTriggerEnter2D), Trigger>) hooks |= kHookTriggerEnter;
  if (!std::is_same_v<decltype(&T::OnTriggerStay2D), Trigger>) hooks |= kHookTriggerStay;
  if (!std::is_same_v<decltype(&T::OnTriggerExit2D), Trigger>) hooks |= kHookTriggerExit;
  if (!std::is_same_v<decltype(&T::OnCollisionEnter2D), void (Component::*)(const Collision2D&)>)
    hooks |= kHookCollisionEnter;
  if (!std::is_same_v<decltype(&T::OnPointerDown), void (Component::*)()>) hooks |= kHookPointerDown;
  return hooks;
}

}  // namespace ink
