#pragma once
// BlastWave: the area damage of one explosion. In its first late frame step it hurts every hit
// area's owner within its radius once, with the full damage (no fall-off), provided the blast
// itself is below its height limit; then it shows the explosion and removes itself.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/registry.h"
#include "engine/physics/physics_fields.h"

namespace inkfront {

class IDamagable;

class BlastWave : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<BlastWave>& t) {
    t.Field("damage", &BlastWave::damage)
        .Field("direction", &BlastWave::direction)
        .Field("minimumDamageHeight", &BlastWave::minimumDamageHeight)
        .Field("tagsDamagable", &BlastWave::tagsDamagable)
        .Field("damageRadius", &BlastWave::damageRadius);
  }

  ink::TemplateRef explosionEffect;  // "boom_grenade"
  ink::TemplateRef bloodMeat;        // "blood_meat"
  std::int32_t damage = 0;
  std::int32_t direction = 0;
  float minimumDamageHeight = 2.5f;  // world height the blast must be below to hurt
  std::vector<std::string> tagsDamagable;
  ink::NonNegative damageRadius{0};  // world units, measured in 3D
  std::vector<IDamagable*> damaged;  // already hurt by this blast

  // `distance` becomes the height limit.
  void Init(float radius, std::int32_t damage, std::int32_t direction, float distance,
            std::vector<std::string> tagsDamagable);

  void Awake() override;
  void LateUpdate() override;

 private:
  void HurtAround();
  bool done_ = false;
};

}  // namespace inkfront
