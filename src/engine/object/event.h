#pragma once
// Event<Args...>: a multicast notification. Handlers run synchronously in subscription order.
// Subscribing inside a handler is safe (the new handler runs from the next raise on); unsubscribing
// inside a handler is safe too (a removed handler that has not run yet in this raise is skipped).
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ink {

// A live subscription. Disconnect() is safe after the event itself is gone.
class Connection {
 public:
  Connection() = default;
  explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
  void Disconnect() {
    if (disconnect_) std::exchange(disconnect_, nullptr)();
  }
  bool Connected() const { return static_cast<bool>(disconnect_); }

 private:
  std::function<void()> disconnect_;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() : state_(std::make_shared<State>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  Connection Subscribe(Handler handler) {
    auto slot = std::make_shared<Slot>(Slot{state_->nextId++, std::move(handler), true});
    state_->slots.push_back(slot);
    std::weak_ptr<State> weak = state_;
    std::uint64_t id = slot->id;
    return Connection([weak, id] {
      if (auto s = weak.lock()) Remove(*s, id);
    });
  }

  // Raises the event. Handlers added while it runs wait for the next raise.
  void operator()(Args... args) const { Invoke(args...); }
  void Invoke(Args... args) const {
    // A handler may destroy the object that owns this event; the state lives until the raise ends.
    std::shared_ptr<State> keep = state_;
    State& s = *keep;
    ++s.depth;
    const std::size_t n = s.slots.size();
    for (std::size_t i = 0; i < n; ++i) {
      std::shared_ptr<Slot> slot = s.slots[i];  // keeps the handler alive while it runs
      if (slot->alive) slot->handler(args...);
    }
    if (--s.depth == 0 && s.dirty) Compact(s);
  }

  bool HasListeners() const {
    for (const auto& slot : state_->slots)
      if (slot->alive) return true;
    return false;
  }
  std::size_t ListenerCount() const {
    std::size_t n = 0;
    for (const auto& slot : state_->slots) n += slot->alive;
    return n;
  }
  void Clear() {
    for (auto& slot : state_->slots) slot->alive = false;
    state_->dirty = true;
    if (state_->depth == 0) Compact(*state_);
  }

 private:
  struct Slot {
    std::uint64_t id;
    Handler handler;
    bool alive;
  };
  struct State {
    std::vector<std::shared_ptr<Slot>> slots;
    std::uint64_t nextId = 1;
    int depth = 0;
    bool dirty = false;
  };

  static void Remove(State& s, std::uint64_t id) {
    for (auto& slot : s.slots)
      if (slot->id == id) slot->alive = false;
    s.dirty = true;
    if (s.depth == 0) Compact(s);
  }
  static void Compact(State& s) {
    std::erase_if(s.slots, [](const auto& slot) { return !slot->alive; });
    s.dirty = false;
  }

  std::shared_ptr<State> state_;
};

}  // namespace ink
