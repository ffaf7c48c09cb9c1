/*
 * Moves a fired bullet, decides what it hurts and shows the effects of the hit. Setup must run
 * first, since it stores the weapon type on which the rocket and bullpup branches depend. Trigger
 * enter and stay both lead to Hit, which filters by owner tag and damageability, passes the damage
 * to the owner and then usually removes the bullet.
 */
#include "weapons/bullet.h"

#include <algorithm>

#include "battle/level.h"
#include "core/constants.h"
#include "core/damager_args.h"
#include "creatures/creature.h"
#include "engine/base/log.h"
#include "engine/object/game_object.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/time/clock.h"
#include "weapons/gun.h"
#include "weapons/level_effect.h"
#include "weapons/rocket.h"
#include "weapons/splash.h"
#include "weapons/target.h"

namespace inkfront {

void Bullet::Setup(std::int32_t damage, std::vector<std::string> tags, std::int32_t dir, WeaponType owner,
                   float timeDestroy, float newSpeed, Creature* shooter) {
  bloodNormal = LevelEffect("blood");
  bloodMeat = LevelEffect("blood_meat");
  shot = LevelEffect("shot_metal");
  tracer = LevelEffect("tracer");
  repositoryEffects = Level::Instance ? &Level::Instance->Effects() : nullptr;
  Owner().SetParent(nullptr, true);

  damageBullet = damage;
  direction = dir;
  tagsKill = std::move(tags);
  ownerType = owner;
  damager = shooter;
  // isRocket reads ownerType, so that field must be set above. A rocket given speed 30 flies at
  // 20.
  speed = isRocket() ? newSpeed - 10 : newSpeed;
  if (isRocket()) ShowRocket();
  ink::Destroy(&Owner(), isRocket() ? timeDestroy + 1 : timeDestroy);
}

void Bullet::ShowRocket() {
  if (rocketBody.Empty()) return;
  ink::GameObject* body = ink::Instantiate(rocketBody.path, &Owner());
  if (!body) return;
  rocket = body->GetComponent<Rocket>();
  // Without a Rocket the body is dropped and `rocket` stays null; the bullet still flies and
  // hurts, but Hit sets off no blast.
  if (!rocket) {
    ink::Log::Error("rocket body '" + rocketBody.path + "' has no Rocket");
    ink::Destroy(body);
    return;
  }
  rocket->Show(static_cast<float>(direction));
}

void Bullet::InitTracer(const std::vector<ink::Vec3>& vectors) {
  if (isRocket() || tracer.Empty()) return;
  for (const ink::Vec3& rotation : vectors) {
    ink::GameObject* line = ink::Instantiate(tracer.path, &Owner());
    if (!line) return;
    line->GetTransform().SetEulerAngles(rotation);
    if (ink::GameObject* first = line->GetChild(0)) {
      // Mirrors the line's offset for the flight side: an x of 2 becomes -2 when direction is -1.
      // The offset is set before the line is detached from the bullet.
      const float x = first->GetTransform().LocalPosition().x;
      first->GetTransform().SetLocalPosition({x * static_cast<float>(direction), 0, 0});
    }
    line->SetParent(nullptr, true);
  }
}

void Bullet::Update() {
  const float scale = ink::Time::TimeScale();
  // A stopped clock leaves the bullet in place and avoids dividing by zero below.
  if (!(scale > 0)) return;
  // Dividing by the scale undoes slow motion: a delta of 0.005 s at scale 0.25 counts as 0.02 s,
  // which at speed 30 moves 0.6 units.
  const float step = ink::Time::DeltaTime() * static_cast<float>(direction) / scale * speed;
  GetTransform().TranslateLocal({step, 0, 0});
}

void Bullet::Hit(ink::Collider2D& other) {
  // Destroy does not take effect at once, so further contacts may still arrive after the bullet is
  // spent.
  if (removed_) return;
  ink::GameObject& object = other.Owner();
  if (auto* target = object.GetComponent<Target>()) {
    const std::string& tagOwner = target->TagOwner();
    if (std::find(tagsKill.begin(), tagsKill.end(), tagOwner) != tagsKill.end()) {
      IDamagable* owner = target->DamageOwner();
      // An owner that cannot be damaged now, such as a crate without a crouching player, does not
      // stop the bullet.
      if (owner && owner->IsDamagable()) {
        if (Level::IsWin) return;
        if (ownerType == WeaponType::Bullpup) {
          const long long step = ink::PhysicsWorld::Of(Owner().GetWorld()).StepCount();
          // A new physics step empties the list, so a bullpup bullet may hurt the same owner
          // again.
          if (step != hurtStep_) {
            hurtStep_ = step;
            hurtThisStep_.clear();
          }
          if (std::find(hurtThisStep_.begin(), hurtThisStep_.end(), owner) != hurtThisStep_.end()) return;
          hurtThisStep_.push_back(owner);
        }
        DamagerArgs args;
        args.Damage = damageBullet;
        args.Direction = direction;
        args.BoneName = object.Tag();
        args.WeaponType = ownerType;
        args.Owner = target->creature;
        Creature* shooter = damager.Get();
        const Gun* gun = shooter ? shooter->Gun.Get() : nullptr;
        // The id stays empty when the shooter, its gun or the gun's configuration is missing.
        args.WeaponId = gun && gun->CurrentWeaponConfig ? gun->CurrentWeaponConfig->Id : std::string();
        args.Damager = damager;
        const ink::Vec3 at = GetTransform().Position();
        owner->ApplyDamage(std::move(args));

        if (isRocket()) {
          if (Bleeds(tagOwner, false)) MakeBloodSplash(bloodMeat, at, direction);
          if (rocket) rocket->InitBoom(at, damageBullet);
        } else {
          MakeSparks(shot, tagOwner, at);
          if (Bleeds(tagOwner, false)) MakeBloodSplash(bloodNormal, at, direction);
        }
        // A non-bullpup bullet is spent by its first hit, even on other hit areas of this step.
        if (ownerType != WeaponType::Bullpup) Remove();
      }
    }
  }
  if (object.CompareTag(Constants::TAG_FLOOR)) Remove();
}

void Bullet::Remove() {
  removed_ = true;
  ink::Destroy(&Owner());
}

}  // namespace inkfront
