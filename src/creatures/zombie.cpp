/*
 * Runs a zombie's set-up and its choice between walking and biting. Each Move measures the
 * distance to the player: out of reach it walks, within reach it adds up time until Bite deals
 * damage, plays the sound and spawns blood. Bite then clears the timer for the next round.
 */
#include "creatures/zombie.h"

#include "battle/level.h"
#include "creatures/enemy_sight.h"
#include "creatures/player.h"
#include "creatures/state_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "engine/time/clock.h"
#include "meta/settings.h"

namespace inkfront {

namespace {
constexpr float kColorDelay = 0.25f;
constexpr const char* kBloodEffect = "blood";
constexpr const char* kBiteBone = "body";
}  // namespace

void Zombie::Describe(ink::TypeBuilder<Zombie>& t) {
  DescribeCreature(t);
  t.Field("audioSource", &Zombie::audioSource);
}

void Zombie::Init() {
  SetMovable(true);
  // The battle's effect catalogue stands for the template's repository: one catalogue per battle.
  if (Level::Instance) {
    // A missing effect is only logged: set-up goes on, and Bite skips the blood while bloodNormal
    // is empty.
    try {
      bloodNormal = Level::Instance->Effect(kBloodEffect);
    } catch (const std::exception& e) {
      ink::Log::Error(e.what());
    }
  }
  Creature::Init();
  SetUpCounters(*this);
  Armor.InflictDamage(kArmorCut);
  WearConfiguredClothes(*this);
  // The colour change is called by name after a delay, so the string has to match the method's
  // registered name.
  Invoke("ChangeColor", kColorDelay);
}

void Zombie::Move() {
  // Everything below uses player without a test, so it depends on this check.
  if (!ReadyToAct(*this, player)) return;
  const ink::Vec3 me = GetTransform().Position();
  const ink::Vec3 target = player->GetTransform().Position();
  const int s = SideOf(me.x, target.x);
  const float d = (target - me).Length();
  const bool playerDead = GetStateDead(player.Get());
  // A dead player turns the direction round, so the zombie walks away whatever the distance.
  if (d > shootingDistance || playerDead) {
    if (StateController) StateController->ChangeState(StateCreature::Zombie_walk);
    MoveDirection(static_cast<float>(playerDead ? -s : s), 0);
    return;
  }
  if (StateController) StateController->ChangeState(StateCreature::Zombie_attack);
  // Time counts only within reach and is not cleared on leaving it: with a reaction time of 1, a
  // zombie that had gathered 0.6 needs just 0.4 more on its return.
  currentTimeAttack += ink::Time::DeltaTime();
  if (currentTimeAttack >= Configuration.ShootingTimeReaction) Bite(s);
}

void Zombie::Bite(int side) {
  DamagerArgs args;
  args.Damage = Configuration.DamageOther;
  args.Direction = side;
  args.BoneName = kBiteBone;
  player->ApplyDamage(args);
  if (audioSource) audioSource->Play();
  // The reference is tested again because the damage just dealt may have removed the player.
  if (Settings::Blood && !bloodNormal.Empty() && player) {
    // Shifts the blood towards the zombie: with side 1 and the player at x 5, it appears at 4.7,
    // raised by 1.5.
    const ink::Vec3 at = player->GetTransform().Position() + ink::Vec3{static_cast<float>(side) * -0.3f, 1.5f, 0};
    if (ink::GameObject* blood = ink::Instantiate(bloodNormal.path, at))
      if (ink::GameObject* first = blood->GetChild(0))
        first->GetTransform().SetLocalEulerAngles({0, static_cast<float>(side) * -90.0f, 0});
  }
  // Any time beyond the reaction time is dropped, not carried into the next bite.
  currentTimeAttack = 0;
}

void Zombie::UpdateModel(int direction) { MoveDirection(static_cast<float>(direction), 0); }
bool Zombie::GetStateDead(const Creature* creature) { return inkfront::GetStateDead(creature); }

}  // namespace inkfront
