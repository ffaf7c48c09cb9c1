/*
 * Fills a product's labels once in Start and carries out the purchase in Buy. Start takes the name
 * from the weapon when there is one; a product without a weapon stops there, and its figures and
 * picture stay untouched. Buy charges ShopScenario first and only then hands over the goods chosen
 * by shoperType.
 */
#include "missions/shop/shoper_product.h"

#include "battle/level_text.h"
#include "core/item_fields.h"
#include "core/weapon_so.h"
#include "engine/base/format.h"
#include "engine/ui/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "localization/item_name.h"
#include "localization/localization_service.h"
#include "meta/shop/item_picture.h"
#include "missions/mission_log.h"
#include "missions/shop/shop_scenario.h"

namespace inkfront {

void ShoperProduct::Describe(ink::TypeBuilder<ShoperProduct>& t) {
  t.Field("weapon", &ShoperProduct::weapon)
      .Field("cost", &ShoperProduct::cost)
      .Field("_id", &ShoperProduct::_id)
      .Field("shoperType", &ShoperProduct::shoperType)
      .Field("_cost", &ShoperProduct::_cost)
      .Field("id", &ShoperProduct::id)
      .Field("damage", &ShoperProduct::damage)
      .Field("rateOfFire", &ShoperProduct::rateOfFire)
      .Field("ammo", &ShoperProduct::ammo)
      .Field("totalAmmo", &ShoperProduct::totalAmmo)
      .Field("weaponView", &ShoperProduct::weaponView)
      .Field("animatorBpNone", &ShoperProduct::animatorBpNone)
      .Field("anim_key", &ShoperProduct::anim_key)
      .Method("Buy", &ShoperProduct::Buy);
}

namespace {
// "Damage: 40", composed whole before it is shaped.
void ShowStat(const ink::Ref<ink::Text>& text, std::string_view key, const std::string& value) {
  if (text) text->text = LocalizationService::TranslateWithValue(key, value, {text.Get()});
}
}  // namespace

void ShoperProduct::Start() {
  if (_cost) ShowLine(_cost.Get(), std::to_string(cost) + " " + LevelLabel("bp", {_cost.Get()}));
  // Replaces any _id set in the scene, so the name lookup below and the log line in Buy both use
  // the weapon's own Id.
  if (weapon) _id = weapon->Id;
  // Weapons go by their names, as in the arsenal; health and ammunition by a key.
  if (id) id->text = weapon ? ItemName(_id, {id.Get()}) : LevelText(_id, {id.Get()});
  if (!weapon) return;
  ShowStat(damage, "damage", std::to_string(weapon->Damage));
  ShowStat(rateOfFire, "rate_of_fire", ink::FormatFloat(weapon->ShotsPerMinute));
  // An Ammo of 30 with a Magazine of 4 shows 120 here, while the ammo label shows 30.
  ShowStat(totalAmmo, "total_ammo", std::to_string(weapon->Ammo * weapon->Magazine));
  ShowStat(ammo, "ammo", std::to_string(weapon->Ammo));
  ResizeImage(kPictureFactor);
}

void ShoperProduct::ResizeImage(float dFactor) {
  if (weaponView && weapon) ShowItemPicture(*weaponView, weapon->SpriteMain, dFactor, kWeaponPixelsPerUnit);
}

void ShoperProduct::Buy() {
  ShopScenario* shop = ShopScenario::Instance;
  // The charge happens inside this condition. TryChangeMoney adds its argument, hence the minus: a
  // balance of 5 and a cost of 8 would give -3, so it returns false and the balance stays 5. With
  // no shop the purchase is refused the same way.
  if (!shop || !shop->TryChangeMoney(-cost)) {
    MissionLog::Step("not enough bp", _id);
    if (animatorBpNone) {
      animatorBpNone->SetEnabled(true);
      animatorBpNone->Play("Base Layer." + anim_key, 0, 0.25f);
    }
    return;
  }
  // The points are already spent here, so each case only delivers.
  switch (shoperType) {
    case ShoperType::Health:
      shop->ResetHealth();
      break;
    case ShoperType::Ammo:
      shop->ResetAmmo();
      break;
    case ShoperType::Weapon:
      shop->ChangeWeapon(weapon);
      break;
  }
}

}  // namespace inkfront
