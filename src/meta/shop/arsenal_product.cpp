/*
 * Runs one shop card, from showing an item to selling and equipping it. An Init overload stores
 * the item and calls Begin to fill the card; which item pointer is set then tells the other
 * methods the kind of goods. A click goes to TryBuyAndChange, which takes the money if needed,
 * equips the item through Equip and marks the card. Weapons and clothes are paid for once,
 * grenades and med-kits at every purchase.
 */
#include "meta/shop/arsenal_product.h"

#include "battle/level_text.h"
#include "core/item_repository.h"
#include "core/user_so.h"
#include "engine/audio/audio_source.h"
#include "engine/base/format.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "localization/item_name.h"
#include "localization/localization_service.h"
#include "meta/gameplay_manager.h"
#include "meta/shop/arsenal_displayer.h"
#include "meta/shop/item_picture.h"

namespace inkfront {

void ArsenalProduct::Describe(ink::TypeBuilder<ArsenalProduct>& t) {
  t.Field("buttonBuy", &ArsenalProduct::buttonBuy)
      .Field("textButton", &ArsenalProduct::textButton)
      .Field("cost", &ArsenalProduct::cost)
      .Field("id", &ArsenalProduct::id)
      .Field("image", &ArsenalProduct::image)
      .Field("button", &ArsenalProduct::button)
      .Field("spriteBuyed", &ArsenalProduct::spriteBuyed)
      .Field("spriteNotBuyed", &ArsenalProduct::spriteNotBuyed)
      .Field("damage", &ArsenalProduct::damage)
      .Field("rateOfFire", &ArsenalProduct::rateOfFire)
      .Field("ammo", &ArsenalProduct::ammo)
      .Field("totalAmmo", &ArsenalProduct::totalAmmo)
      .Field("armor", &ArsenalProduct::armor)
      .Field("amount", &ArsenalProduct::amount)
      .Field("radius", &ArsenalProduct::radius)
      .Field("regen", &ArsenalProduct::regen)
      .Field("spriteMoney", &ArsenalProduct::spriteMoney)
      .Field("Selected", &ArsenalProduct::Selected)
      .Field("selected", &ArsenalProduct::selected)
      .Field("deselected", &ArsenalProduct::deselected)
      .Field("_lock", &ArsenalProduct::_lock)
      .Field("audioSource", &ArsenalProduct::audioSource)
      .Method("TryBuyAndChange", &ArsenalProduct::TryBuyAndChange);
}

namespace {
// "<translation of key> <value>", or hidden when the card's kind has no such stat.
void SetStat(ink::Text* text, std::string_view key, const std::string* value) {
  if (!text) return;
  // One template serves all the kinds, so the whole object of an unused stat is switched off, and
  // switched on again when there is a value.
  text->Owner().SetActive(value != nullptr);
  if (value) text->text = LocalizationService::TranslateWithValue(key, *value, {text});
}

// Can be null when no shop is registered, so Equip checks it before each use.
ArsenalDisplayer* Displayer() { return ArsenalDisplayer::Instance; }
}  // namespace

// The card may be enabled before Init has given it an item; the empty itemId_ marks that state and
// holds back the refresh. Stats and button are refreshed along with the name because they contain
// translated words too.
void ArsenalProduct::OnEnable() {
  if (buttonBuy) Listen(buttonBuy->onClick, [this] { TryBuyAndChange(); });
  // A language chosen in the settings shows on the cards at once.
  const auto retranslate = [this] {
    ShowName();
    ShowStats();
    RefreshButton();
  };
  Listen(LocalizationService::EventChangeLanguage(), retranslate);
  // The language may have changed while the panel was closed.
  if (!itemId_.empty()) retranslate();
}

// The calling Init must store its item pointer first, since ShowStats and RefreshButton choose
// what to show by it.
void ArsenalProduct::Begin(const std::string& itemId, const std::string& sprite, std::int32_t itemCost, bool owned,
                           float divisor, float pixelsPerUnit) {
  Cost = itemCost;
  isBuyed = owned;
  if (image) ShowItemPicture(*image, sprite, divisor, pixelsPerUnit);
  // Has to be set before ShowName, which reads it.
  itemId_ = itemId;
  ShowName();
  if (cost) cost->text = std::to_string(Cost);
  ShowStats();
  RefreshButton();
  // Each card starts unmarked; Init calls Show afterwards if its item is the equipped one.
  Hide();
}

void ArsenalProduct::Init(std::shared_ptr<WeaponSO> weapon) {
  currentWeaposSo = std::move(weapon);
  const WeaponSO& w = *currentWeaposSo;
  Begin(w.Id, w.SpriteMain, w.Cost, w.IsBuyed, kWeaponPictureDivisor, kWeaponPixelsPerUnit);
  const UserSO& user = GameplayManager::User();
  // The comparison is by object and not by Id, so a card is marked only if the shop offers the
  // very object that the profile holds.
  const auto& equipped = w.WeaponType == WeaponType::Pistol ? user.SecondWeaponSO : user.FirstWeaponSO;
  if (equipped == currentWeaposSo) Show();
}

void ArsenalProduct::Init(std::shared_ptr<ClothSO> cloth) {
  clothSO = std::move(cloth);
  Begin(clothSO->Id, clothSO->SpriteMain, clothSO->Cost, clothSO->IsBuyed, SizeImage, kClothPixelsPerUnit);
  const UserSO& user = GameplayManager::User();
  // The cloth is looked for in both slots, so this check needs no look at its type.
  if (user.SkinSO && (user.SkinSO->Clots[SkinSO::kHelmet] == clothSO || user.SkinSO->Clots[SkinSO::kBackpack] == clothSO))
    Show();
}

void ArsenalProduct::Init(std::shared_ptr<GrenadeSO> grenade) {
  grenadeSO = std::move(grenade);
  Begin(grenadeSO->Id, grenadeSO->SpriteMain, grenadeSO->Cost, grenadeSO->IsBuyed, kConsumablePictureDivisor,
        kConsumablePixelsPerUnit);
  if (GameplayManager::User().GrenadeSO == grenadeSO) Show();
}

void ArsenalProduct::Init(std::shared_ptr<MedSO> med) {
  medSo = std::move(med);
  Begin(medSo->Id, medSo->SpriteMain, medSo->Cost, medSo->IsBuyed, kConsumablePictureDivisor, kConsumablePixelsPerUnit);
  if (GameplayManager::User().MedSo == medSo) Show();
}

void ArsenalProduct::ShowName() {
  if (id) id->text = ItemName(itemId_, {id.Get()});
}

// Only the values of the card's own kind are filled in; each one left empty makes SetStat hide its
// text.
void ArsenalProduct::ShowStats() {
  std::optional<std::string> vDamage, vRate, vAmmo, vTotal, vArmor, vAmount, vRadius, vRegen;
  if (currentWeaposSo) {
    const WeaponSO& w = *currentWeaposSo;
    // The cast comes before the multiplication, so the product is computed in 64 bits. Ammo 30 and
    // Magazine 4 show 120.
    vTotal = std::to_string(static_cast<std::int64_t>(w.Ammo) * w.Magazine);
    vDamage = std::to_string(w.Damage);
    vAmmo = std::to_string(w.Ammo);
    vRate = ink::FormatFloat(w.ShotsPerMinute);
  } else if (clothSO) {
    vArmor = std::to_string(clothSO->PercentArmor);
  } else if (grenadeSO) {
    vDamage = std::to_string(grenadeSO->Damage);
    vRadius = ink::FormatFloat(grenadeSO->MaxRadius);
    vAmount = std::to_string(grenadeSO->Amount);
  } else if (medSo) {
    vRegen = std::to_string(medSo->Regen);
    vAmount = std::to_string(medSo->Amount);
  }
  // The pointers refer to the local optionals above, which outlive the SetStat calls.
  const auto ptr = [](const std::optional<std::string>& v) { return v ? &*v : nullptr; };
  SetStat(totalAmmo.Get(), KEY_LOCALIZATION_TOTAL_AMMO, ptr(vTotal));
  SetStat(damage.Get(), KEY_LOCALIZATION_DAMAGE, ptr(vDamage));
  SetStat(ammo.Get(), KEY_LOCALIZATION_AMMO, ptr(vAmmo));
  SetStat(rateOfFire.Get(), KEY_LOCALIZATION_RATE_OF_FIRE, ptr(vRate));
  SetStat(armor.Get(), KEY_LOCALIZATION_ARMOR, ptr(vArmor));
  SetStat(radius.Get(), KEY_LOCALIZATION_RADIUS, ptr(vRadius));
  SetStat(amount.Get(), KEY_LOCALIZATION_AMOUNT, ptr(vAmount));
  SetStat(regen.Get(), KEY_LOCALIZATION_REGEN, ptr(vRegen));
}

void ArsenalProduct::RefreshButton() {
  // Consumables keep the template's button: they are always bought for their price.
  if (grenadeSO || medSo) return;
  if (textButton) textButton->text = isBuyed ? LevelText(KEY_LOCALIZATION, {textButton.Get()}) : std::to_string(Cost);
  if (_lock) _lock->SetActive(!isBuyed);
  if (spriteMoney) spriteMoney->SetActive(!isBuyed);
  if (button) button->sprite = isBuyed ? spriteBuyed : spriteNotBuyed;
  // An item not yet owned is drawn at a quarter of full opacity.
  if (image) image->color = isBuyed ? ink::Color{1, 1, 1, 1} : ink::Color{1, 1, 1, 0.25f};
}

void ArsenalProduct::TryBuyAndChange() {
  // For a weapon costing 500, the first click takes 500 and the next ones only equip it. A grenade
  // or med-kit enters this branch even when isBuyed is set, so it is paid for again.
  if (!isBuyed || grenadeSO || medSo) {
    // A refused payment returns before anything has changed: no sound, no ownership, no new mark.
    if (!GameplayManager::TryTakeMoney(Cost)) return;
    if (audioSource) audioSource->Play();
    isBuyed = true;
  }
  RefreshButton();
  Equip();
  // Must come after Equip, which unmarks the whole group through the shop, this card included.
  Show();
}

void ArsenalProduct::Equip() {
  ArsenalDisplayer* shop = Displayer();
  if (currentWeaposSo) {
    if (shop) {
      // Pistols and other weapons fill separate slots, so choosing one leaves the mark in the
      // other group alone.
      if (currentWeaposSo->WeaponType == WeaponType::Pistol) shop->DeseletedPistolAll();
      else shop->DeseletedWeaponAll();
    }
    // The card's isBuyed is a copy taken in Begin, so the item's own flag has to be set as well.
    currentWeaposSo->IsBuyed = true;
    GameplayManager::ChangeWeapon(currentWeaposSo);
  } else if (clothSO) {
    if (shop) shop->DeseletedClothAll();
    clothSO->IsBuyed = true;
    UserSO& user = GameplayManager::User();
    // A profile may have no SkinSO yet, and the next line writes into its slots.
    if (!user.SkinSO) user.SkinSO = std::make_shared<SkinSO>();
    user.SkinSO->Clots[clothSO->Type == ClothType::helmets ? SkinSO::kHelmet : SkinSO::kBackpack] = clothSO;
    if (shop) GameplayManager::ChangeCloth(clothSO.get(), shop->MenuStickman(), user.Color);
    GameplayManager::UpdateViewCloth(clothSO.get());
  } else if (grenadeSO) {
    if (shop) shop->DeseletedGrenadeAll();
    grenadeSO->IsBuyed = true;
    GameplayManager::ChangeGrenade(grenadeSO, 1);
    // The amount on the card is plain text built earlier, so it is rebuilt after the change to
    // show the item's current Amount.
    ShowStats();
  } else if (medSo) {
    if (shop) shop->DeseletedMedAll();
    medSo->IsBuyed = true;
    GameplayManager::ChangeMed(medSo, 1);
    ShowStats();
  }
}

// The state is recorded in shown_ even when the card has no `Selected` image to change.
void ArsenalProduct::Show() {
  shown_ = true;
  if (Selected) Selected->sprite = selected;
}

void ArsenalProduct::Hide() {
  shown_ = false;
  if (Selected) Selected->sprite = deselected;
}

}  // namespace inkfront
