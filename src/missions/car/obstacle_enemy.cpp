/*
 * Moves a roadblock to its end point frame by frame and turns arrival and destruction into one
 * event each, leaving health and damage to Box.
 */
#include "missions/car/obstacle_enemy.h"

#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/clock.h"

namespace inkfront {

void ObstacleEnemy::Describe(ink::TypeBuilder<ObstacleEnemy>& t) {
  DescribeBox(t);
  t.Field("speed", &ObstacleEnemy::speed);
}

void ObstacleEnemy::Awake() {
  endPoint = GetTransform().Position();
  Box::Init();
}

void ObstacleEnemy::Init(const ink::GameObject* pointEnd) {
  endPoint = pointEnd ? pointEnd->GetTransform().Position() : GetTransform().Position();
  Box::Init();
}

void ObstacleEnemy::ApplyDamage(DamagerArgs args) {
  if (!isDamagable) return;
  Box::ApplyDamage(std::move(args));  // destroys the roadblock once its health is broken
  if (!health.IsBroken()) return;
  // Cleared before the event, so a further hit, even one made by a listener, returns at the top
  // and the end is not announced twice.
  isDamagable = false;
  EventEndDie();
}

void ObstacleEnemy::Update() {
  ink::Transform& t = GetTransform();
  t.SetPosition(ink::Vec3::MoveTowards(t.Position(), endPoint, speed * ink::Time::DeltaTime()));
  const ink::Vec3 left = t.Position() - endPoint;
  // The distance stays squared to save a root: 1e-10 means closer than 0.00001 units.
  if (left.x * left.x + left.y * left.y + left.z * left.z < kArrivedSquared && !onEndTransform) {
    onEndTransform = true;
    EventEndTransformed();
  }
}

}  // namespace inkfront
