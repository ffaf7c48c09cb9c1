/*
 * Runs a grenade from throw to blast. OnEnable finds the body and sprite that Setup then uses, a
 * floor contact starts the fuse, and Update counts it down and calls Explode. Explode hands the
 * radius, damage, side, height limit and tags to a new BlastWave, which does the hurting.
 */
#include "weapons/explosive.h"

#include "core/constants.h"
#include "core/grenade_so.h"
#include "engine/base/log.h"
#include "engine/object/game_object.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/clock.h"
#include "weapons/blast_wave.h"

namespace inkfront {

void Explosive::OnEnable() {
  body_ = Owner().GetComponent<ink::Rigidbody2D>();
  ink::GameObject* first = Owner().GetChild(0);
  sprite_ = first ? first->GetComponent<ink::SpriteRenderer>() : nullptr;
}

void Explosive::Setup(const std::shared_ptr<GrenadeSO>& grenadeSo, std::int32_t dir) {
  // With a force of 6 and dir -1 the impulse is (-6, 12): twice as strong upwards as sideways.
  if (body_) body_->AddImpulse({throwForce * static_cast<float>(dir), throwForce * 2});
  direction = dir;
  if (!grenadeSo) return;
  if (!isOvverideDamage) damage = grenadeSo->Damage;
  // The radius override also keeps the template's sprite, because both are taken in this branch.
  if (!isOvverideRadius) {
    radius.value = grenadeSo->MaxRadius;
    if (sprite_) sprite_->SetSprite(grenadeSo->SpriteMain);
  }
}

void Explosive::OnCollisionEnter2D(const ink::Collision2D& collision) {
  if (collision.gameObject && collision.gameObject->CompareTag(Constants::TAG_FLOOR) && !explosionWithoutTouch)
    startTimer = true;
}

void Explosive::Update() {
  if (startTimer && timeItTakesToExplodeWhenItHitsTheGround > 0 && !explosionWithoutTouch)
    timeItTakesToExplodeWhenItHitsTheGround -= ink::Time::DeltaTime();
  // A fuse authored as 0 or less explodes at the first update, with or without a floor contact.
  if (explosionWithoutTouch || timeItTakesToExplodeWhenItHitsTheGround <= 0) Explode();
}

void Explosive::Explode() {
  if (exploded_) return;
  exploded_ = true;
  const ink::Vec3 at = GetTransform().Position();
  ink::Destroy(&Owner());
  if (blastWave.Empty()) return;
  ink::GameObject* made = ink::Instantiate(blastWave.path, at);
  if (!made) return;
  auto* blast = made->GetComponent<BlastWave>();
  if (!blast) {
    ink::Log::Error("blast '" + blastWave.path + "' of explosive '" + Owner().Name() + "' has no BlastWave");
    ink::Destroy(made);
    return;
  }
  // Init follows in the same call as the creation, so the blast has its values before its first
  // LateUpdate.
  blast->Init(radius.value, damage, direction, minimumDamageHeight, tags);
}

}  // namespace inkfront
