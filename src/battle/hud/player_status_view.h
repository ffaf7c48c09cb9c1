#pragma once
// PlayerStatusView: the player's own health, armour and ammunition in the screen HUD, readable at
// a glance (the bar over the head is small and moves with the fight). It follows the player
// announced last and shows what its counters and gun hold each frame.
#include <cstdint>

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
  // What the texts show now, so that a frame where nothing changed formats nothing.
  struct Shown {
    std::int32_t health = -1, armor = -1;
    int ammoMode = -1;  // 0: no magazine, 1: endless, 2: counted
    std::int32_t ammo = 0, ammoTotal = 0;
  };
  ink::Ref<Player> player_;
  Shown shown_;
};

}  // namespace inkfront
