/*
 * Matches announced creatures to one door and drives its visuals. Two creature events arrive here,
 * each is filtered by comparing the creature's spawn point with the door's exit point, and a match
 * then starts either the warning signal or the opening animation. The warning is a timed lamp
 * routine or an animator state, depending on doorLamp.
 */
#include "battle/enemy_spawner_view.h"

#include "battle/door_enemy.h"
#include "creatures/enemy.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/animator.h"

namespace inkfront {

namespace {
constexpr float kSameEpsilon = 1e-5f;
}

void EnemySpawnerView::Describe(ink::TypeBuilder<EnemySpawnerView>& t) {
  t.Field("animation", &EnemySpawnerView::animation)
      .Field("animationDoor", &EnemySpawnerView::animationDoor)
      .Field("doorLamp", &EnemySpawnerView::doorLamp)
      .Field("spriteRenderer", &EnemySpawnerView::spriteRenderer)
      .Field("doorYellow", &EnemySpawnerView::doorYellow)
      .Field("doorRed", &EnemySpawnerView::doorRed)
      .Field("doorEnemy", &EnemySpawnerView::doorEnemy);
}

void EnemySpawnerView::OnEnable() {
  // Listen drops both subscriptions when this view is disabled.
  Listen(Creature::EventForDoor, [this](Creature* c) { Signal(c); });
  Listen(Creature::EventActiveted, [this](Creature* c) { Spawn(c); });
}

bool EnemySpawnerView::FromThisDoor(Creature* creature) const {
  if (!dynamic_cast<Enemy*>(creature) || !doorEnemy) return false;
  const ink::Vec3 d = creature->Configuration.SpawnPoint - doorEnemy->PointExit;
  // Squared lengths avoid a root; a gap of 0.001 gives 1e-6, above the 1e-10 limit, so it counts
  // as another door.
  return d.x * d.x + d.y * d.y + d.z * d.z < kSameEpsilon * kSameEpsilon;
}

void EnemySpawnerView::Signal(Creature* creature) {
  if (!FromThisDoor(creature)) return;
  if (doorLamp)
    StartRoutine(Lamp());
  else if (animation)
    animation->Play(kSignalState);
}

void EnemySpawnerView::Spawn(Creature* creature) {
  if (!FromThisDoor(creature)) return;
  if (animationDoor) animationDoor->Play(kOpenState);
}

void EnemySpawnerView::ShowLamp(const std::string& sprite) {
  if (spriteRenderer) spriteRenderer->SetSprite(sprite);
}

// Red 1 s, yellow 0.5 s, red 1 s: after 2.5 s the lamp is left yellow.
ink::Routine EnemySpawnerView::Lamp() {
  ShowLamp(doorRed);
  co_await ink::WaitForSeconds(kRedSeconds);
  ShowLamp(doorYellow);
  co_await ink::WaitForSeconds(kYellowSeconds);
  ShowLamp(doorRed);
  co_await ink::WaitForSeconds(kRedSeconds);
  ShowLamp(doorYellow);
}

}  // namespace inkfront
