#include "creatures/car.h"

#include "creatures/ally.h"
#include "creatures/enemy_sight.h"
#include "creatures/hostage.h"
#include "creatures/player.h"
#include "engine/object/world.h"
#include "engine/time/clock.h"
#include "weapons/gun.h"

namespace inkfront {

void Car::Init() {
  Creature::Init();
  if (Gun) Gun->ChangeGun(DrawWeapon(*this));
  SetUpCounters(*this);
  TimeDestroy = 0;
  if (model) model->GetTransform().SetLocalEulerAngles({0, Configuration.Direction == -1 ? 0.0f : 180.0f, 0});
  // A vehicle has no stick-figure body to colour: it shows and announces itself at once.
  GetTransform().SetLocalScale(StartSize);
  EventActiveted(this);
}

void Car::Move() {
  if (!ReadyToAct(*this, player) || isStop) return;
  MoveDirection(static_cast<float>(Configuration.Direction), 0);
}

void Car::OnTriggerStay2D(ink::Collider2D& other) {
  Creature* seen = SightCreature(other);
  if (!seen || seen == this) return;  // its own hull lies inside its sight area
  if (dynamic_cast<Ally*>(seen) || dynamic_cast<Player*>(seen) || dynamic_cast<Hostage*>(seen)) {
    if (seen->IsActive() && !GetStateDead(seen)) {
      currentTime += ink::Time::DeltaTime();
      if (currentTime >= Configuration.ShootingTimeReaction) FireStart(-Configuration.Direction);
    } else {
      FireEnd();
      currentTime = 0;
    }
  }
  if (dynamic_cast<Car*>(seen) || dynamic_cast<Player*>(seen)) {
    // Standing still makes the shared movement face where the gun points; a car shooting
    // backwards would then drive off the wrong way. It keeps its driving direction.
    const std::int32_t driving = Configuration.Direction;
    MoveDirection(0, 0);
    Configuration.Direction = driving;
    isStop = true;
  }
}

void Car::OnTriggerExit2D(ink::Collider2D& other) {
  Creature* seen = SightCreature(other);
  if (seen == this) return;
  if (!dynamic_cast<Car*>(seen) && !dynamic_cast<Player*>(seen)) return;
  isStop = false;
  FireEnd();
  currentTime = 0;
}

bool Car::GetStateDead(const Creature* creature) { return inkfront::GetStateDead(creature); }

}  // namespace inkfront
