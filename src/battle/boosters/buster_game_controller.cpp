/*
 * Runs the battle's booster buttons: a use is checked against the recharge and the player,
 * restarts the recharge, applies one effect and closes the panel. Update advances the recharge
 * records and drives the timer pictures, and it is also what enables a button again after
 * UseBooster has disabled it. The player comes from activation events. The helicopter takes two
 * steps, a fly-in animation at once and the spawn later, by timer.
 */
#include "battle/boosters/buster_game_controller.h"

#include "battle/boosters/helicoper_booster.h"
#include "core/constants.h"
#include "creatures/player.h"
#include "engine/base/log.h"
#include "engine/object/assets.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "engine/time/clock.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "weapons/gun.h"

namespace inkfront {

// Static, so the value outlives the component; Start sets it back to true.
bool BusterGameController::IsReverse = true;
ink::Event<std::int32_t> BusterGameController::EventBoosterUsed;

void BusterGameController::Describe(ink::TypeBuilder<BusterGameController>& t) {
  t.Field("busterOpened", &BusterGameController::busterOpened)
      .Field("boosterButton", &BusterGameController::boosterButton)
      .Field("boosterViewTimers", &BusterGameController::boosterViewTimers)
      .Field("helic", &BusterGameController::helic)
      .Field("but1", &BusterGameController::but1)
      .Field("but2", &BusterGameController::but2)
      .Field("helicopterArrival", &BusterGameController::helicopterArrival)
      .Method("UseRateOfFire", &BusterGameController::UseRateOfFire)
      .Method("UseInfiniteAmmo", &BusterGameController::UseInfiniteAmmo)
      .Method("UseArmor", &BusterGameController::UseArmor)
      .Method("UseHelicopter", &BusterGameController::UseHelicopter)
      .Method("UseHealth", &BusterGameController::UseHealth)
      .Method("OpenBustersPanel", &BusterGameController::OpenBustersPanel)
      .Method("CloseBustersPanel", &BusterGameController::CloseBustersPanel)
      .Method("SpawnHelicopter", &BusterGameController::SpawnHelicopter);
}

void BusterGameController::OnEnable() {
  Listen(Creature::EventActiveted, [this](Creature* c) {
    // The event reports creatures of other kinds too; the cast lets only a Player through, and a
    // later one replaces the earlier.
    if (auto* p = dynamic_cast<Player*>(c)) player = p;
  });
}

void BusterGameController::Start() {
  IsReverse = true;
  // Clearing first leaves exactly kBoosters records, all ready, each with an index equal to its
  // place in the list; UseBooster and Update both rely on that match.
  boosters.clear();
  for (std::int32_t i = 0; i < kBoosters; ++i) boosters.emplace_back(i);
  grenade.path = Constants::PATH_SMOKE_GRENADE;
}

void BusterGameController::Update() {
  const float dt = ink::Time::DeltaTime();
  for (Booster& b : boosters) {
    // The timer and button lists may be shorter than the boosters or have empty slots, so each
    // access checks both.
    const auto i = static_cast<std::size_t>(b.index);
    if (b.IsReload()) {
      b.UpdateTime(dt);
      // The picture empties as the booster recharges: 10 seconds into a 30 second recharge the
      // fill is 1 - 10/30, about 0.67.
      if (i < boosterViewTimers.size() && boosterViewTimers[i])
        boosterViewTimers[i]->fillAmount = 1 - b.CurrentTime / Constants::TIME_RELOAD_BOOSTER;
    } else if (i < boosterButton.size() && boosterButton[i]) {
      // Set on each update while the booster is ready, so a button disabled elsewhere in that time
      // is enabled again.
      boosterButton[i]->interactable = true;
    }
  }
}

void BusterGameController::UseBooster(std::int32_t number) {
  // Before Start the list is empty, so any number is refused.
  if (number < 0 || number >= static_cast<std::int32_t>(boosters.size())) return;
  Booster& b = boosters[static_cast<std::size_t>(number)];
  Player* target = player.Get();
  // The refusals come before anything changes, so a press while recharging, without a player or
  // with a dead one costs nothing.
  if (b.IsReload() || !target || target->CurrentState() == StateCreature::Dead) return;
  const auto i = static_cast<std::size_t>(number);
  if (i < boosterButton.size() && boosterButton[i]) boosterButton[i]->interactable = false;
  b.ResetTime();
  ApplyEffect(number, *target);
  EventBoosterUsed(number);
  CloseBustersPanel();
}

void BusterGameController::ApplyEffect(std::int32_t number, Player& target) {
  Gun* gun = target.Gun.Get();
  switch (number) {
    case RateOfFire:
      // A player without a gun still gets the visual effect, and the recharge has already begun.
      if (gun) gun->ChangeRateOfFire(static_cast<int>(kRateFactor));
      target.ShowEffect(Constants::EFFECT_RATE_OF_ATTACK);
      break;
    case InfiniteAmmo:
      if (gun) gun->LocalInfiniteAmmo = true;
      target.ShowEffect(Constants::EFFECT_INF_AMMO);
      break;
    case Armor:
      target.Armor.AddStartValue(kArmorRaise, true);
      target.ShowEffect(Constants::EFFECT_ARMOR_RESET);
      break;
    case Helicopter:
      CallHelicopter(target);
      break;
    case Health:
      target.Health.Reset();
      target.ShowEffect(Constants::EFFECT_HEALTH_RESET);
      break;
    default:
      break;
  }
}

// Smoke, fly-in and spawn do not depend on each other: if the smoke fails to load or there is no
// animator, the spawn is still timed.
void BusterGameController::CallHelicopter(Player& target) {
  if (!grenade.Empty()) {
    try {
      ink::GameObject* smoke = ink::SceneLoader::Instantiate(Owner().GetWorld(), grenade.path, nullptr,
                                                             target.GetTransform().Position());
      ink::Destroy(smoke, kSmokeSeconds);
    } catch (const ink::LoadError& e) {
      ink::Log::Error(e.what());
    }
  }
  if (helic) {
    // The fly-in is authored about its parent: the parent goes where the player is.
    if (ink::GameObject* anchor = helic->Owner().Parent()) {
      const ink::Vec3 at = target.GetTransform().Position();
      // Only x follows the player; y becomes 0 and z stays as it was.
      anchor->GetTransform().SetPosition({at.x, 0, anchor->GetTransform().Position().z});
    }
    helic->Owner().SetActive(true);
    helic->SetEnabled(true);
    helic->Play(IsReverse ? "Base Layer.helic boost reverse" : "Base Layer.helic boost");
  }
  // The timer finds the method by this text, so it must match the name registered in Describe.
  Invoke("SpawnHelicopter", helicopterArrival);
}

void BusterGameController::SpawnHelicopter() {
  // Looked up when the timer fires, not when the booster is used; with no Instance by then,
  // nothing spawns.
  if (HelicoperBooster::Instance) HelicoperBooster::Instance->Spawn();
}

void BusterGameController::OpenBustersPanel() {
  // but1 and but2 take turns: opening hides the first and shows the second, closing does the
  // opposite.
  if (but1) but1->SetActive(false);
  if (but2) but2->SetActive(true);
  if (busterOpened) {
    busterOpened->Owner().SetActive(true);
    busterOpened->SetEnabled(true);
    busterOpened->Play("Base Layer.busters");
  }
}

void BusterGameController::CloseBustersPanel() {
  if (but1) but1->SetActive(true);
  if (but2) but2->SetActive(false);
  // UseBooster closes the panel after each use, even if it was never opened; the closing animation
  // plays only on a panel that is active.
  if (busterOpened && busterOpened->Owner().ActiveInHierarchy()) busterOpened->Play("Base Layer.busters reverse");
}

}  // namespace inkfront
