/*
 * Keeps the shop's balance and carries out purchases on the player. Deaths of enemies and cars pay
 * a random reward through TryChangeMoney, which announces the new balance to listeners. The
 * purchase methods take no money themselves, so paying is a separate call to TryChangeMoney. The
 * level's win moves the briefing on.
 */
#include "missions/shop/shop_scenario.h"

#include "battle/level.h"
#include "battle/level_creature_kind.h"
#include "core/weapon_so.h"
#include "creatures/player.h"
#include "engine/base/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/ui/animator.h"
#include "missions/brief_mamager.h"
#include "missions/mission_log.h"
#include "missions/shop/shoper_product.h"
#include "weapons/gun.h"
#include "weapons/magazine.h"

namespace inkfront {

ShopScenario* ShopScenario::Instance = nullptr;
ink::Event<std::int32_t> ShopScenario::EventUpdatedBp;

void ShopScenario::Describe(ink::TypeBuilder<ShopScenario>& t) {
  t.Field("rewardKill1", &ShopScenario::rewardKill1)
      .Field("rewardKill2", &ShopScenario::rewardKill2)
      .Field("shopWindow", &ShopScenario::shopWindow)
      .Field("animator", &ShopScenario::animator);
}

ShopScenario::ShopScenario() { Instance = this; }

ShopScenario::~ShopScenario() {
  // Another shop may have taken Instance since, and must keep it.
  if (Instance == this) Instance = nullptr;
}

void ShopScenario::OnEnable() {
  Listen(Creature::EventDie, [this](const DamagerArgs& a) { OnDead(a); });
  Listen(Level::EventWin, [this] { OnWin(); });
}

// The amount is added, so a price is passed as a negative number. With 50 in hand, -80 would leave
// -30: the call returns false, the balance stays and no event is raised.
bool ShopScenario::TryChangeMoney(std::int32_t minusBp) {
  // Computed in 64 bits, so a sum beyond the 32-bit range is seen and refused instead of
  // overflowing.
  const std::int64_t n = static_cast<std::int64_t>(_bp) + minusBp;
  if (n < 0 || n > INT32_MAX) return false;
  _bp = static_cast<std::int32_t>(n);
  // Raised after the balance is stored, so a listener that reads it back gets the new value.
  EventUpdatedBp(_bp);
  return true;
}

void ShopScenario::ResetHealth() {
  if (!player) return;
  player->Health.Reset(kRefill);
  MissionLog::Step("health bought", std::to_string(player->Health.CurrentValue()));
}

void ShopScenario::ResetAmmo() {
  // Tested from the player down to the magazine, since each step needs the one before it; if one
  // is absent nothing happens and no step is logged.
  if (!player || !player->Gun || !player->Gun->GetMagazine()) return;
  Magazine& magazine = *player->Gun->GetMagazine();
  magazine.TopUpTotalAmmo(kRefill);
  MissionLog::Step("ammunition bought", std::to_string(magazine.CurrentAmmoTotal));
}

void ShopScenario::ChangeWeapon(const std::shared_ptr<WeaponSO>& weapon) {
  if (!player || !weapon || !player->Gun) return;
  // The player carries a copy: what it does to its weapon never changes the shop's.
  auto bought = std::make_shared<WeaponSO>(*weapon);
  // A weapon with Ammo 30 and Magazine 4 comes with 30 and a total of 120.
  const std::int32_t ammo = bought->Ammo, total = bought->Ammo * bought->Magazine;
  GunTwoReplacer* second = player->gunSecond.Get();
  // An empty second slot is filled first, leaving the gun in hand alone. Without that slot, or
  // with it taken, the purchase replaces the main gun.
  if (second && !second->SecondGun()) {
    // The second slot gets a magazine of its own, so its rounds are counted apart from the main
    // gun's.
    second->SetMagazine(std::make_shared<Magazine>(ammo, total));
    second->ChangeSecondGun(bought);
    MissionLog::Step("weapon bought", bought->Id + " (second slot)");
    return;
  }
  // The main gun's magazine object is kept and given the new numbers, so whoever holds a pointer
  // to it sees them as well.
  if (const MagazinePtr& magazine = player->Gun->GetMagazine()) magazine->Update(ammo, total, ammo, total);
  player->Gun->ChangeGun(bought);
  MissionLog::Step("weapon bought", bought->Id);
}

void ShopScenario::OnDead(const DamagerArgs& args) {
  const Creature* dead = args.Owner.Get();
  if (!dead) return;
  const CreatureKind kind = KindOf(*dead);
  // Deaths of other kinds, such as allies, pay nothing.
  if (kind != CreatureKind::Enemy && kind != CreatureKind::Car) return;
  // The result is not checked: a reward that would pass the 32-bit limit is dropped whole, and the
  // animation below still plays.
  TryChangeMoney(ink::Random::Range(rewardKill1, rewardKill2));
  if (animator) {
    animator->SetEnabled(true);
    animator->Play(kRewardState, 0, 0.25f);
  }
}

void ShopScenario::OnWin() {
  MissionLog::Step("field cleared", std::to_string(_bp) + " bp left");
  if (BriefMamager::Instance) BriefMamager::Instance->NextBrief();
}

std::vector<std::string> ShopScenario::WiringProblems() const {
  std::vector<std::string> out;
  const std::string who = "ShopScenario on '" + Owner().Name() + "'";
  // Equal bounds are reported as well: 5 and 5 is a problem, 5 and 6 is not.
  if (rewardKill2 <= rewardKill1) out.push_back(who + ": rewardKill2 must be above rewardKill1");
  if (const Level* level = Owner().GetWorld().FindObjectOfType<Level>(true); level && level->additionalVictoryConditions)
    out.push_back(who + " finishes on the level's own win, which additionalVictoryConditions turns off");
  // Only products of the weapon type must name a weapon; the other types pass without one.
  for (const ShoperProduct* product : Owner().GetWorld().FindObjectsOfType<ShoperProduct>(true))
    if (product->shoperType == ShoperType::Weapon && !product->weapon)
      out.push_back("ShoperProduct on '" + product->Owner().Name() + "' sells a weapon but names none");
  return out;
}

}  // namespace inkfront
