#pragma once
// Internal to the physics module: turns Box2D contact callbacks into component messages.
//
// Box2D calls BeginContact/EndContact inside its step (and EndContact also from DestroyFixture and
// SetType), where no body may be created or destroyed. So callbacks only update the pair table and
// queue events; Drain() delivers them once Box2D has returned. Pairs are kept per pair of
// colliders (a capsule's three fixtures touching a wall make one pair): a trigger pair gets enter
// when its first fixture pair touches, stay once per step and exit when the last one parts; a solid
// pair gets one collision enter.
//
// Pairs live in slots that never move; each collider keeps the slots of its live pairs, so finding
// a pair scans the shorter of two short lists instead of hashing. Slots of ended pairs are reused
// only after Compact, and the begin order is kept apart from the slots, so trigger stays go out in
// the order their pairs began.
//
// Pointers in the table and queue stay valid: objects are deleted only at the end of the frame,
// after their colliders have left the table (ColliderRemoved) and the queue has been drained.
#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <vector>

#include "engine/base/math.h"

class b2Fixture;

namespace ink {

class Collider2D;
class GameObject;
class PhysicsWorld;

class ContactRouter final : public b2ContactListener, public b2ContactFilter {
 public:
  explicit ContactRouter(PhysicsWorld& physics) : physics_(physics) {}

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;

  // After a collider's fixtures are gone: ends what is left of its pairs (queueing exits).
  void ColliderRemoved(Collider2D* collider);
  // Queues enter and exit for what a continuous trigger crossed since the last step; for a swept
  // mover also begins and ends its pairs.
  void Sweep(Collider2D& mover);
  // Delivers the queued events; a no-op when already delivering further up the stack.
  void Drain();
  // Drain, then trigger stay for every pair that did not begin in this step.
  void Deliver(long long step);
  // Forgets ended pairs; only between deliveries.
  void Compact();

  bool HasPair(const Collider2D* a, const Collider2D* b) const { return FindPair(a, b) != kNoPair; }
  std::size_t PairCount() const { return livePairs_; }

 private:
  static constexpr std::uint32_t kNoPair = 0xFFFFFFFFu;
  struct Pair {
    Collider2D* a;
    Collider2D* b;
    std::uint64_t serial;
    int touching;  // fixture pairs touching
    long long enterStep;
    bool trigger;
    bool announced;  // enter delivered: an exit is owed
    bool alive;
  };
  enum class Kind : std::uint8_t { Enter, Exit, Collision, Cross };
  struct Event {
    Kind kind;
    Collider2D* a;
    Collider2D* b;
    GameObject* aBody;  // the Rigidbody2D's object when it is not the collider's own
    GameObject* bBody;
    std::uint64_t serial = 0;
    std::uint32_t slot = kNoPair;  // enter: the pair it announces
    Vec2 point, normal, relativeVelocity;  // collision: normal from a to b, velocity of a minus b
  };
  struct Hit {
    float fraction;  // along the sweep's segment
    Collider2D* collider;
    bool inside;  // a swept mover's new pair, else a crossing
  };

  static GameObject* BodyObject(const Collider2D* c);
  std::uint32_t FindPair(const Collider2D* a, const Collider2D* b) const;
  std::uint32_t AddPair(const Pair& pair);
  void EndPair(std::uint32_t slot);
  // Ends the pairs in endingSlots_, in the order they began, as their exits always came.
  void EndCollected();
  void Process(const Event& e);
  static bool Overlaps(const Collider2D& a, const Collider2D& b);
  // Ends the pairs of a swept mover that no longer overlap or may no longer meet.
  void EndParted(Collider2D& mover);

  PhysicsWorld& physics_;
  std::vector<Pair> slots_;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<std::uint32_t> order_;  // slots in the order their pairs began, ended ones until Compact
  std::size_t livePairs_ = 0;
  std::vector<Event> queue_;
  std::vector<Hit> sweepHits_;  // reused by every sweep
  std::vector<std::uint32_t> endingSlots_;
  std::uint64_t nextSerial_ = 1;
  long long step_ = 0;
  bool draining_ = false;
  bool hasDead_ = false;
};

}  // namespace ink
