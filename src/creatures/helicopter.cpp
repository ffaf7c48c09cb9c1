/*
 * Flies a helicopter and fires its gun along two independent paths. LateUpdate moves it each
 * frame, while the routine started by OnEnable alternates between Shot and a wait. Shot creates
 * the bullet at the gun and fills it in from the weapon's data.
 */
#include "creatures/helicopter.h"

#include "core/item_fields.h"
#include "core/weapon_so.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "engine/time/clock.h"
#include "weapons/bullet.h"

namespace inkfront {

void Helicopter::Describe(ink::TypeBuilder<Helicopter>& t) {
  t.Field("speed", &Helicopter::speed)
      .Field("rateOfSpeed", &Helicopter::rateOfSpeed)
      .Field("gun", &Helicopter::gun)
      .Field("audioSourceGun", &Helicopter::audioSourceGun)
      .Field("weapon", &Helicopter::weapon)
      .Field("cartrigeEffect", &Helicopter::cartrigeEffect)
      .Field("tagsKill", &Helicopter::tagsKill)
      .Field("bulletPrefab", &Helicopter::bulletPrefab);
}

void Helicopter::OnEnable() { StartRoutine(Fire()); }

void Helicopter::LateUpdate() {
  // The step follows the object's own right vector, so a tilted helicopter also climbs or sinks.
  // Unrotated, with speed 4 and a frame of 0.02 seconds, it passes -0.08 for x.
  const ink::Vec2 right = GetTransform().Right();
  const float step = ink::Time::DeltaTime() * speed;
  GetTransform().Translate({-right.x * step, -right.y * step, 0});
}

ink::Routine Helicopter::Fire() {
  while (true) {
    // The first shot comes at once on enabling, and the wait follows it.
    Shot();
    // A zero rate would spin inside one frame; every wait lasts at least a frame.
    co_await ink::WaitForSeconds(rateOfSpeed);
  }
}

void Helicopter::Shot() {
  // Missing parts skip only this shot; the routine goes on and fires once they are set.
  if (!weapon || !gun || bulletPrefab.Empty()) return;
  if (audioSourceGun) audioSourceGun->PlayOneShot(weapon->ClipFire);
  ink::GameObject* made = ink::Instantiate(bulletPrefab.path, gun.Get());
  if (!weapon->effectShot.Empty()) ink::Instantiate(weapon->effectShot.path, gun.Get());
  if (!made) return;
  auto* bullet = made->GetComponent<Bullet>();
  if (!bullet) {
    ink::Log::Error("bullet template '" + bulletPrefab.path + "' of helicopter '" + Owner().Name() + "' has no Bullet");
    // An object without a Bullet cannot be given damage, life or speed, so it is removed instead
    // of being left at the gun.
    ink::Destroy(made);
    return;
  }
  bullet->Setup(weapon->Damage, tagsKill, 1, weapon->WeaponType, kBulletLife, kBulletSpeed, nullptr);
  bullet->InitTracer({made->GetTransform().LocalEulerAngles()});
  if (!cartrigeEffect.Empty()) ink::Instantiate(cartrigeEffect.path, gun.Get());
}

}  // namespace inkfront
