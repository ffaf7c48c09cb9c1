#pragma once
// PlayerStatusView: the player's own health, armour and ammunition in the screen HUD, readable at
// a glance (the bar over the head is small and moves with the fight). It follows the player
// announced last and shows what its counters and gun hold each frame.
#include "engine/object/registry.h"

namespace ink {
class Image;
class Text;
}  // namespace ink

namespace inkfront {

class Player;

class PlayerStatusView : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<PlayerStatusView>& t);

  ink::Ref<ink::Image> healthFill, armorFill;
  ink::Ref<ink::Text> healthText, armorText, ammoText;
  // Shown while the gun reloads, the fill following the reload's progress.
  ink::Ref<ink::GameObject> reloadGroup;
  ink::Ref<ink::Image> reloadFill;

  void OnEnable() override;
  void Update() override;

 private:
  ink::Ref<Player> player_;
};

}  // namespace inkfront
