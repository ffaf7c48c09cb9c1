// The bot in the field-shop level: it fights as in any battle and, with the battle points to pay,
// walks to a stand when it needs something there: health when it is hurt, ammunition when less
// than a magazine is left, and a weapon from the window when one it can afford beats the gun in
// its hands. It buys through the stand's button and the window's product cards, as a person taps
// them, and closes the window when it is done.
#include <algorithm>
#include <cmath>

#include "app/bot/mission_plan.h"
#include "battle/level.h"
#include "core/weapon_so.h"
#include "creatures/player.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/ui/button_call.h"
#include "missions/shop/shop_scenario.h"
#include "missions/shop/shoper_product.h"
#include "missions/shop/shoper_trigger.h"
#include "missions/shop/shoper_view.h"
#include "weapons/gun.h"

namespace inkfront {

namespace {

constexpr float kHurt = 0.45f;     // share of full health under which it goes to buy health
constexpr float kDesperate = 0.25f;  // ... and under which it goes at once, enemies or not

bool Shown(const ink::GameObject* object) { return object && object->ActiveInHierarchy(); }

class ShopPlan final : public MissionPlan {
 public:
  std::optional<MissionGoal> Goal(ink::World& world, const Player& player) override {
    ShopScenario* shop = ShopScenario::Instance;
    ShoperView* view = ShoperView::Instance;
    if (!shop || !view || !player.Gun) return std::nullopt;
    MissionGoal goal;
    goal.x = player.GetTransform().Position().x;
    goal.urgent = true;
    if (view->ShopOpen()) {
      const ShoperProduct* best = BestWeapon(world, player, shop->Balance());
      goal.press = best ? &best->Owner() : CloseButton(*view);
      return goal;
    }
    if (Level::Instance && Level::Instance->BattleEnded()) return std::nullopt;

    const float health = static_cast<float>(player.Health.CurrentValue()) / static_cast<float>(std::max(1, player.Health.MaxValue()));
    const MagazinePtr& magazine = player.Gun->GetMagazine();
    const bool lowOnAmmo = magazine && magazine->CurrentAmmo + magazine->CurrentAmmoTotal < magazine->startAmmo &&
                           magazine->CurrentAmmoTotal < magazine->startAmmoTotal;
    const std::int32_t bp = shop->Balance();
    if (health < kHurt && Affordable(world, ShoperType::Health, bp))
      return AtStand(world, ShoperType::Health, view->buttonBuyHealth.Get(), health < kDesperate);
    if (lowOnAmmo && Affordable(world, ShoperType::Ammo, bp))
      return AtStand(world, ShoperType::Ammo, view->buttonBuyAmmo.Get(), magazine->CurrentAmmo <= 0);
    if (BestWeapon(world, player, bp)) return AtStand(world, ShoperType::Weapon, view->buttonOpenShop.Get(), false);
    return std::nullopt;
  }

 private:
  // The cheapest product of a stand's kind that the balance covers.
  static bool Affordable(ink::World& world, ShoperType type, std::int32_t bp) {
    for (const ShoperProduct* p : world.FindObjectsOfType<ShoperProduct>(true))
      if (p->shoperType == type && p->cost <= bp) return true;
    return false;
  }

  // The strongest weapon on sale that it can pay for and that beats the gun in its hands.
  static const ShoperProduct* BestWeapon(ink::World& world, const Player& player, std::int32_t bp) {
    const WeaponSO* held = player.Gun ? player.Gun->CurrentWeaponConfig.get() : nullptr;
    const float own = held ? WeaponFirepower(*held) : 0;
    const ShoperProduct* best = nullptr;
    for (const ShoperProduct* p : world.FindObjectsOfType<ShoperProduct>(true)) {
      if (p->shoperType != ShoperType::Weapon || !p->weapon || p->cost > bp) continue;
      if (WeaponFirepower(*p->weapon) <= own) continue;
      if (!best || WeaponFirepower(*p->weapon) > WeaponFirepower(*best->weapon)) best = p;
    }
    return best;
  }

  static std::optional<MissionGoal> AtStand(ink::World& world, ShoperType type, const ink::GameObject* button, bool urgent) {
    const ShoperTrigger* stand = nullptr;
    for (const ShoperTrigger* t : world.FindObjectsOfType<ShoperTrigger>())
      if (t->thisShoperType == type) stand = t;
    if (!stand) return std::nullopt;
    MissionGoal goal;
    goal.x = stand->GetTransform().Position().x;
    goal.tolerance = 0.4f;
    goal.urgent = urgent;
    // The stand's button shows once it stands in the area.
    if (Shown(button)) goal.press = button;
    return goal;
  }

  static const ink::GameObject* CloseButton(const ShoperView& view) {
    if (!view.shopWindow) return nullptr;
    for (const ink::ButtonCall* call : view.shopWindow->GetComponentsInChildren<ink::ButtonCall>())
      if (call->method == "CloseShop") return &call->Owner();
    return nullptr;
  }
};

}  // namespace

std::unique_ptr<MissionPlan> MakeShopPlan() { return std::make_unique<ShopPlan>(); }

}  // namespace inkfront
