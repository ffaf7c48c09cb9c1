/*
 * Carries a creature from creation to removal. Awake gives it an id, and Init collects its
 * components and joins the movement driver while the body is still scaled to nothing. A kind with
 * a coloured body, such as Ally, then schedules ChangeColor, which shows it and leads to
 * EventActiveted. Hits enter through ApplyDamage and go on to Die once health is below zero, with
 * EventDie raised last. Healing goes through Stat::Reset and so stops at the maximum.
 */
#include "creatures/creature.h"

#include <map>
#include <memory>

#include "battle/air/air_drop.h"
#include "battle/gameplay_movement.h"
#include "battle/level.h"
#include "core/constants.h"
#include "creatures/player.h"
#include "creatures/state_controller.h"
#include "engine/base/log.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/skeleton/ragdoll.h"
#include "engine/skeleton/skeleton_animation.h"
#include "meta/gameplay_manager.h"
#include "weapons/gun.h"
#include "weapons/weapon_droped.h"

namespace inkfront {

ink::Event<const DamagerArgs&> Creature::EventApplyDamage;
ink::Event<const DamagerArgs&> Creature::EventDie;
ink::Event<Creature*, bool, const std::string&> Creature::EventCollisionWeaponInFloor;
ink::Event<Creature*> Creature::EventActiveted;
ink::Event<Creature*> Creature::EventForDoor;

namespace {
constexpr int kBarAnchorChild = 8;
constexpr int kExplosionPointChild = 0;
constexpr const char* kBossWithAlliesScene = "Kill the boss with allies";
}  // namespace

// The flag is asked before the controller, so a later state change cannot bring a dead creature
// back.
StateCreature Creature::CurrentState() const {
  if (dead_) return StateCreature::Dead;
  return StateController ? StateController->PastState() : StateCreature::Idle;
}

bool Creature::IsActive() const { return OwnerPtr() && Owner().ActiveInHierarchy(); }

bool Creature::IsDamagable() const { return CurrentState() != StateCreature::Dead && IsActive(); }

ink::Transform* Creature::CurrentTransform() const { return OwnerPtr() ? &GetTransform() : nullptr; }

ink::GameObject* Creature::Child(int index) const { return OwnerPtr() ? Owner().GetChild(index) : nullptr; }

void Creature::Attach() {
  if (GameplayMovement::Instance) GameplayMovement::Instance->AddMovable(this);
}

void Creature::DeAttach() {
  if (GameplayMovement::Instance) GameplayMovement::Instance->DelMovable(this);
}

namespace {

// Serials per kind for the scene being played; a new scene (or the same one again) starts over.
class CreatureSerials final : public ink::WorldSystem {
 public:
  // Created on first use and kept by the world, so creatures of one world count from the same map.
  static CreatureSerials& Of(ink::World& world) {
    if (auto* serials = world.GetSystem<CreatureSerials>()) return *serials;
    return *world.AddSystem(std::make_unique<CreatureSerials>());
  }
  // A kind not seen before starts at 0 and is incremented first, so its first serial is 1.
  int Next(const std::string& kind) { return ++next_[kind]; }
  void SceneUnloading() override { next_.clear(); }

