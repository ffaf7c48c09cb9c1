#pragma once
// Gun: the weapon a creature holds. It is configured from a weapon definition, keeps the held
// weapon's ammunition in a Magazine, and dresses the owner's skeleton with the weapon. While its
// fire is on it shoots at the weapon's rate, at most once a frame, and reloads by itself when the
// magazine runs dry. Clocks advance by the frame time.
//
// Template: `pointsShotGun` lists six muzzle points, one per WeaponType in the type's order;
// `bulletPrefab` is the Bullet template; `audioSource` plays shots, `audioSourceReload` reloads.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/weapon_so.h"
#include "engine/base/math.h"
#include "engine/object/registry.h"
#include "weapons/magazine.h"

namespace ink {
class AudioSource;
class Transform;
}  // namespace ink

namespace inkfront {

class Bullet;
class Creature;

class Gun : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<Gun>& t);  // in gun.cpp: needs the full field types

  // What every shot is given.
  static constexpr float kBulletLife = 0.3f;   // seconds
  static constexpr float kBulletSpeed = 30.0f; // world units per second
  static constexpr int kShotgunPellets = 8;    // tracers of one shotgun shot

  ink::Event<float> EventReload;       // reload progress in percent while reloading
  std::vector<std::string> TagsKill;   // owner tags of the targets this gun's bullets may hurt
  ink::TemplateRef bulletPrefab;
  ink::Ref<ink::AudioSource> audioSource;
  ink::Ref<ink::AudioSource> audioSourceReload;
  std::vector<ink::Ref<ink::GameObject>> pointsShotGun;  // muzzle per WeaponType
  bool isDamageOvverided = false;
  std::int32_t damage = 10;
  std::shared_ptr<WeaponSO> CurrentWeaponConfig;
  ink::Ref<Creature> ownerCreature;
  std::string AudioClipReload;
  bool initTracer = true;
  bool LocalInfiniteAmmo = false;  // fire on with an empty magazine, without cartridges

  float TimeReload() const { return timeReload_; }
  bool IsReload() const { return isReload_; }
  bool IsFire() const { return isFire_; }
  float TimeScaleLowRateWeaponAnimation() const { return timeScaleLowRate_; }
  const MagazinePtr& GetMagazine() const { return magazine_; }
  void SetMagazine(MagazinePtr magazine) { magazine_ = std::move(magazine); }

  void Awake() override;
  // Configures the gun for a weapon; an existing magazine is kept (swaps exchange its contents).
  void ChangeGun(std::shared_ptr<WeaponSO> weapon);
  void AddTagKill(const std::string& tag) { TagsKill.push_back(tag); }
  // Multiplies the weapon's rate of fire by `factor` (the rate-of-fire booster); a factor of zero
  // or less is ignored rather than stopping the gun for good.
  void ChangeRateOfFire(int factor);
  void Fire(bool condition) { isFire_ = condition; }
  // Starts a reload unless one is under way, the owner is dead or the magazine is full.
  void Reload();
  // Turns a bullet by a random spread angle about the screen axis and returns its new rotation.
  static ink::Vec3 Recline(ink::Transform& bullet, ScatterType currentScatterType);

  // The frame step: shooting, clocks, reloading.
  void Update() override;

  float TimeMinNextShot() const { return timeMinNextShot_; }
  float TimeAnimation() const { return timeAnimation_; }
  float PercentReload() const { return percentReload_; }

 protected:
  void SetShotInterval(float seconds);
  void Shoot(Creature& owner);
  // The muzzle a shot of `type` leaves from, where following the hand every frame would have put it.
  ink::GameObject* MuzzleFor(WeaponType type);
  void HoldMuzzle(WeaponType held);
  void AdvanceReload(float dt);

  float timeReload_ = 0;
  float currentTimeReload_ = 0;
  float percentReload_ = 0;
  bool warnedNoMuzzle_ = false;
  float timeMinNextShot_ = 0;
  float timeAttack_ = 0;
  float timeAnimation_ = 0;
  float timeAnimationRuntime_ = 0;
  float timeScaleLowRate_ = 1;
  bool isReload_ = false;
  bool isFire_ = false;
  MagazinePtr magazine_;
  ink::TemplateRef cartrigeEffect_;
  ink::TemplateRef reloadEffect_;
};

// GunTwoReplacer: holds a creature's second weapon, shown on the hip (pistols) or the back.
class GunTwoReplacer : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<GunTwoReplacer>& t) { t.Field("ownerGunTwo", &GunTwoReplacer::ownerGunTwo); }
  ink::Ref<Creature> ownerGunTwo;

  void Awake() override;
  const std::shared_ptr<WeaponSO>& SecondGun() const { return secondGun_; }
  const MagazinePtr& GetMagazine() const { return magazine_; }
  void SetMagazine(MagazinePtr magazine) { magazine_ = std::move(magazine); }
  void ChangeSecondGun(std::shared_ptr<WeaponSO> secondGun);

 private:
  std::shared_ptr<WeaponSO> secondGun_;
  MagazinePtr magazine_;
};

}  // namespace inkfront
