#pragma once
// BoxStandart: a cover crate. It catches bullets only while the player crouches in its trigger
// area, and then shows through (half transparent) so the player stays visible behind it; a
// standing player is not covered and bullets pass the crate. The health bar keeps the colour its
// template gives it; only its opacity follows the cover.
#include "weapons/box.h"

namespace inkfront {

class BoxStandart : public Box {
 public:
  static void Describe(ink::TypeBuilder<BoxStandart>& t);

  void Start() override;
  void OnTriggerStay2D(ink::Collider2D& other) override;
  void OnTriggerExit2D(ink::Collider2D& other) override;

 private:
  void SetCover(bool covering);
  ink::Color barColor_{0, 1, 0, 1};
};

}  // namespace inkfront
