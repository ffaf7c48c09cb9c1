#pragma once
// ShoperView: what the field shop shows. A stand's button appears while the player stands in its
// area; the weapon stand's button opens the weapon window, in which the player cannot walk (and
// on Easy the battle holds still). Every balance display shows "BP: n".
#include <string>
#include <vector>

#include "core/enums.h"
#include "engine/object/registry.h"

namespace ink {
class Text;
}

namespace inkfront {

class Player;

class ShoperView : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<ShoperView>& t);  // in the .cpp: needs the full types

  static ShoperView* Instance;
  static constexpr const char* kBalanceKey = "bp_";

  ink::Ref<ink::GameObject> buttonBuyHealth, buttonBuyAmmo, buttonOpenShop;
  ink::Ref<ink::GameObject> shopWindow;
  std::vector<ink::Ref<ink::Text>> textBP;  // every balance display
  std::string cashBp;                       // the translation of "bp_"

  ShoperView();
  ~ShoperView() override;

  void OpenShop();
  void CloseShop();
  bool ShopOpen() const;
  void OnUpdateBp(std::int32_t bp);
  void OnEventTrigger(ShoperType type, Player* player, bool state);

  void OnEnable() override;
  // A battle that ends while the window is open (a death on Medium or Hard) closes it, so the
  // result table is not hidden behind it.
  void Update() override;
};

}  // namespace inkfront
