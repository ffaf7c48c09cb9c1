#pragma once
// Gun: the weapon a creature holds. It is configured from a weapon definition, keeps the held
// weapon's ammunition in a Magazine, and dresses the owner's skeleton with the weapon.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/weapon_so.h"
#include "engine/object/registry.h"
#include "weapons/magazine.h"

namespace inkfront {

class Creature;

class Gun : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<Gun>& t) {
    t.Field("TagsKill", &Gun::TagsKill)
        .Field("isDamageOvverided", &Gun::isDamageOvverided)
        .Field("damage", &Gun::damage)
        .Field("initTracer", &Gun::initTracer)
        .Field("ownerCreature", &Gun::ownerCreature);
  }

  ink::Event<float> EventReload;       // reload progress in percent while reloading
  std::vector<std::string> TagsKill;   // owner tags of the targets this gun's bullets may hurt
  bool isDamageOvverided = false;
  std::int32_t damage = 10;
  std::shared_ptr<WeaponSO> CurrentWeaponConfig;
  ink::Ref<Creature> ownerCreature;
  std::string AudioClipReload;
  bool initTracer = true;
  bool LocalInfiniteAmmo = false;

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

 protected:
  void SetShotInterval(float seconds);

  float timeReload_ = 0;
  float currentTimeReload_ = 0;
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
