#pragma once
// Bullet: a fired projectile. It flies along its own x axis at real-time speed (slow motion does
// not slow it), hurts the first hit area whose owner tag it may hurt, and is removed by that hit,
// by a floor or by its life time. Bullpup bullets fly on through what they hit and hurt it again
// on every physics step of overlap. A launcher's bullet is a rocket: its hit also sets off a blast.
//
// Template: a Kinematic Rigidbody2D with a continuous trigger collider on the "Bullet" layer and the
// Bullet. A launcher's bullet gets its Rocket body (`rocketBody`) as a child when it is set up; the
// others, nearly every shot, never make one.
#include <cstdint>
#include <string>
#include <vector>

#include "core/enums.h"
#include "engine/base/math.h"
#include "engine/object/registry.h"

namespace ink {
class Collider2D;
}

namespace inkfront {

class Creature;
class EffectViewRepository;
class IDamagable;
class Rocket;

class Bullet : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<Bullet>& t) {
    t.Field("speed", &Bullet::speed).Field("rocketBody", &Bullet::rocketBody);
  }

  std::int32_t damageBullet = 0;
  std::int32_t direction = 1;  // 1 or -1: the side it flies to
  float speed = 30;            // world units per second of real time
  std::vector<std::string> tagsKill;
  WeaponType ownerType = WeaponType::Pistol;
  ink::TemplateRef bloodNormal, bloodMeat, tracer, shot;
  ink::TemplateRef rocketBody;  // a Rocket, made under a launcher's bullet
  ink::Ref<inkfront::Rocket> rocket;
  const EffectViewRepository* repositoryEffects = nullptr;  // the level's catalogue, while it lasts
  ink::Ref<Creature> damager;

  bool isRocket() const { return ownerType == WeaponType::Launcher; }

  // Prepares a bullet just created under a muzzle point: takes the effects, detaches it, stores
  // what it carries and schedules its removal after `timeDestroy` seconds (one more for rockets).
  void Setup(std::int32_t damage, std::vector<std::string> tags, std::int32_t direction, WeaponType owner,
             float timeDestroy, float speed, Creature* damager);
  // One tracer line per rotation (Euler angles, degrees); none for rockets.
  void InitTracer(const std::vector<ink::Vec3>& vectors);

  void Update() override;
  void OnTriggerEnter2D(ink::Collider2D& other) override { Hit(other); }
  void OnTriggerStay2D(ink::Collider2D& other) override { Hit(other); }

 private:
  void ShowRocket();
  void Hit(ink::Collider2D& other);
  void Remove();

  bool removed_ = false;
  // Bullpups hurt each owner once per physics step, however many of its hit areas they overlap.
  long long hurtStep_ = -1;
  std::vector<const IDamagable*> hurtThisStep_;
};

}  // namespace inkfront
