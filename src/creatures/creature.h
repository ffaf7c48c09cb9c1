#pragma once
// Creature: the base of every fighting character (the player, enemies, allies, zombies, hostages,
// vehicles). It owns the health and armour counters, resolves hits through armour, dies in a fixed
// order, heals, regenerates, picks up air-dropped crates and respawns. Every creature's hits and
// deaths are announced through the class-wide events below.
//
// Template layout the rules rely on: child 0 is where a death explosion goes off, child 6 the
// camera anchor, child 7 the anchor of the dropped-magazine effect, child 8 the HUD bar anchor;
// hit areas carry Target components tagged "head" or "body".
#include <cstdint>
#include <memory>
#include <string>

#include "core/configuration.h"
#include "core/damagable.h"
#include "core/damager_args.h"
#include "core/movable.h"
#include "core/stat.h"
#include "engine/object/registry.h"
#include "engine/routine/routine.h"
#include "weapons/magazine.h"

namespace ink {
class SkeletonAnimation;
class Collider2D;
}  // namespace ink

namespace inkfront {

class Gun;
class GunTwoReplacer;
class Level;
class StateController;
class WeaponDroped;

class Creature : public ink::Component, public IMovable, public IDamagable {
 public:
  template <class T>
  static void DescribeCreature(ink::TypeBuilder<T>& t) {
    t.Field("DestroyToDie", &Creature::DestroyToDie)
        .Field("TimeDestroy", &Creature::TimeDestroy)
        .Field("IsCopySpeed", &Creature::IsCopySpeed)
        .Field("shootingDistance", &Creature::shootingDistance)
        .Field("ragdoll", &Creature::useRagdoll)
        .Method("ChangeColor", &Creature::ChangeColor)
        .Method("DelayActivatedForLoadingSkeleton", &Creature::DelayActivatedForLoadingSkeleton)
        .Method("GrenadeSpawn", &Creature::GrenadeSpawn);
  }

  // Class-wide events: listeners subscribe once and hear every creature.
  static ink::Event<const DamagerArgs&> EventApplyDamage;
  static ink::Event<const DamagerArgs&> EventDie;
  static ink::Event<Creature*, bool, const std::string&> EventCollisionWeaponInFloor;
  static ink::Event<Creature*> EventActiveted;
  static ink::Event<Creature*> EventForDoor;

  ink::Ref<ink::GameObject> BarTarget;
  ink::Ref<ink::SkeletonAnimation> SkeletonAnimation;
  ink::Ref<ink::SkeletonAnimation> MeshRenderer;  // the body renderer: the skeleton's own drawing
  ink::Ref<inkfront::StateController> StateController;
  bool useRagdoll = true;  // the template lets the skeleton fall as a ragdoll at death
  inkfront::Configuration Configuration;
  ink::Ref<WeaponDroped> CurrentReplacement;
  ink::TemplateRef effectHealthReset;
  ink::Ref<GunTwoReplacer> gunSecond;
  Stat Armor;
  Stat Health;
  ink::Ref<inkfront::Gun> Gun;
  std::int32_t DirectionWeapon = 1;
  float Speed = 0;
  float timeJump = 0;
  bool DestroyToDie = true;
  float TimeDestroy = 2.0f;
  bool IsJumpTranslate = false;
  bool IsThrowGrenade = false;
  bool IsCopySpeed = false;
  ink::Vec3 StartSize{1, 1, 1};
  float shootingDistance = 2.0f;
  Level* levelInstance = nullptr;

  // The state controller's state; Dead for a creature that has died.
  StateCreature CurrentState() const;
  bool IsActive() const;

  // IDamagable
  bool IsDamagable() const override;
  void ApplyDamage(DamagerArgs args) override;

  // IMovable
  void Move() override = 0;
  void Attach() override;
  void DeAttach() override;
  bool IsMovable() const override { return isMovable_; }
  void SetMovable(bool movable) override { isMovable_ = movable; }
  ink::Transform* CurrentTransform() const override;

  // A creature removed from the scene without dying leaves the movement driver too.
  void OnDestroy() override;
  // Takes its id at creation.
  void Awake() override;

  // "Enemy 3": the kind and its serial in this scene, given at creation and never reused while
  // the scene runs, so reports name the same creature the same way before and after it is
  // announced, dies or is removed. The same scene played again hands out the same ids.
  const std::string& Id() const { return id_; }

  virtual void Init();
  virtual void Die(DamagerArgs args);
  virtual void UseHealthRepair(std::int32_t repair);

  // Actions (creature_actions.cpp). Each refuses silently when it is not allowed now.
  void MoveDirection(float inputX, float inputY);
  void Flip(int dir);
  void TranslateCreature(float direction);
  virtual void Jump();
  void Jumper();
  virtual void RunStart();
  virtual void RunEnd();
  virtual void FireStart(int direction);
  virtual void FireEnd();
  virtual void ThrowGrenade();
  void GrenadeSpawn();
  virtual void ChangeWeapon();
  virtual void ReplaceWeapon();
  void SendWeaponCollision(ink::Collider2D& collider, bool state);

  static constexpr float kDeadZone = 0.15f;
  static constexpr float kCrouchThreshold = -0.3f;

  void ChangeColor();
  void DelayActivatedForLoadingSkeleton();
  void ChangeCloth(const std::shared_ptr<ClothSO>& clothSo);
  void SendUseCaseAirDrop(ink::Collider2D& collider);
  ink::Routine Regenerate(std::int32_t regenValue, float perTimeRegenValue, std::int32_t valueRegen);
  void Drop(const std::shared_ptr<WeaponSO>& weaponSo, const MagazinePtr& magazine);
  void Respawn();
  void Teleport(ink::Vec3 newPoint);

  // The object's child at `index`, or null.
  ink::GameObject* Child(int index) const;
  // Shows an effect of the level's catalogue as a child of this creature (boosters use it too).
  void ShowEffect(const std::string& id);

 protected:
  bool GunFiring() const;
  bool GunReloading() const;

 private:
  bool isMovable_ = false;
  // Death is final even for a creature whose state cannot be recorded (no skeleton) and even
  // after RunEnd has set Idle: a dead creature always reads as Dead.
  bool dead_ = false;
  std::string id_;
};

}  // namespace inkfront
