// The bot and the help from the air. The booster panel: it heals when low, raises armour when it has none left in a
// fight, calls the helicopter against a crowd, fires faster in a firefight and takes unlimited
// ammunition when the reserve runs low, opening the panel and pressing the button as a person does.
#include "app/bot/bot.h"

#include <cmath>

#include "battle/air/air_drop.h"
#include "battle/gameplay_movement.h"
#include "battle/boosters/buster_game_controller.h"
#include "battle/level.h"
#include "creatures/player.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/ui/button.h"
#include "weapons/gun.h"

namespace inkfront {

namespace {

using B = BusterGameController;

constexpr float kLowHealth = 0.4f;
constexpr int kCrowd = 4;  // enemies left at which the helicopter is worth calling

int Wanted(const B& panel, const Player& player, float distance, float fireRange) {
  auto ready = [&](int n) { return !panel.Get(n).IsReload(); };
  const Gun* gun = player.Gun.Get();
  const MagazinePtr magazine = gun ? gun->GetMagazine() : nullptr;
  const bool fighting = distance <= fireRange;
  if (ready(B::Health) && player.Health.CurrentValue() < kLowHealth * static_cast<float>(player.Health.MaxValue()))
    return B::Health;
  if (ready(B::Armor) && fighting && player.Armor.CurrentValue() <= 0) return B::Armor;
  if (ready(B::Helicopter) && Level::Instance && Level::Instance->countEnemy >= kCrowd && fighting) return B::Helicopter;
  if (ready(B::RateOfFire) && fighting && gun && gun->IsFire()) return B::RateOfFire;
  if (ready(B::InfiniteAmmo) && magazine && !gun->LocalInfiniteAmmo && magazine->CurrentAmmoTotal < 2 * magazine->startAmmo)
    return B::InfiniteAmmo;
  return -1;
}

}  // namespace

bool Bot::UseBoosters(ink::World& world, const Player& player, float enemyDistance) {
  B* panel = world.FindObjectOfType<B>();
  if (!panel || panel->boosters.size() != B::kBoosters) return false;
  const bool open = panel->but1 && !panel->but1->ActiveInHierarchy();
  if (open && boosterWanted_ >= 0 && static_cast<std::size_t>(boosterWanted_) < panel->boosterButton.size()) {
    ink::Button* button = panel->boosterButton[static_cast<std::size_t>(boosterWanted_)].Get();
    boosterWanted_ = -1;
    if (!button || !button->interactable) return false;
    Press(world, button->Owner());
    ++record_.boosters;
    return true;
  }
  const int wanted = Wanted(*panel, player, enemyDistance, tuning_.fireRange);
  if (wanted < 0 || open || !panel->but1) return false;
  boosterWanted_ = wanted;
  Press(world, *panel->but1);
  return true;
}

bool Bot::GoForCrate(ink::World& world, const Player& player, bool fieldClear) {
  constexpr float kStep = 2.5f;  // in a fight it only steps over to a crate this close
  if (!player.IsMovable()) return false;  // seated in a vehicle: what lies on the road stays there
  const float x = player.GetTransform().Position().x;
  const MagazinePtr magazine = player.Gun ? player.Gun->GetMagazine() : nullptr;
  auto useful = [&](AirType kind) {
    switch (kind) {
      case AirType::Health: return player.Health.CurrentValue() < player.Health.MaxValue();
      case AirType::Armor: return player.Armor.CurrentValue() < player.Armor.MaxValue();
      case AirType::Ammo: return magazine && magazine->CurrentAmmoTotal < magazine->startAmmoTotal;
    }
    return false;
  };
  const AirDrop* best = nullptr;
  for (const AirDrop* crate : world.FindObjectsOfType<AirDrop>()) {
    if (!crate->Landed() || !useful(crate->CurrentAirType)) continue;
    const float cx = crate->GetTransform().Position().x;
    const GameplayMovement* field = GameplayMovement::Instance;
    if (field && (cx < field->leftBorder + 0.5f || cx > field->rightBorder - 0.5f)) continue;  // out of reach
    const float d = std::fabs(crate->GetTransform().Position().x - x);
    if (!fieldClear && d > kStep) continue;
    if (!best || d < std::fabs(best->GetTransform().Position().x - x)) best = crate;
  }
  if (!best) return false;
  const float dx = best->GetTransform().Position().x - x;
  Hold(ink::Key::S, false);
  Hold(ink::Key::LeftShift, false);
  Hold(ink::Key::D, dx > 0);
  Hold(ink::Key::A, dx < 0);
  return true;
}

}  // namespace inkfront
