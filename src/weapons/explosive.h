#pragma once
// Explosive: a thrown grenade, a placed charge or an explosion that goes off at once. A grenade
// arms when it touches the floor and explodes when its fuse runs out; `explosionWithoutTouch`
// explodes in the first frame. Exploding makes the blast (BlastWave) and removes the explosive.
//
// Template: a dynamic Rigidbody2D with a solid collider (for the floor contact), the Explosive,
// and a SpriteRenderer on the first child that shows the grenade.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/registry.h"
#include "engine/physics/physics_fields.h"

namespace ink {
class Rigidbody2D;
class SpriteRenderer;
}  // namespace ink

namespace inkfront {

class GrenadeSO;

class Explosive : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<Explosive>& t) {
    t.Field("blastWave", &Explosive::blastWave)
        .Field("startTimer", &Explosive::startTimer)
        .Field("direction", &Explosive::direction)
        .Field("timeItTakesToExplodeWhenItHitsTheGround", &Explosive::timeItTakesToExplodeWhenItHitsTheGround)
        .Field("isOvverideDamage", &Explosive::isOvverideDamage)
        .Field("isOvverideRadius", &Explosive::isOvverideRadius)
        .Field("explosionWithoutTouch", &Explosive::explosionWithoutTouch)
        .Field("damage", &Explosive::damage)
        .Field("radius", &Explosive::radius)
        .Field("throwForce", &Explosive::throwForce)
        .Field("minimumDamageHeight", &Explosive::minimumDamageHeight)
        .Field("tags", &Explosive::tags);
  }

  ink::TemplateRef blastWave;
  bool startTimer = false;      // touched the floor: the fuse burns
  std::int32_t direction = 0;   // side it was thrown to, passed to the blast
  float timeItTakesToExplodeWhenItHitsTheGround = 0;  // fuse after the floor contact, seconds
  bool isOvverideDamage = false;
  bool isOvverideRadius = false;
  bool explosionWithoutTouch = false;
  std::int32_t damage = 10000;
  ink::NonNegative radius{10};       // of the blast, world units; a template may not make it negative
  float throwForce = 6;
  float minimumDamageHeight = 2.5f;  // the blast hurts only below this world height
  std::vector<std::string> tags;     // owner tags the blast may hurt

  // Throws it: an impulse up and to `direction`, and the grenade's damage, radius and look unless
  // the template overrides them.
  void Setup(const std::shared_ptr<GrenadeSO>& grenadeSo, std::int32_t direction);

  void OnEnable() override;
  void Update() override;
  void OnCollisionEnter2D(const ink::Collision2D& collision) override;

  bool Exploded() const { return exploded_; }

 private:
  void Explode();

  ink::Ref<ink::Rigidbody2D> body_;
  ink::Ref<ink::SpriteRenderer> sprite_;
  bool exploded_ = false;
};

}  // namespace inkfront
