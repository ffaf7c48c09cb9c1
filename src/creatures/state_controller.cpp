/*
 * Translates a creature's state into an animation on its skeleton. ChangeState picks a row for the
 * state, works out the time scale and hands both to ChangeAnimation, which may leave a matching
 * animation running. Jumps and weapon pick-ups play once and come back through OnComplete to Idle.
 * Death plays nothing here and only changes the skin. The last state asked for is remembered in
 * pastState_.
 */
#include "creatures/state_controller.h"

#include "core/constants.h"
#include "creatures/creature.h"
#include "creatures/player.h"
#include "engine/skeleton/skeleton_animation.h"
#include "meta/gameplay_manager.h"
#include "weapons/gun.h"

namespace inkfront {

namespace {
// The state table: animation, track, time scale (negative: the owner's Speed × 0.8), loop, keep.
struct Row {
  std::string_view animation;
  int track;
  float timeScale;
  bool loop;
  bool keep;
};
// Marks a row whose time scale is worked out from the owner's Speed; ChangeState swaps it for the
// real value before use, so it never reaches a track.
constexpr float kBySpeed = -1;

bool FollowsSpeed(StateCreature s) {
  switch (s) {
    case StateCreature::Walk:
    case StateCreature::Run:
    case StateCreature::Crouch_walk:
    case StateCreature::Zombie_walk:
    case StateCreature::Zombie_run:
    case StateCreature::Reverse_Walk:
    case StateCreature::Reverse_Walk_Crouch: return true;
    default: return false;
  }
}
}  // namespace

// References set on the template win; the searches only fill in those left empty.
void StateController::Awake() {
  if (!SkeletonAnimation) SkeletonAnimation = Owner().GetComponentInChildren<ink::SkeletonAnimation>(true);
  if (!owner) owner = Owner().GetComponent<Creature>();
}

float StateController::OwnerSpeed() const { return owner ? owner->Speed : 0; }

std::string_view StateController::ReloadAnimation(WeaponType type) {
  switch (type) {
    case WeaponType::Pistol: return Constants::RELOADING_PISTOL;
    case WeaponType::Submachine: return Constants::RELOADING_SUBMACHINE;
    case WeaponType::Rifle: return Constants::RELOADING_RIFLE;
    case WeaponType::Launcher: return Constants::RELOADING_LAUNCHER;
    case WeaponType::ShotGun: return Constants::RELOADING_SHTGUN1;
    case WeaponType::Bullpup: return Constants::RELOADING_BULLPUP;
  }
  // Reached only by a value outside the cases above, which then reloads like a rifle.
  return Constants::RELOADING_RIFLE;
}

// Null means that nothing was started, either for lack of a skeleton, because the animation was
// kept, or because SetAnimation gave no entry. Callers must test the result before using it.
ink::TrackEntry* StateController::ChangeAnimation(std::string_view name, int trackNumber, float timeScale, bool loop,
                                                  bool isRepitable) {
  if (!SkeletonAnimation || !SkeletonAnimation->HasSkeleton()) return nullptr;
  // Despite its name, a true isRepitable prevents a repeat: the running animation keeps its
  // position and its time scale.
  if (isRepitable && CheckTrack(name, trackNumber)) return nullptr;
  ink::TrackEntry* entry = SkeletonAnimation->SetAnimation(trackNumber, name, loop);
  if (entry) entry->SetTimeScale(timeScale);
  return entry;
}

bool StateController::CheckTrack(std::string_view trackName, int trackNumber) const {
  if (!SkeletonAnimation || !SkeletonAnimation->HasSkeleton()) return false;
  ink::TrackEntry* current = SkeletonAnimation->GetCurrent(trackNumber);
  return current && current->AnimationName() == trackName;
}

void StateController::ChangeState(StateCreature next) {
  if (!SkeletonAnimation || !SkeletonAnimation->HasSkeleton()) return;
  const float bySpeed = OwnerSpeed() * 0.8f;
  // A kept animation returns from ChangeAnimation before its time scale is set, so a walk already
  // playing takes up a changed Speed here. A Speed of 1.5 gives 1.2.
  if (FollowsSpeed(next))
    if (ink::TrackEntry* current = SkeletonAnimation->GetCurrent(0)) current->SetTimeScale(bySpeed);

  const inkfront::Gun* gun = owner ? owner->Gun.Get() : nullptr;
  Row row{};
  switch (next) {
    case StateCreature::Idle: row = {Constants::IDLE, 0, 1, true, true}; break;
    case StateCreature::Walk: row = {Constants::WALK, 0, kBySpeed, true, true}; break;
    case StateCreature::Run: row = {Constants::RUN, 0, 0.4f, true, true}; break;
    // Leaves before the row is used, so no track is touched, but the state is still recorded.
    case StateCreature::Dead:
      Died();
      pastState_ = next;
      return;
    case StateCreature::Jump: row = {Constants::JUMP, 0, 2, false, true}; break;
    case StateCreature::Crouch_idle: row = {Constants::CROUCH_IDLE, 0, 1, true, true}; break;
    case StateCreature::Crouch_walk: row = {Constants::CROUCH_WALK, 0, kBySpeed, true, true}; break;
    case StateCreature::Grenade_throw: row = {Constants::GRENADE_THROW, 1, 3, false, false}; break;
    case StateCreature::Reload: {
      const WeaponType type = gun && gun->CurrentWeaponConfig ? gun->CurrentWeaponConfig->WeaponType : WeaponType::Rifle;
      // Without a gun, or with a reload time of zero or less, 1.5 is used, which also keeps the
      // division below from dividing by zero.
      const float reload = gun && gun->TimeReload() > 0 ? gun->TimeReload() : 1.5f;
      // The longer the reload, the slower the animation: a reload time of 3 gives a scale of 0.5,
      // and 0.75 gives 2.
      row = {ReloadAnimation(type), 1, 1.5f / reload, false, false};
      break;
    }
    case StateCreature::Weapon_pickup: row = {Constants::WEAPON_PICKUP, 0, 2, false, true}; break;
    case StateCreature::Zombie_walk: row = {Constants::ZOMBIE_WALK, 0, kBySpeed, true, true}; break;
    case StateCreature::Zombie_run: row = {Constants::ZOOMBIE_RUN, 0, kBySpeed, true, true}; break;
    case StateCreature::Zombie_attack: row = {Constants::ZOMBIE_ATTACK, 0, 1, true, true}; break;
    case StateCreature::Hostages_Crouch_Idle: row = {Constants::HOSTAGE_CROUCH_IDLE, 0, 1, true, true}; break;
    case StateCreature::Reverse_Walk: row = {Constants::WALK_REVERSE, 0, kBySpeed, true, true}; break;
    case StateCreature::Reverse_Walk_Crouch: row = {Constants::CROUCH_WALK_REVERSE, 0, kBySpeed, true, true}; break;
    case StateCreature::Shoot_Looping: row = {Constants::SHOOT, 1, 1, true, false}; break;
    // Takes its pace from the gun, or 1 without one, and is not kept, so each shot restarts the
    // animation.
    case StateCreature::Shoot_Not_Looping:
      row = {Constants::SHOOT, 1, gun ? gun->TimeScaleLowRateWeaponAnimation() : 1.0f, false, false};
      break;
  }
  const float timeScale = row.timeScale == kBySpeed ? bySpeed : row.timeScale;
  ink::TrackEntry* entry = ChangeAnimation(row.animation, row.track, timeScale, row.loop, row.keep);
  // These two are the one-shot rows on track 0, so without a notice the body would stay in their
  // last pose. A kept jump gives no entry and keeps its earlier subscription.
  if (entry && (next == StateCreature::Jump || next == StateCreature::Weapon_pickup)) {
    // The entry owns its notice: replacing the entry drops it, so a replaced jump never returns.
    completion_ = entry->Complete.Subscribe([this](ink::TrackEntry& e) { OnComplete(e); });
  }
  // Overlay states are recorded too: after a reload starts, PastState gives Reload although track
  // 0 may still be walking.
  pastState_ = next;
}

// Disconnects first, so that one jump or pick-up leads to Idle only once.
void StateController::OnComplete(ink::TrackEntry&) {
  completion_.Disconnect();
  ChangeState(StateCreature::Idle);
}

// Uses the skeleton without a test, relying on the check at the top of ChangeState. Every creature
// goes back to the default skin; only a player is then recoloured, from the profile.
void StateController::Died() {
  SkeletonAnimation->SetSkin(Constants::DEFAUlT);
  if (Owner().GetComponent<Player>())
    GameplayManager::ChangeStickmanColor(GameplayManager::User().Color, SkeletonAnimation.Get());
}

}  // namespace inkfront
