#pragma once
// The views of one creature bar. Each listens only while its bar is shown (it subscribes when
// enabled), so a hidden bar does not react and each counter keeps listeners for the bars that
// show it.
#include <cstdint>

#include "weapons/magazine.h"
#include "engine/object/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace inkfront {

class Creature;
class Gun;

// Health fill: current health over the counter's maximum. Below zero the image shows empty.
class HealthBarView : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<HealthBarView>& t) { t.Field("transformBar", &HealthBarView::transformBar); }
  ink::Ref<ink::Image> transformBar;
  ink::Ref<inkfront::Creature> creature;

  void ResetView();
  void OnChangeHealth(std::int32_t health);
  void OnEnable() override;
};

class ArmorBarView : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<ArmorBarView>& t) { t.Field("transformBar", &ArmorBarView::transformBar); }
  ink::Ref<ink::Image> transformBar;
  ink::Ref<inkfront::Creature> creature;

  void ResetView();
  void OnChangeArmor(std::int32_t armor);
  void OnEnable() override;
};

// Rounds in the magazine and in reserve; hidden when the ammunition is endless.
class AmmoBarView : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<AmmoBarView>& t) {
    t.Field("totalAmmo", &AmmoBarView::totalAmmo).Field("magazine", &AmmoBarView::magazine);
  }
  ink::Ref<ink::Text> totalAmmo;
  ink::Ref<ink::Text> magazine;
  MagazinePtr shop;                      // the magazine shown
  ink::Ref<inkfront::Creature> creature;  // the creature whose gun it is
  ink::Ref<inkfront::Gun> gun;            // followed, so a picked-up weapon's magazine is shown

  void UpdateAmmo(std::int32_t count, std::int32_t total);
  void OnEnable() override;
  void Update() override;

 private:
  void Bind();
  void HideAmmo();
  void ShowAmmo();
  bool TextsShown() const;
};

// Reload progress as a radial fill.
class ReloadingUIView : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<ReloadingUIView>& t) {
    t.Field("imageTimerReload", &ReloadingUIView::imageTimerReload);
  }
  ink::Ref<ink::Image> imageTimerReload;
  ink::Ref<inkfront::Gun> gun;

  void ChangeAmountRadial(float percent);
  void OnEnable() override;
};

}  // namespace inkfront
