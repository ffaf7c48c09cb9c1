#pragma once
// ObstacleEnemy: a roadblock. It drives in ahead of the ride to its end point and stands there
// (announcing its arrival once); it takes hits like a crate, with its health bar over it, and once
// its health is broken it is shot to pieces: it announces that and goes.
#include "engine/base/math.h"
#include "engine/object/event.h"
#include "weapons/box.h"

namespace inkfront {

class ObstacleEnemy : public Box {
 public:
  static void Describe(ink::TypeBuilder<ObstacleEnemy>& t);

  static constexpr float kArrivedSquared = 1e-10f;

  ink::Event<> EventEndTransformed;  // once, on reaching the end point
  ink::Event<> EventEndDie;          // when shot to pieces
  float speed = 1;                   // units per second
  ink::Vec3 endPoint{};
  bool onEndTransform = false;

  ObstacleEnemy() { isDamagable = true; }

  // Drives to the position of `pointEnd` (its own place when there is none), at full health.
  void Init(const ink::GameObject* pointEnd);
  void ApplyDamage(DamagerArgs args) override;
  // Placed in a scene rather than sent: it stands where it is, at full health.
  void Awake() override;
  void Update() override;

  bool Arrived() const { return onEndTransform; }
};

}  // namespace inkfront
