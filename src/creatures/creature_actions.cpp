// What a creature does: walk, crouch, run, jump, fire, throw a grenade, swap its weapons and pick
// one up. The controls and the computer-driven kinds call the same operations.
#include <cmath>

#include "battle/level.h"
#include "core/constants.h"
#include "creatures/creature.h"
#include "creatures/state_controller.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "engine/physics/collider2d.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/time/clock.h"
#include "meta/gameplay_manager.h"
#include "weapons/explosive.h"
#include "weapons/gun.h"
#include "weapons/weapon_droped.h"

namespace inkfront {

namespace {
bool Is(StateCreature s, std::initializer_list<StateCreature> any) {
  for (StateCreature a : any)
    if (s == a) return true;
  return false;
}
}  // namespace

// Without a Gun both queries answer false, so an unarmed creature counts as neither firing nor
// reloading.
bool Creature::GunFiring() const { return Gun && Gun->IsFire(); }
bool Creature::GunReloading() const { return Gun && Gun->IsReload(); }

// The argument is a signed multiplier of Speed, not just a side: walking passes 1 or -1, running 2
// or -2, and Jumper 10 times DirectionWeapon.
void Creature::TranslateCreature(float direction) {
  GetTransform().Translate({ink::Time::DeltaTime() * direction * Speed, 0, 0});
}

// Sets the sign of the skeleton's x scale and keeps its size, so repeated calls with the same side
// change nothing: a scale of -0.5 becomes 0.5 for dir 1 and stays -0.5 for dir -1. Zero leaves the
// facing as it is.
void Creature::Flip(int dir) {
  if (dir == 0 || !SkeletonAnimation) return;
  ink::Transform& t = SkeletonAnimation->GetTransform();
  ink::Vec3 s = t.LocalScale();
  s.x = std::fabs(s.x) * static_cast<float>(dir > 0 ? 1 : -1);
  t.SetLocalScale(s);
}

// Settles the facing first, then moves the creature, then picks the state from the input and the
// current state. Input inside the dead zone still turns the creature and sets its Speed, but it is
// then treated as standing.
void Creature::MoveDirection(float inputX, float inputY) {
  if (!IsActive()) return;
  // Speed is rebuilt from the configuration on each call, so a value written from outside lasts
  // only while IsCopySpeed is set.
  if (!IsCopySpeed) Speed = std::fabs(inputX) + Configuration.Speed;
  const int facing = inputX > 0 ? 1 : inputX < 0 ? -1 : Configuration.Direction;
  Configuration.Direction = facing;
  // While the gun fires, the body keeps facing DirectionWeapon although Configuration.Direction
  // follows the input. Firing right (1) with inputX -1 leaves Direction at -1 and DirectionWeapon
  // at 1, so the creature moves left, still looks right, and Walk becomes Reverse_Walk below.
  Flip(GunFiring() ? DirectionWeapon : facing);
  if (!GunFiring()) DirectionWeapon = Configuration.Direction;
  // A standing creature takes the weapon's side again, so the comparison near the end cannot see
  // it as moving backwards.
  if (inputX == 0) Configuration.Direction = DirectionWeapon;

  const StateCreature current = CurrentState();
  StateCreature next = current;
  const bool crouch = inputY <= kCrouchThreshold;
  if (inputX != 0 && std::fabs(inputX) >= kDeadZone) {
    // Leaves before ChangeState, so a creature that may not move keeps its state, though its
    // facing is already updated.
    if (!IsMovable()) return;
    if (current == StateCreature::Run) {
      // A runner keeps the state Run, whatever inputY says, and covers twice the distance.
      TranslateCreature(2.0f * static_cast<float>(facing));
    } else {
      if (current != StateCreature::Zombie_walk) next = crouch ? StateCreature::Crouch_walk : StateCreature::Walk;
      TranslateCreature(static_cast<float>(facing));
    }
  } else if (current != StateCreature::Run) {
    // Run is left out here: a runner without input stays in Run until something else, such as
    // RunEnd, changes the state.
    next = crouch ? StateCreature::Crouch_idle : StateCreature::Idle;
  }
  // The plain walk is worked out afresh on each call and only then reversed, so a creature already
  // in Reverse_Walk stays there while the two sides differ and returns to Walk once they agree.
  if (Configuration.Direction != DirectionWeapon) {
    if (next == StateCreature::Walk) next = StateCreature::Reverse_Walk;
    if (next == StateCreature::Crouch_walk) next = StateCreature::Reverse_Walk_Crouch;
  }
  if (StateController) StateController->ChangeState(next);
}

// Starts only from Idle. The flag marks the jump's sideways travel as under way, and Jumper clears
// it when the time is up.
void Creature::Jump() {
  if (!IsMovable() || IsThrowGrenade || CurrentState() != StateCreature::Idle) return;
  IsJumpTranslate = true;
  if (StateController) StateController->ChangeState(StateCreature::Jump);
}

// Performs one frame of the jump's travel towards DirectionWeapon. The call that finds the time
// used up moves nothing and resets both timer and flag, so the next jump starts from zero.
void Creature::Jumper() {
  if (timeJump < Constants::TIME_JUMP) {
    timeJump += ink::Time::DeltaTime();
    TranslateCreature(static_cast<float>(DirectionWeapon) * 10.0f);
  } else {
    timeJump = 0;
    IsJumpTranslate = false;
  }
}

void Creature::RunStart() {
  if (GunFiring() || IsThrowGrenade) return;
  if (Is(CurrentState(), {StateCreature::Jump, StateCreature::Dead, StateCreature::Weapon_pickup})) return;
  if (StateController) StateController->ChangeState(StateCreature::Run);
}

void Creature::RunEnd() {
  if (StateController) StateController->ChangeState(StateCreature::Idle);
}

// DirectionWeapon is written only after every check has passed, so a refused shot does not turn
// the creature. Repeated calls during a burst are harmless, but they cannot change its side
// either.
void Creature::FireStart(int direction) {
  if (Is(CurrentState(), {StateCreature::Jump, StateCreature::Run, StateCreature::Dead, StateCreature::Weapon_pickup}))
    return;
  if (!Gun || Gun->IsReload() || Gun->IsFire() || IsThrowGrenade) return;
  DirectionWeapon = direction;
  Gun->Fire(true);
}

void Creature::FireEnd() {
  if (Gun) Gun->Fire(false);
}

// The grenade is paid for here and appears 0.2 seconds later in GrenadeSpawn. Until then
// IsThrowGrenade blocks a second throw as well as jumping, the start of a run, firing and both
// weapon exchanges.
void Creature::ThrowGrenade() {
  if (Is(CurrentState(), {StateCreature::Jump, StateCreature::Dead, StateCreature::Reload, StateCreature::Weapon_pickup}))
    return;
  if (IsThrowGrenade) return;
  auto& grenade = GameplayManager::User().GrenadeSO;
  if (!grenade || grenade->Amount < 1) return;
  if (levelInstance) {
    levelInstance->ChangeAmountGrenade(1);
  } else {
    grenade->Amount -= 1;  // a battle always has a level; a test scene may not
  }
  IsThrowGrenade = true;
  if (StateController) StateController->ChangeState(StateCreature::Grenade_throw);
  Invoke("GrenadeSpawn", 0.2f);
}

void Creature::GrenadeSpawn() {
  ink::GameObject* g = ink::Instantiate(Constants::PATH_GRENADE, GetTransform().Position() + ink::Vec3{0, 2, 0});
  if (g)
    if (auto* explosive = g->GetComponent<Explosive>()) explosive->Setup(GameplayManager::User().GrenadeSO, DirectionWeapon);
  // Cleared even when no grenade could be made; otherwise the creature would stay barred from the
  // actions that check this flag.
  IsThrowGrenade = false;
}

// Exchanges the held and the second weapon together with their ammunition. The counts move between
// the two existing Magazine objects rather than the objects changing places, so anything that
// refers to one of them sees the new numbers.
void Creature::ChangeWeapon() {
  if (!Gun || Gun->IsReload() || IsThrowGrenade) return;
  if (Is(CurrentState(), {StateCreature::Dead, StateCreature::Jump, StateCreature::Weapon_pickup})) return;
  if (!gunSecond || !gunSecond->SecondGun() || !Gun->CurrentWeaponConfig) return;
  auto second = std::make_shared<WeaponSO>(*gunSecond->SecondGun());
  auto held = std::make_shared<WeaponSO>(*Gun->CurrentWeaponConfig);
  Magazine& heldMag = *Gun->GetMagazine();
  // A second weapon that has no magazine yet gets one from its configuration: Ammo 30 and Magazine
  // 3 give the arguments 30 and 90.
  if (!gunSecond->GetMagazine()) gunSecond->SetMagazine(std::make_shared<Magazine>(second->Ammo, second->Ammo * second->Magazine));
  Magazine& secondMag = *gunSecond->GetMagazine();
  // Both sets of counts are copied before either Update, because the first Update overwrites the
  // numbers the other side still needs. With 12 of 60 held and 30 of 90 in reserve, the hand ends
  // with 30 of 90 and the reserve with 12 of 60.
  const std::int32_t h[4] = {heldMag.CurrentAmmo, heldMag.CurrentAmmoTotal, heldMag.startAmmo, heldMag.startAmmoTotal};
  const std::int32_t s[4] = {secondMag.CurrentAmmo, secondMag.CurrentAmmoTotal, secondMag.startAmmo, secondMag.startAmmoTotal};
  secondMag.Update(h[0], h[1], h[2], h[3]);
  heldMag.Update(s[0], s[1], s[2], s[3]);
  Gun->ChangeGun(second);
  gunSecond->ChangeSecondGun(held);
}

// Remembers the floor weapon so that a later ReplaceWeapon knows what to take, and tells listeners
// about the contact. A creature that is dead or reloading does neither.
void Creature::SendWeaponCollision(ink::Collider2D& collider, bool state) {
  if (GunReloading() || CurrentState() == StateCreature::Dead) return;
  WeaponDroped* floorWeapon = collider.Owner().GetComponentInParent<WeaponDroped>();
  if (!floorWeapon) return;
  CurrentReplacement = floorWeapon;
  EventCollisionWeaponInFloor(this, state, floorWeapon->id());
}

void Creature::ReplaceWeapon() {
  if (!Gun || Gun->IsReload() || Gun->IsFire() || IsThrowGrenade) return;
  if (Is(CurrentState(), {StateCreature::Jump, StateCreature::Dead, StateCreature::Weapon_pickup})) return;
  WeaponDroped* floorWeapon = CurrentReplacement.Get();
  if (!floorWeapon || !floorWeapon->WeaponSoCurrent || !Gun->CurrentWeaponConfig) return;
  // With nowhere to keep a second weapon the pick-up is refused: the weapon stays on the floor
  // rather than vanish.
  if (!gunSecond) return;
  auto picked = std::make_shared<WeaponSO>(*floorWeapon->WeaponSoCurrent);
  auto held = std::make_shared<WeaponSO>(*Gun->CurrentWeaponConfig);
  // An empty second slot takes the new weapon and the hand keeps its own. Otherwise the floor
  // weapon goes into the hand and the held one is dropped in its place.
  if (!gunSecond->SecondGun()) {
    gunSecond->ChangeSecondGun(picked);
  } else {
    MagazinePtr floorMag = floorWeapon->Magazine;
    if (!floorMag) floorMag = std::make_shared<Magazine>(picked->Ammo, picked->Ammo * picked->Magazine);
    Magazine& heldMag = *Gun->GetMagazine();
    const std::int32_t h[4] = {heldMag.CurrentAmmo, heldMag.CurrentAmmoTotal, heldMag.startAmmo, heldMag.startAmmoTotal};
    const std::int32_t f[4] = {floorMag->CurrentAmmo, floorMag->CurrentAmmoTotal, floorMag->startAmmo, floorMag->startAmmoTotal};
    floorMag->Update(h[0], h[1], h[2], h[3]);
    heldMag.Update(f[0], f[1], f[2], f[3]);
    Gun->ChangeGun(picked);
    // After the exchange floorMag carries the counts of the weapon that was held, so it lies on
    // the floor with the rounds it had left.
    Drop(held, floorMag);
  }
  // Comes after the last use of floorWeapon. The pick-up state set next also makes ReplaceWeapon
  // refuse another exchange while it lasts.
  ink::Destroy(&floorWeapon->Owner());
  if (StateController) StateController->ChangeState(StateCreature::Weapon_pickup);
}

}  // namespace inkfront
