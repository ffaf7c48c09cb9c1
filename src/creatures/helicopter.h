#pragma once
// Helicopter: an attack helicopter that crosses the screen along its own negative x axis and fires
// at a fixed rate whatever lies below. It is not a creature: it cannot be hit.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/registry.h"
#include "engine/routine/routine.h"

namespace ink {
class AudioSource;
}

namespace inkfront {

class WeaponSO;

class Helicopter : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<Helicopter>& t);  // in helicopter.cpp: needs WeaponSO

  static constexpr float kBulletLife = 2.0f;
  static constexpr float kBulletSpeed = 15.0f;

  float speed = 4;
  float rateOfSpeed = 0.3f;  // seconds between shots
  ink::Ref<ink::GameObject> gun;  // the muzzle; its rotation aims the bullets
  ink::Ref<ink::AudioSource> audioSourceGun;
  std::shared_ptr<WeaponSO> weapon;
  ink::TemplateRef cartrigeEffect;
  std::vector<std::string> tagsKill;
  ink::TemplateRef bulletPrefab;

  void OnEnable() override;
  void LateUpdate() override;

 private:
  ink::Routine Fire();
  void Shot();
};

}  // namespace inkfront
