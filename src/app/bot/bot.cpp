#include "app/bot/bot.h"
#include "app/bot/mission_plan.h"

#include <algorithm>
#include <cmath>

#include "creatures/player.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/time/clock.h"
#include "meta/gameplay_manager.h"
#include "weapons/box_standart.h"
#include "weapons/gun.h"
#include "weapons/infinite_ammo.h"
#include "weapons/weapon_droped.h"

namespace inkfront {

namespace {
bool Kills(const Gun& gun, const std::string& tag) {
  return std::find(gun.TagsKill.begin(), gun.TagsKill.end(), tag) != gun.TagsKill.end();
}
float Firepower(const WeaponSO& w) { return WeaponFirepower(w); }
}  // namespace

Bot::Bot() = default;
Bot::Bot(Tuning tuning) : tuning_(tuning) {}
Bot::~Bot() = default;
Bot::Bot(Bot&&) noexcept = default;
Bot& Bot::operator=(Bot&&) noexcept = default;

bool Bot::Holding(ink::Key key) const { return std::find(held_.begin(), held_.end(), key) != held_.end(); }

void Bot::Hold(ink::Key key, bool down) {
  const auto it = std::find(held_.begin(), held_.end(), key);
  const bool holding = it != held_.end();
  if (down == holding) return;
  ink::Input::InjectKey(key, down);
  if (down) {
    held_.push_back(key);
  } else {
    held_.erase(it);
  }
}

void Bot::Tap(const char* action) {
  if (ink::Input::InjectAction(action, true)) tapped_.emplace_back(action);
  sinceAction_ = 0;
}

void Bot::ReleaseAll() {
  for (const std::string& a : tapped_) ink::Input::InjectAction(a, false);
  tapped_.clear();
  for (ink::Key k : std::vector<ink::Key>(held_)) Hold(k, false);
}

Creature* Bot::NearestEnemy(ink::World& world, const Player& player) const {
  if (!player.Gun) return nullptr;
  Creature* best = nullptr;
  float bestDistance = 1e9f;
  const float x = player.GetTransform().Position().x;
  for (Creature* c : world.FindObjectsOfType<Creature>()) {
    if (c == &player || !c->IsDamagable() || c->CurrentState() == StateCreature::Dead) continue;
    if (!Kills(*player.Gun, c->Owner().Tag())) continue;
    const float d = std::fabs(c->GetTransform().Position().x - x);
    if (d < bestDistance) {
      bestDistance = d;
      best = c;
    }
  }
  return best;
}

BoxStandart* Bot::CoverTowards(ink::World& world, float x, float enemyX) const {
  BoxStandart* best = nullptr;
  float bestDistance = 1e9f;
  const int side = enemyX >= x ? 1 : -1;
  for (BoxStandart* box : world.FindObjectsOfType<BoxStandart>()) {
    const float bx = box->GetTransform().Position().x;
    // Between us (or just behind our back) and the enemy, and close enough to it to shoot from.
    if ((bx - x) * static_cast<float>(side) < -tuning_.coverReach || (enemyX - bx) * static_cast<float>(side) <= 1) continue;
    if (std::fabs(enemyX - bx) > tuning_.fireRange || std::fabs(enemyX - bx) < tuning_.engageRange - 1) continue;
    const float d = std::fabs(bx - x);
    if (d < bestDistance) {
      bestDistance = d;
      best = box;
    }
  }
  return best;
}

bool Bot::FloorWeaponIsBetter(const Player& player) const {
  const WeaponDroped* floor = player.CurrentReplacement.Get();
  if (!floor || !floor->WeaponSoCurrent || !player.Gun || !player.Gun->CurrentWeaponConfig) return false;
  return Firepower(*floor->WeaponSoCurrent) > Firepower(*player.Gun->CurrentWeaponConfig);
}

void Bot::Step(ink::World& world) {
  ++record_.frames;
  const float dt = world.GetClock().deltaTime;
  sinceGrenade_ += dt;
  // Fingers keep moving while the battle is frozen (a shop window on Easy).
  sinceAction_ += dt > 0 ? dt : world.GetClock().unscaledDeltaTime;
  for (const std::string& a : tapped_) ink::Input::InjectAction(a, false);
  tapped_.clear();
  ReleasePointer();
  if (tuning_.standStill) return;
  if (HandleOffer(world) || HandleResultTable(world)) return;

  Player* player = world.FindObjectOfType<Player>();
  if (!player || player->CurrentState() == StateCreature::Dead) {
    ReleaseAll();
    return;
  }
  Creature* enemy = NearestEnemy(world, *player);
  // A mission's goal comes first when it is urgent or nobody is in range to fight.
  if (const std::optional<MissionGoal> goal = AskPlans(world, *player)) {
    const bool inRange =
        enemy && std::fabs(enemy->GetTransform().Position().x - player->GetTransform().Position().x) <= tuning_.fireRange;
    if (goal->urgent || goal->stay || !inRange) {
      PursueGoal(world, *player, *goal, enemy);
      return;
    }
  }
  if (!enemy) {
    ReleaseAll();
    if (!GoForCrate(world, *player, true)) GoForBetterWeapon(world, *player);
    return;
  }
  if (GoForCrate(world, *player, false)) return;
  const float x = player->GetTransform().Position().x;
  const float dx = enemy->GetTransform().Position().x - x;
  const float distance = std::fabs(dx);
  const int side = dx >= 0 ? 1 : -1;
  Gun* gun = player->Gun.Get();
  const MagazinePtr magazine = gun ? gun->GetMagazine() : nullptr;
  // Under unlimited ammunition an empty magazine still fires: no reload, no swap.
  const bool infinite = gun && (gun->LocalInfiniteAmmo || InfiniteAmmo::Battle());
  const bool empty = magazine && magazine->CurrentAmmo <= 0 && !infinite;
  const bool canTap = sinceAction_ >= kTapSpacing;
  UserSO& user = GameplayManager::User();

  // Take cover behind a standard crate when one stands within shot of the enemy; otherwise hold
  // the engagement distance.
  BoxStandart* cover = CoverTowards(world, x, enemy->GetTransform().Position().x);
  const float standAt = cover ? cover->GetTransform().Position().x - static_cast<float>(side) * tuning_.coverOffset
                              : enemy->GetTransform().Position().x - static_cast<float>(side) * tuning_.engageRange;
  const float toStand = standAt - x;
  // In the open it keeps its distance, backing off (still firing) from an enemy that comes closer.
  const bool walk = std::fabs(toStand) > tuning_.standTolerance;
  Hold(ink::Key::D, walk && toStand > 0);
  Hold(ink::Key::A, walk && toStand < 0);
  const bool atCover = cover != nullptr && std::fabs(toStand) <= tuning_.coverReach;
  // Behind cover it bobs: down to hide, up to shoot (a crouched player's crate also stops its own
  // bullets), and down while the gun reloads.
  peek_ = atCover ? peek_ + dt : 0;
  const float cycle = tuning_.peekUp + tuning_.peekDown;
  const bool hiding = atCover && (std::fmod(peek_, cycle) < tuning_.peekDown || (gun && gun->IsReload()));
  Hold(ink::Key::S, hiding);
  if (hiding) ++record_.crouchFrames;
  // A long way to cover is run, gun down; the run ends on arrival.
  const bool run = walk && cover != nullptr && std::fabs(toStand) > tuning_.runBeyond && !(gun && gun->IsFire());
  Hold(ink::Key::LeftShift, run);

  // Keep the gun's side towards the enemy: a gun firing the wrong way is let go first.
  const bool firingWrongWay = gun && gun->IsFire() && player->DirectionWeapon != side;
  const bool wantFire = gun && !empty && !gun->IsReload() && distance <= tuning_.fireRange && !firingWrongWay && !hiding &&
                        !Holding(ink::Key::LeftShift);
  const ink::Key fireKey = side > 0 ? ink::Key::L : ink::Key::J;
  // A held key fires once: after the gun stopped on its own (a reload) the finger lifts and
  // presses again next frame.
  const bool restart = wantFire && Holding(fireKey) && !gun->IsFire();
  Hold(fireKey, wantFire && !restart);
  Hold(side > 0 ? ink::Key::J : ink::Key::L, false);
  if (wantFire && gun->IsFire()) ++record_.shots;

  if (!canTap) return;
  if (UseBoosters(world, *player, distance)) {
    sinceAction_ = 0;
    return;
  }
  const float fullHealth = static_cast<float>(std::max(1, player->Health.MaxValue()));
  if (user.MedSo && user.MedSo->Amount > 0 && static_cast<float>(player->Health.CurrentValue()) < tuning_.healBelow * fullHealth) {
    Tap("Heal");
    ++record_.heals;
  } else if (magazine && !infinite && magazine->CurrentAmmoTotal > 0 && !gun->IsReload() && !magazine->IsFull() &&
             (empty || (distance > tuning_.fireRange && magazine->CurrentAmmo * 3 < magazine->startAmmo))) {
    // Empty, or low with nobody in range: a quiet moment is the time to reload.
    Tap("Reload");
    ++record_.reloads;
  } else if (user.GrenadeSO && user.GrenadeSO->Amount > 0 && sinceGrenade_ >= tuning_.grenadeEvery &&
             distance >= tuning_.grenadeMin && distance <= tuning_.grenadeMax && player->DirectionWeapon == side) {
    Tap("Grenade");
    sinceGrenade_ = 0;
    ++record_.grenades;
  } else if (FloorWeaponIsBetter(*player) && !gun->IsFire()) {
    Tap("PickUp");
    ++record_.pickUps;
  } else if (empty && magazine->CurrentAmmoTotal <= 0) {
    Tap("SwapWeapon");  // out of ammunition: the second gun
  }
}

void Bot::GoForBetterWeapon(ink::World& world, const Player& player) {
  if (!player.Gun || !player.Gun->CurrentWeaponConfig) return;
  if (FloorWeaponIsBetter(player)) {
    if (sinceAction_ >= kTapSpacing) {
      Tap("PickUp");
      ++record_.pickUps;
    }
    return;
  }
  const float x = player.GetTransform().Position().x;
  const WeaponDroped* best = nullptr;
  for (WeaponDroped* w : world.FindObjectsOfType<WeaponDroped>()) {
    if (!w->WeaponSoCurrent || Firepower(*w->WeaponSoCurrent) <= Firepower(*player.Gun->CurrentWeaponConfig)) continue;
    if (!best || std::fabs(w->GetTransform().Position().x - x) < std::fabs(best->GetTransform().Position().x - x))
      best = w;
  }
  if (!best) return;
  const float dx = best->GetTransform().Position().x - x;
  Hold(dx > 0 ? ink::Key::D : ink::Key::A, std::fabs(dx) > tuning_.standTolerance);
}

std::string Bot::Summary() const {
  const Record& r = record_;
  return "bot: " + std::to_string(r.frames) + " frames, " + std::to_string(r.shots) + " firing frames, " +
         std::to_string(r.reloads) + " reloads, " + std::to_string(r.grenades) + " grenades, " +
         std::to_string(r.heals) + " heals, " + std::to_string(r.pickUps) + " pick-ups, " +
         std::to_string(r.crouchFrames) + " frames crouched, " + std::to_string(r.advertsStarted) + " adverts watched, " +
         std::to_string(r.boosters) + " boosters, " + std::to_string(r.doubled) + " rewards doubled";
}

}  // namespace inkfront
