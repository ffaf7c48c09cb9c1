#pragma once
// ArsenalProduct: one card of the arsenal. It shows one item (a weapon, a cloth, a grenade or a
// med-kit kind) with its picture, stats and price, and buys it for money and equips it at once.
// Weapons and clothes are bought once and then taken for free; grenades and med-kits cost their
// price at every purchase and add one to the amount held.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/object/registry.h"

namespace ink {
class AudioSource;
class Button;
class Image;
class Text;
}  // namespace ink

namespace inkfront {

class ClothSO;
class GrenadeSO;
class MedSO;
class WeaponSO;

class ArsenalProduct : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<ArsenalProduct>& t);  // fields in the .cpp: they need the full types

  static constexpr std::string_view KEY_LOCALIZATION = "take";
  static constexpr std::string_view KEY_LOCALIZATION_AMMO = "ammo";
  static constexpr std::string_view KEY_LOCALIZATION_TOTAL_AMMO = "total_ammo";
  static constexpr std::string_view KEY_LOCALIZATION_DAMAGE = "damage";
  static constexpr std::string_view KEY_LOCALIZATION_RATE_OF_FIRE = "rate_of_fire";
  static constexpr std::string_view KEY_LOCALIZATION_REGEN = "regen";
  static constexpr std::string_view KEY_LOCALIZATION_ARMOR = "armor";
  static constexpr std::string_view KEY_LOCALIZATION_RADIUS = "radius";
  static constexpr std::string_view KEY_LOCALIZATION_AMOUNT = "amount";
  // Picture divisors of the kinds without their own.
  static constexpr float kWeaponPictureDivisor = 1, kConsumablePictureDivisor = 2.3f;

  // The item: exactly one is set by Init.
  std::shared_ptr<WeaponSO> currentWeaposSo;
  std::shared_ptr<ClothSO> clothSO;
  std::shared_ptr<GrenadeSO> grenadeSO;
  std::shared_ptr<MedSO> medSo;
  std::int32_t Cost = 0;
  bool isBuyed = false;
  float SizeImage = 1.8f;  // picture divisor of a clothing card

  ink::Ref<ink::Button> buttonBuy;
  ink::Ref<ink::Text> textButton;
  ink::Ref<ink::Text> cost;
  ink::Ref<ink::Text> id;
  ink::Ref<ink::Image> image;
  ink::Ref<ink::Image> button;
  std::string spriteBuyed, spriteNotBuyed;
  ink::Ref<ink::Text> damage, rateOfFire, ammo, totalAmmo, armor, amount, radius, regen;
  ink::Ref<ink::GameObject> spriteMoney;  // the coin beside the price
  ink::Ref<ink::Image> Selected;          // the selection mark
  std::string selected, deselected;
  ink::Ref<ink::GameObject> _lock;
  ink::Ref<ink::AudioSource> audioSource;  // the purchase sound

  void Init(std::shared_ptr<WeaponSO> weapon);
  void Init(std::shared_ptr<ClothSO> cloth);
  void Init(std::shared_ptr<GrenadeSO> grenade);
  void Init(std::shared_ptr<MedSO> med);

  // The buy button's action: buys when not owned (or a consumable), then equips.
  void TryBuyAndChange();
  void Show();
  void Hide();
  bool IsShown() const { return shown_; }

  void OnEnable() override;

 private:
  void Begin(const std::string& itemId, const std::string& sprite, std::int32_t itemCost, bool owned, float divisor,
             float pixelsPerUnit);
  void ShowName();
  void ShowStats();
  void RefreshButton();
  void Equip();
  bool shown_ = false;
  std::string itemId_;  // the catalogue id of the item on the card
};

}  // namespace inkfront