 private:
  std::map<std::string, int> next_;
};

}  // namespace

void Creature::Awake() {
  const std::string kind = TypeName();
  id_ = kind + " " + std::to_string(CreatureSerials::Of(Owner().GetWorld()).Next(kind));
}

void Creature::OnDestroy() { DeAttach(); }

void Creature::Init() {
  Owner().SetActive(true);
  // Must be read before the next line zeroes the scale, or ChangeColor would restore a size of
  // zero.
  StartSize = GetTransform().LocalScale();
  GetTransform().SetLocalScale({0, 0, 0});  // hidden until ChangeColor
  levelInstance = Level::Instance;
  SkeletonAnimation = Owner().GetComponentInChildren<ink::SkeletonAnimation>(true);
  MeshRenderer = SkeletonAnimation;
  Gun = Owner().GetComponent<inkfront::Gun>();
  gunSecond = Owner().GetComponent<GunTwoReplacer>();
  StateController = Owner().GetComponent<inkfront::StateController>();
  if (!StateController) ink::Log::Error("creature '" + Owner().Name() + "' has no StateController on its template");
  if (levelInstance) {
    // A failed lookup is logged and set-up goes on, so a missing effect does not keep the creature
    // out of battle.
    try {
      effectHealthReset = levelInstance->Effect(Constants::EFFECT_HEALTH_RESET);
    } catch (const std::exception& e) {
      ink::Log::Error(e.what());
    }
  }
  if (ink::GameObject* anchor = Child(kBarAnchorChild)) BarTarget = anchor;
  Speed = Configuration.Speed;
  Attach();
}

void Creature::ChangeColor() {
  // Sent in just before the battle was decided and not yet shown: it never arrives.
  if (levelInstance && levelInstance->BattleEnded() && !dynamic_cast<Player*>(this)) {
    Owner().SetActive(false);
    return;
  }
  GameplayManager::ChangeStickmanColor(Configuration.MainColor, MeshRenderer.Get());
  GetTransform().SetLocalScale(StartSize);
  // The announcement waits a moment after the body is shown, so EventActiveted listeners run after
  // this method has returned.
  Invoke("DelayActivatedForLoadingSkeleton", 0.01f);
}

void Creature::DelayActivatedForLoadingSkeleton() {
  EventActiveted(this);
  if (ink::GameObject* anchor = Child(kBarAnchorChild)) BarTarget = anchor;
}

void Creature::ChangeCloth(const std::shared_ptr<ClothSO>& clothSo) {
  if (!clothSo) return;
  GameplayManager::AttachSkin(ink::EnumName(clothSo->Type), clothSo->Id, SkeletonAnimation.Get());
}

// Armour takes the whole hit, then its new value decides what health loses. With armour 10, a hit
// of 10 leaves it at 0, which still absorbs, so health loses only the divided damage. A hit of 11
// takes it to -1, and health loses the full 11. Health of exactly 0 survives.
void Creature::ApplyDamage(DamagerArgs args) {
  const std::int32_t d = args.Damage;
  if (Armor.CurrentValue() >= 0) Armor.InflictDamage(d);
  Health.InflictDamage(Armor.CurrentValue() < 0 ? d : d / Constants::ARMOR_INFLICT);
  EventApplyDamage(args);
  if (Health.CurrentValue() >= 0) return;
  // Here the player is handed to the level's pop-up and this method does not call Die. In the boss
  // scene, in a level of type Other or without a level, the player dies at once like any other
  // creature.
  if (dynamic_cast<Player*>(this) && Level::LevelData.SceneName != kBossWithAlliesScene &&
      Level::LevelData.Type != TypeLevel::Other && levelInstance) {
    levelInstance->ShowPopUpRewardedDead(args);
    return;
  }
  Die(args);
}

// The first check lets a death run once: the body can stay in the scene for TimeDestroy seconds,
// and further hits in that time must not repeat the explosion, the drop or EventDie.
void Creature::Die(DamagerArgs args) {
  if (CurrentState() == StateCreature::Dead) return;
  if (StateController) StateController->ChangeState(StateCreature::Dead);
  dead_ = true;
  SetMovable(false);
  if (Configuration.ExplosionOnDeath) {
    ink::Vec3 at = Child(kExplosionPointChild) ? Child(kExplosionPointChild)->GetTransform().Position()
                                               : GetTransform().Position();
    ink::Instantiate(Constants::PATH_EXPLOSIVE_DIED, at);
  }
  if (useRagdoll && SkeletonAnimation && SkeletonAnimation->HasSkeleton()) {
    // The sideways speed grows with the damage and takes its sign from the hit's direction, while
    // the vertical speed is the same for any hit.
    ink::Vec2 velocity{static_cast<float>(args.Damage * args.Direction) * Constants::VELOCITY_DEAD_H,
                       Constants::VELOCITY_DEAD_V};
    ink::Ragdoll::Create(*SkeletonAnimation, ink::PhysicsWorld::Of(Owner().GetWorld()).Box2D(), velocity);
  }
  // From here on Owner names the creature that died, which is what EventDie listeners receive. The
  // arguments came by value, so the caller's copy is unchanged.
  args.Owner = this;
  // The player stays registered with the driver, and only the movable flag cleared above marks it
  // as not movable.
  if (!dynamic_cast<Player*>(this)) DeAttach();
  if (DestroyToDie) ink::Destroy(&Owner(), TimeDestroy);
  if (Configuration.DropWeapon && Gun && Gun->CurrentWeaponConfig) Drop(Gun->CurrentWeaponConfig, Gun->GetMagazine());
  // Raised last, so listeners find the creature already marked dead and its weapon already
  // dropped.
  EventDie(args);
}

void Creature::Drop(const std::shared_ptr<WeaponSO>& weaponSo, const MagazinePtr& magazine) {
  if (!weaponSo) return;
  // A creature without a gun drops from its own position.
  ink::Vec3 from = Gun ? Gun->GetTransform().Position() : GetTransform().Position();
  ink::GameObject* dropped = ink::Instantiate(Constants::PATH_WEAPON_DROPED, from + Constants::DROP_FACTOR_AT_HEIGHT);
  if (!dropped) return;
  if (auto* floorWeapon = dropped->GetComponent<WeaponDroped>()) floorWeapon->Init(weaponSo, magazine);
}

void Creature::ShowEffect(const std::string& id) {
  if (!levelInstance) return;
  try {
    const ink::TemplateRef& effect = levelInstance->Effect(id);
    ink::Instantiate(effect.path, &Owner());
  } catch (const std::exception& e) {
    ink::Log::Error(e.what());
  }
}

// Needs a living creature and at least one med-kit in the profile. Otherwise it returns before
// touching the kit count, the health or the effect.
void Creature::UseHealthRepair(std::int32_t repair) {
  if (CurrentState() == StateCreature::Dead) return;
  auto& med = GameplayManager::User().MedSo;
  if (!med || med->Amount <= 0) return;
  if (levelInstance) levelInstance->ChangeAmountHealth(1);
  Health.Reset(repair);
  ShowEffect(Constants::EFFECT_HEALTH_RESET);
}

void Creature::SendUseCaseAirDrop(ink::Collider2D& collider) {
  if (CurrentState() == StateCreature::Dead) return;
  auto* drop = collider.Owner().GetComponent<AirDrop>();
  if (!drop || drop->Owner().IsDestroying()) return;  // a crate is taken once
  switch (drop->CurrentAirType) {
    case AirType::Health:
      // Adds up to 300 without passing the maximum: with a maximum of 500, health 100 becomes 400
      // and health 350 becomes 500.
      Health.Reset(300);
      ShowEffect(Constants::EFFECT_HEALTH_RESET);
      break;
    case AirType::Armor:
      // This can also mend broken armour: -20 with a maximum of 500 becomes 280, and it absorbs
      // hits again.
      Armor.Reset(300);
      ShowEffect(Constants::EFFECT_ARMOR_RESET);
      break;
    case AirType::Ammo:
      if (Gun && Gun->GetMagazine()) Gun->GetMagazine()->TopUpTotalAmmo(100);
      ShowEffect(Constants::EFFECT_AMMO_RESET);
      break;
  }
  AirDrop::EventTaken(drop->CurrentAirType);
  ink::Destroy(&drop->Owner());
}

// Heals first and waits afterwards, so the first step comes without delay. From 50 with a goal of
// 100 and steps of 20, health goes to 70, 90 and 110, unless the maximum stops it sooner. The goal
// must not lie above the maximum and the step must be positive, because the loop ends only when
// the goal is reached.
ink::Routine Creature::Regenerate(std::int32_t regenValue, float perTimeRegenValue, std::int32_t valueRegen) {
  while (Health.CurrentValue() < regenValue) {
    Health.Reset(valueRegen);
    co_await ink::WaitForSeconds(perTimeRegenValue);
  }
}

// Each Reset adds the whole maximum to the current value, so health at -30 of 100 returns as 70.
// The dead flag is not touched, so this suits a creature that has not been through Die.
void Creature::Respawn() {
  Armor.Reset();
  Health.Reset();
  Teleport(Configuration.SpawnPoint);
}

void Creature::Teleport(ink::Vec3 newPoint) { GetTransform().SetPosition(newPoint); }

}  // namespace inkfront
