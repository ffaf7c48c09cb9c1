/*
 * Fires, reloads and swaps the weapon a creature holds. ChangeGun loads a configuration and
 * derives the shot, animation and reload times from it; Update compares its clocks with them and
 * calls Shoot or Reload. Shoot creates the bullet at the muzzle and hands it the damage, tags and
 * tracer rotations. GunTwoReplacer looks after the second weapon, the one carried on the hip or
 * back.
 */
#include "weapons/gun.h"

#include <algorithm>

#include "battle/level.h"
#include "core/constants.h"
#include "creatures/creature.h"
#include "creatures/player.h"
#include "creatures/state_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/object/game_object.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "engine/skeleton/bone_follower.h"
#include "engine/time/clock.h"
#include "meta/gameplay_manager.h"
#include "weapons/bullet.h"
#include "weapons/infinite_ammo.h"

namespace inkfront {

namespace {
constexpr int kClipAnchorChild = 7;  // the owner's child where the dropped magazine appears
}  // namespace

void Gun::Describe(ink::TypeBuilder<Gun>& t) {
  t.Field("TagsKill", &Gun::TagsKill)
      .Field("bulletPrefab", &Gun::bulletPrefab)
      .Field("audioSource", &Gun::audioSource)
      .Field("audioSourceReload", &Gun::audioSourceReload)
      .Field("pointsShotGun", &Gun::pointsShotGun)
      .Field("isDamageOvverided", &Gun::isDamageOvverided)
      .Field("damage", &Gun::damage)
      .Field("initTracer", &Gun::initTracer)
      .Field("ownerCreature", &Gun::ownerCreature)
      .Field("LocalInfiniteAmmo", &Gun::LocalInfiniteAmmo);
}

// The holder is the creature on the same object unless the template names another.
void Gun::Awake() {
  if (!ownerCreature) ownerCreature = Owner().GetComponentInParent<Creature>();
}

void GunTwoReplacer::Awake() {
  if (!ownerGunTwo) ownerGunTwo = Owner().GetComponentInParent<Creature>();
}

void Gun::ChangeGun(std::shared_ptr<WeaponSO> weapon) {
  if (!weapon) return;
  CurrentWeaponConfig = weapon;
  if (Level::Instance) {
    // A failed lookup is logged and the change goes on, since Shoot and Reload skip an empty
    // effect.
    try {
      cartrigeEffect_ = Level::Instance->Effect(Constants::EFFECT_SLEEVE);
      reloadEffect_ = Level::Instance->Effect(Constants::EFFECT_CLIP);
    } catch (const std::exception& e) {
      ink::Log::Error(e.what());
    }
  }
  // A magazine that already exists is kept with its contents. A new one for 30 rounds and 4
  // magazines is created with 30 and 120.
  if (!magazine_) magazine_ = std::make_shared<Magazine>(weapon->Ammo, weapon->Ammo * weapon->Magazine);
  // The gun uses seven tenths of the configured time: 2 s becomes 1.4 s. The player's upgrade
  // shortens that further, while other holders keep it.
  timeReload_ = weapon->TimeReload * 7.0f / 10.0f;
  if (dynamic_cast<Player*>(ownerCreature.Get())) {
    const auto& levels = GameplayManager::User().UpgradeLevels;
    const int reloadLevel = levels.size() > 3 ? levels[3] : 0;
    timeReload_ *= 1.0f - Constants::RELOADING_FACTOR_UPGRADE * static_cast<float>(reloadLevel);
  }
  currentTimeReload_ = timeReload_;
  HoldMuzzle(weapon->WeaponType);
  AudioClipReload = weapon->ClipReload;
  // 600 shots per minute give 0.1 s between shots; a rate of zero or less falls back to 1 s
  // instead of dividing by it.
  SetShotInterval(weapon->ShotsPerMinute > 0 ? 1.0f / (weapon->ShotsPerMinute / 60.0f) : 1.0f);
  if (Creature* owner = ownerCreature.Get(); owner && owner->SkeletonAnimation) {
    GameplayManager::SetSkinStickman(weapon->WeaponType, owner->SkeletonAnimation.Get());
    GameplayManager::AttachSkin(Constants::GetSlotNameByWeaponType(weapon->WeaponType), weapon->Id,
                                owner->SkeletonAnimation.Get());
  }
}

void Gun::SetShotInterval(float a) {
  timeMinNextShot_ = a;
  timeAttack_ = a;  // the first shot after a change comes at once
  // The animation never restarts faster than its own length, so quick guns fire several shots
  // within one animation.
  const float period = std::max(a, Constants::DURATION_SHOT_ANIMATION);
  timeAnimation_ = period;
  timeAnimationRuntime_ = period;
  // For slow guns the scale stretches the animation over the whole interval: if it lasted 0.2 s
  // and shots came every 0.5 s, the scale would be 0.4.
  timeScaleLowRate_ = period == Constants::DURATION_SHOT_ANIMATION ? 1.0f : Constants::DURATION_SHOT_ANIMATION / a;
}

void Gun::ChangeRateOfFire(int factor) {
  if (!CurrentWeaponConfig || factor <= 0 || CurrentWeaponConfig->ShotsPerMinute <= 0) return;
  // Starts from the configured rate, so repeated calls do not pile up and a factor of 1 restores
  // the normal interval.
  SetShotInterval(1.0f / (CurrentWeaponConfig->ShotsPerMinute * static_cast<float>(factor) / 60.0f));
}

void Gun::Update() {
  Creature* owner = ownerCreature.Get();
  if (isFire_ && owner && magazine_ && CurrentWeaponConfig && owner->CurrentState() != StateCreature::Dead &&
      timeAttack_ >= timeMinNextShot_) {
    // A gun with unlimited ammunition never runs dry, even with nothing left in it: asking for
    // the other weapon then would leave a player who took the booster unable to shoot at all.
    const bool infinite = InfiniteAmmo::Battle() || LocalInfiniteAmmo;
    if (magazine_->IsEmpty() && !infinite) {
      owner->ChangeWeapon();
      return;  // the clocks stand still until the swap
    }
    // The round is asked for first, so unlimited ammunition still uses up what the magazine holds
    // and then goes on shooting. When no round comes and ammunition is limited, a reload starts.
    if (magazine_->TryTakeFromMagazine() || infinite) {
      Shoot(*owner);
    } else if (!isReload_) {
      Reload();
    }
    timeAttack_ = 0;
    // Reload may have begun just above; without the isReload_ test the shooting state would
    // replace the reload state.
    if (timeAnimationRuntime_ >= timeAnimation_ && !isReload_) {
      if (owner->StateController) owner->StateController->ChangeState(StateCreature::Shoot_Not_Looping);
      timeAnimationRuntime_ = 0;
    }
  }
  const float dt = ink::Time::DeltaTime();
  timeAnimationRuntime_ += dt;
  timeAttack_ += dt;
  if (isReload_) AdvanceReload(dt);
}

void Gun::AdvanceReload(float dt) {
  currentTimeReload_ -= dt;
  // With 2 s in all and 0.5 s left this is 75. A reload time of zero or less counts as complete,
  // which avoids the division.
  percentReload_ = timeReload_ > 0 ? (timeReload_ - currentTimeReload_) / timeReload_ * 100.0f : 100.0f;
  if (currentTimeReload_ <= 0) {
    isReload_ = false;
    if (magazine_) magazine_->ChangeMagazine();
    // Listeners get 0, not 100, on the finishing step, and the countdown is refilled for the next
    // reload.
    percentReload_ = 0;
    currentTimeReload_ = timeReload_;
  }
  EventReload(percentReload_);
}

void Gun::HoldMuzzle(WeaponType held) {
  // Only the held weapon's muzzle is read (shots, flashes): the others follow the hand on demand.
  // A template may give several weapons the same muzzle.
  auto follower = [&](std::size_t i) -> ink::BoneFollower* {
    ink::GameObject* muzzle = i < pointsShotGun.size() ? pointsShotGun[i].Get() : nullptr;
    return muzzle ? muzzle->GetComponent<ink::BoneFollower>() : nullptr;
  };
  ink::BoneFollower* heldFollower = follower(static_cast<std::size_t>(ToInt(held)));
  // Followers are compared, not indexes, so a muzzle shared with the held weapon is not put on
  // demand.
  for (std::size_t i = 0; i < pointsShotGun.size(); ++i)
    if (ink::BoneFollower* f = follower(i); f && f != heldFollower) f->SetOnDemand(true);
  if (heldFollower) heldFollower->SetOnDemand(false);
}

ink::GameObject* Gun::MuzzleFor(WeaponType type) {
  const auto index = static_cast<std::size_t>(ToInt(type));
  if (index < pointsShotGun.size())
    if (ink::GameObject* muzzle = pointsShotGun[index].Get()) {
      // An on-demand follower may lag behind the hand, so it is brought up to date before its
      // position is used.
      if (auto* follower = muzzle->GetComponent<ink::BoneFollower>()) follower->CatchUp();
      return muzzle;
    }
  if (!warnedNoMuzzle_) {
    warnedNoMuzzle_ = true;
    ink::Log::Warning("gun on '" + Owner().Name() + "' has no muzzle point for " + std::string(ink::EnumName(type)) +
                      ": shooting from the gun's object");
  }
  // The caller gets a usable object even without a muzzle; the flag limits the warning to one per
  // gun.
  return &Owner();
}

void Gun::Shoot(Creature& owner) {
  const WeaponSO& weapon = *CurrentWeaponConfig;
  if (audioSource) audioSource->PlayOneShot(weapon.ClipFire);
  ink::GameObject* muzzle = MuzzleFor(weapon.WeaponType);
  // Without a bullet template the shot is just its sound.
  if (bulletPrefab.Empty()) return;
  ink::GameObject* made = ink::Instantiate(bulletPrefab.path, muzzle);
  if (!made) return;
  auto* bullet = made->GetComponent<Bullet>();
  if (!bullet) {
    ink::Log::Error("bullet template '" + bulletPrefab.path + "' of the gun on '" + Owner().Name() + "' has no Bullet");
    ink::Destroy(made);
    return;
  }
  made->GetTransform().TranslateLocal({static_cast<float>(owner.DirectionWeapon), 0, 0});
  if (!weapon.effectShot.Empty()) ink::Instantiate(weapon.effectShot.path, muzzle);
  // Setup detaches the bullet from the muzzle. This must precede Recline, whose local angles are
  // later used as world angles for the tracers.
  bullet->Setup(isDamageOvverided ? damage : weapon.Damage, TagsKill, owner.DirectionWeapon, weapon.WeaponType,
                kBulletLife, kBulletSpeed, &owner);
  if (!cartrigeEffect_.Empty()) ink::Instantiate(cartrigeEffect_.path, muzzle);

  const int reclines = weapon.WeaponType == WeaponType::ShotGun ? kShotgunPellets : 1;
  std::vector<ink::Vec3> rotations;
  rotations.reserve(static_cast<std::size_t>(reclines));
  // A shotgun still fires one bullet; its pellets are extra rotations for tracer lines. Each pass
  // turns the bullet itself, so it flies along the last rotation.
  for (int i = 0; i < reclines; ++i) rotations.push_back(Recline(made->GetTransform(), weapon.ScatterType));
  if (initTracer) bullet->InitTracer(rotations);
}

ink::Vec3 Gun::Recline(ink::Transform& bullet, ScatterType currentScatterType) {
  const auto& levels = GameplayManager::User().UpgradeLevels;
  const int accuracy = levels.size() > 1 ? levels[1] : 0;
  const float b = std::min(static_cast<float>(accuracy) * Constants::ACCURACY_FACTOR_UPGRADE, Constants::MAX_RECLINE);
  // Accuracy narrows the spread evenly on both sides: b = 0 gives -4 to 4 and b = 1 gives -3 to 3.
  // A scatter value of 2 would double the latter to -6 to 6 degrees.
  const float r = ink::Random::Range(b - 4.0f, 4.0f - b);
  ink::Vec3 rotation = bullet.LocalEulerAngles();
  rotation.z = r * static_cast<float>(ToInt(currentScatterType));
  bullet.SetLocalEulerAngles(rotation);
  return rotation;
}

void Gun::Reload() {
  Creature* owner = ownerCreature.Get();
  // A running reload is not restarted, and a full magazine or a dead owner leaves everything
  // unchanged.
  if (isReload_ || !owner || owner->CurrentState() == StateCreature::Dead || !magazine_ || magazine_->IsFull()) return;
  owner->FireEnd();
  if (audioSourceReload && !AudioClipReload.empty()) audioSourceReload->PlayOneShot(AudioClipReload);
  if (owner->StateController) owner->StateController->ChangeState(StateCreature::Reload);
  if (ink::GameObject* anchor = owner->Child(kClipAnchorChild); anchor && !reloadEffect_.Empty())
    ink::Instantiate(reloadEffect_.path, anchor);
  // From here Update drives the countdown through AdvanceReload, which changes the magazine at the
  // end.
  isReload_ = true;
}

void GunTwoReplacer::ChangeSecondGun(std::shared_ptr<WeaponSO> secondGun) {
  secondGun_ = std::move(secondGun);
  ink::SkeletonAnimation* skeleton = ownerGunTwo ? ownerGunTwo->SkeletonAnimation.Get() : nullptr;
  if (!secondGun_) {
    GameplayManager::AttachSkin(Constants::BONE_PISTOLS_HIP, "", skeleton);
    GameplayManager::AttachSkin(Constants::BONE_WEAPON_BACK, "", skeleton);
    return;
  }
  // As with the held gun, an existing magazine is kept and not refilled.
  if (!magazine_) magazine_ = std::make_shared<Magazine>(secondGun_->Ammo, secondGun_->Ammo * secondGun_->Magazine);
  const bool pistol = secondGun_->WeaponType == WeaponType::Pistol;
  // Both slots are written on each change, so moving from a pistol to a larger weapon does not
  // leave the pistol's id on the hip.
  GameplayManager::AttachSkin(pistol ? Constants::BONE_PISTOLS_HIP : Constants::BONE_WEAPON_BACK, secondGun_->Id, skeleton);
  GameplayManager::AttachSkin(pistol ? Constants::BONE_WEAPON_BACK : Constants::BONE_PISTOLS_HIP, "", skeleton);
}

}  // namespace inkfront
