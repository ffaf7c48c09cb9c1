#pragma once
// ArsenalDisplayer: the arsenal shop. When it first runs it splits the offered weapons into
// pistols and the rest, sorts every list from cheapest to dearest and makes one card per item in
// its section: weapons, pistols, clothes (helmets, masks and backpacks), grenades and med-kits
// (these two share a section). Cards are laid out in rows and the sections stacked, and the
// scroll component learns where each section starts.
#include <memory>
#include <vector>

#include "engine/object/registry.h"
#include "meta/item_list.h"

namespace ink {
class SkeletonAnimation;
class UiRect;
}  // namespace ink

namespace inkfront {

class ArsenalProduct;
class ScrollShop;

class ArsenalDisplayer : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<ArsenalDisplayer>& t);  // fields in the .cpp: they need the full types

  static ArsenalDisplayer* Instance;

  ItemList<WeaponSO> weaponsToArsenal;  // pistols included
  ItemList<ClothSO> clothsSo;
  ItemList<GrenadeSO> grenades;
  ItemList<MedSO> medSo;
  std::vector<float> sizesCloths;       // picture divisor per clothing card, in sorted order

  ink::TemplateRef card;  // an ArsenalProduct
  ink::Ref<ink::GameObject> contentWeapons, contentPistols, cloths, contentHealthAndGrenade;
  // Layout: the five section panels in order, stacked inside `content`.
  std::vector<ink::Ref<ink::UiRect>> sections;
  ink::Ref<ink::UiRect> content;
  ink::Ref<ScrollShop> scrollShop;
  ink::Ref<ink::SkeletonAnimation> stickman;  // the soldier that wears what is bought
  int columns = 5;
  ink::Vec2 cardSize{330, 460};
  float spacing = 24;
  float sectionHeader = 90;  // room for a section's title above its cards

  std::vector<std::shared_ptr<WeaponSO>> weapons, pistols;
  std::vector<ink::Ref<ArsenalProduct>> w, p, c, g, m;

  void DeseletedWeaponAll();
  void DeseletedPistolAll();
  void DeseletedClothAll();
  void DeseletedGrenadeAll();
  void DeseletedMedAll();

  // The figure a bought cloth is put on: this shop's own, else the menu's soldier.
  ink::SkeletonAnimation* MenuStickman() const;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  ArsenalProduct* MakeCard(ink::GameObject* container);
  void LayOut();
};

}  // namespace inkfront
