// The bot and a mission's goal: it walks to where the mission wants it, firing at whatever comes
// within range on the way (or at what the goal names to shoot), and once there taps the door or
// presses the button the goal names.
#include <cmath>

#include "app/bot/bot.h"
#include "app/bot/mission_plan.h"
#include "battle/level.h"
#include "creatures/player.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/render_system.h"
#include "engine/time/clock.h"
#include "weapons/gun.h"

namespace inkfront {

std::optional<MissionGoal> Bot::AskPlans(ink::World& world, const Player& player) {
  // A decided battle has no goal left: a tap at a door then could land on the result table.
  if (Level::Instance && Level::Instance->BattleEnded()) return std::nullopt;
  if (!plansMade_) {
    plans_ = MakeMissionPlans();
    plansMade_ = true;
  }
  for (const auto& plan : plans_)
    if (std::optional<MissionGoal> goal = plan->Goal(world, player)) return goal;
  return std::nullopt;
}

void Bot::TapWorld(ink::World& world, const ink::GameObject& target) {
  const ink::Vec3 at = target.GetTransform().Position();
  pointerAt_ = ink::RenderSystem::Of(world).LastCamera().WorldToScreen({at.x, at.y});
  ink::Input::InjectPointerMove(pointerAt_);
  ink::Input::InjectPointerButton(0, true, pointerAt_);
  pointerDown_ = true;
}

void Bot::PursueGoal(ink::World& world, const Player& player, const MissionGoal& goal, const Creature* enemy) {
  const float x = player.GetTransform().Position().x;
  const float toGoal = goal.x - x;
  const bool there = std::fabs(toGoal) <= goal.tolerance;
  Hold(ink::Key::S, false);
  Hold(ink::Key::LeftShift, false);
  Hold(ink::Key::D, !there && toGoal > 0);
  Hold(ink::Key::A, !there && toGoal < 0);

  // Fire at an enemy in range on the way, or while holding a spot.
  Gun* gun = player.Gun.Get();
  const MagazinePtr magazine = gun ? gun->GetMagazine() : nullptr;
  bool firing = false;
  const ink::GameObject* aim = goal.shoot ? goal.shoot : enemy ? enemy->OwnerPtr() : nullptr;
  if (aim && gun) {
    const float dx = aim->GetTransform().Position().x - x;
    const int side = dx >= 0 ? 1 : -1;
    const bool loaded = magazine && (magazine->CurrentAmmo > 0 || gun->LocalInfiniteAmmo) && !gun->IsReload();
    const bool wrongWay = gun->IsFire() && player.DirectionWeapon != side;
    firing = loaded && std::fabs(dx) <= tuning_.fireRange && !wrongWay;
    const ink::Key fireKey = side > 0 ? ink::Key::L : ink::Key::J;
    const bool restart = firing && Holding(fireKey) && !gun->IsFire();
    Hold(fireKey, firing && !restart);
    Hold(side > 0 ? ink::Key::J : ink::Key::L, false);
    if (firing && gun->IsFire()) ++record_.shots;
  } else {
    Hold(ink::Key::J, false);
    Hold(ink::Key::L, false);
  }
  if (sinceAction_ < kTapSpacing) return;
  if (magazine && magazine->CurrentAmmo <= 0 && magazine->CurrentAmmoTotal > 0 && !gun->IsReload()) {
    Tap("Reload");
    ++record_.reloads;
    return;
  }
  if (!there) return;
  if (goal.tap) {
    TapWorld(world, *goal.tap);
    sinceAction_ = 0;
  } else if (goal.press) {
    Press(world, *goal.press);
    sinceAction_ = 0;
  }
}

}  // namespace inkfront
