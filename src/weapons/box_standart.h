#pragma once
// BoxStandart: a cover crate. It catches bullets only while the player crouches in its trigger
// area, and then shows through (half transparent) so the player stays visible behind it; a
// standing player is not covered and bullets pass the crate.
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
};

}  // namespace inkfront
