/*
 * Moves a car towards a fixed point each frame and ties its life to one rider. The spawner's event
 * delivers the rider, which is seated and remembered; Update then watches its state and destroys
 * the car on death.
 */
#include "missions/car/car_enemy.h"

#include "battle/spawner.h"
#include "creatures/enemy.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/time/clock.h"

namespace inkfront {

void CarEnemy::Describe(ink::TypeBuilder<CarEnemy>& t) {
  t.Field("enemySpawner", &CarEnemy::enemySpawner)
      .Field("point", &CarEnemy::point)
      .Field("speed", &CarEnemy::speed)
      .Field("isBossTank", &CarEnemy::isBossTank);
}

void CarEnemy::Awake() { endPoint = GetTransform().Position(); }

void CarEnemy::OnEnable() {
  if (enemySpawner) Listen(enemySpawner->EventSpawned, [this](Creature* c) { OnSpawned(c); });
}

void CarEnemy::Init(const ink::GameObject* pointEnd) {
  // Replaces the point Awake took from the car's own position. Until Init has run, Update does not
  // move the car at all.
  endPoint = pointEnd ? pointEnd->GetTransform().Position() : GetTransform().Position();
  initialised_ = true;
}

void CarEnemy::OnSpawned(Creature* enemy) {
  // A creature that is no Enemy leaves this null: it is still seated, but its death does not
  // remove the car.
  currentEnemyAttacker = dynamic_cast<Enemy*>(enemy);
  if (!enemy) return;
  if (point) enemy->GetTransform().SetPosition(point->GetTransform().Position());
  if (isBossTank && enemy->MeshRenderer) enemy->MeshRenderer->SetEnabled(false);
}

void CarEnemy::Update() {
  ink::Transform& t = GetTransform();
  // MoveTowards never overshoots: at speed 1 a frame of 0.02 s covers 0.02 units, and less on the
  // last step.
  if (initialised_) t.SetPosition(ink::Vec3::MoveTowards(t.Position(), endPoint, speed * ink::Time::DeltaTime()));
  // A car whose rider has not been made yet keeps driving.
  if (currentEnemyAttacker && currentEnemyAttacker->CurrentState() == StateCreature::Dead) ink::Destroy(&Owner());
}

std::vector<std::string> CarEnemy::WiringProblems() const {
  std::vector<std::string> out;
  const std::string me = "enemy car '" + Owner().Name() + "'";
  if (!enemySpawner) out.push_back(me + " has no spawner for its rider");
  if (!point) out.push_back(me + " has no seat for its rider");
  return out;
}

}  // namespace inkfront
