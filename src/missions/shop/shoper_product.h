#pragma once
// ShoperProduct: one thing the field shop sells, on the button that buys it: health or
// ammunition at their stands, a weapon in the weapon window (its picture, name and figures are
// filled from the weapon). A purchase the balance cannot cover plays the not-enough-points
// animation and changes nothing else.
#include <cstdint>
#include <memory>
#include <string>

#include "core/enums.h"
#include "engine/object/registry.h"

namespace ink {
class Animator;
class Image;
class Text;
}  // namespace ink

namespace inkfront {

class WeaponSO;

class ShoperProduct : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<ShoperProduct>& t);  // in the .cpp: needs the full types

  static constexpr float kPictureFactor = 1.8f;

  std::shared_ptr<WeaponSO> weapon;  // the weapon sold; none for health and ammunition
  std::int32_t cost = 0;             // in battle points
  std::string _id;                   // the product's name (a translation key) when it sells no weapon
  ShoperType shoperType = ShoperType::Health;
  ink::Ref<ink::Text> _cost;         // the price label, optional
  ink::Ref<ink::Text> id;            // the name label
  ink::Ref<ink::Text> damage, rateOfFire, ammo, totalAmmo;
  ink::Ref<ink::Image> weaponView;
  ink::Ref<ink::Animator> animatorBpNone;
  std::string anim_key = "none bp";

  void Buy();
  void ResizeImage(float dFactor);

  void Start() override;
};

}  // namespace inkfront
