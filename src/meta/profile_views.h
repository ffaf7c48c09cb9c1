#pragma once
// ProfileViews: the menu's picture of the profile: both weapons with their stats, the grenade and
// med-kit counts, the worn helmet and backpack, money and experience. It follows the profile
// manager's view events, so every change made anywhere in the menu shows at once, and it writes
// the weapon stats again when the language changes.
#include "engine/object/registry.h"

namespace ink {
class Image;
class Text;
}  // namespace ink

namespace inkfront {

class ClothSO;
class GrenadeSO;
class MedSO;
class WeaponSO;

class ProfileViews : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<ProfileViews>& t);

  // Item pictures are drawn in world units; the menu shows them at this many reference pixels per
  // unit before the size factor, so a rifle is about 850 pixels wide and a pistol about 350.
  static constexpr float kPicturePixelsPerUnit = 1000;

  ink::Ref<ink::Image> weapon1;
  ink::Ref<ink::Text> id1, ammo1, clips1, damage1, rate1;
  ink::Ref<ink::Image> weapon2;
  ink::Ref<ink::Text> id2, ammo2, clips2, damage2, rate2;
  ink::Ref<ink::Text> expText, moneyText;
  ink::Ref<ink::Image> grenade;
  ink::Ref<ink::Text> grenadeAmount, medAmount;
  ink::Ref<ink::Image> hip, backpuck;  // helmet and backpack pictures

  void OnEnable() override;

 private:
  struct WeaponTexts {
    ink::Image* picture;
    ink::Text *id, *ammo, *clips, *damage, *rate;
  };
  void ShowWeapon(const WeaponSO* weapon, const WeaponTexts& view);
  void ShowGrenade(const GrenadeSO* grenade);
  void ShowCloth(const ClothSO* cloth);
  WeaponTexts MainView();
  WeaponTexts PistolView();

  const WeaponSO* shownMain_ = nullptr;
  const WeaponSO* shownPistol_ = nullptr;
};

}  // namespace inkfront
