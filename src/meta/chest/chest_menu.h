#pragma once
// ChestMenu: the chest panel's key count ("n/6"), its progress bar and the open button, which is
// usable once six keys are held. The advert button carries a reward button (Rewarded) bound to
// GetKeyBehindAds: one key per advert watched to the end, usable only while an advert is ready.
#include <string>

#include "engine/object/event.h"
#include "engine/object/registry.h"

namespace ink {
class Button;
class Image;
class Text;
}  // namespace ink

namespace inkfront {

class ChestMenu : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<ChestMenu>& t);  // fields in the .cpp: they need the full types

  ink::Ref<ink::Text> textAmountKeys;
  ink::Ref<ink::Image> progressBarKeys;  // filled by count / 6
  ink::Ref<ink::Image> buttonOpenChest;  // the open button's picture
  std::string activeButton;              // sprites of that picture
  std::string inactiveButton;
  ink::Ref<ink::Button> buttonOpen;
  ink::Ref<ink::Button> buttonAds;

  // Raised once the keys of a chest are taken; the chest view opens it.
  static ink::Event<> EventOpenChest;

  // Takes six keys and opens a chest; with fewer keys it does nothing, whatever pressed it.
  void OpenChest();
  // The rewarded advert's reward: one key.
  void GetKeyBehindAds();

  void OnEnable() override;
  void LateUpdate() override;

 private:
  void ShowKeys(int count);
};

}  // namespace inkfront
