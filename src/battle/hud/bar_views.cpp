/*
 * Turns the counters of one creature and its gun into fill amounts and texts. Each view subscribes
 * in OnEnable, so its creature, gun or magazine must be assigned before it is enabled; a view
 * without one subscribes to nothing. The ammunition view also polls: its Update hides the texts
 * when the player's gun turns endless, and binds again when the gun holds another magazine.
 */
#include "battle/hud/bar_views.h"

#include <string>

#include "creatures/creature.h"
#include "creatures/player.h"
#include "engine/object/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/user_manager.h"
#include "weapons/gun.h"

namespace inkfront {

namespace {

void Fill(const ink::Ref<ink::Image>& image, float amount) {
  if (image) image->fillAmount = amount;
}

// A maximum of 0 gives an empty bar instead of a division by zero. 30 of 120 gives 0.25; nothing
// is clamped here, so -10 of 100 passes on -0.1.
float Ratio(std::int32_t value, const Stat& stat) {
  return stat.MaxValue() == 0 ? 0.0f : static_cast<float>(value) / static_cast<float>(stat.MaxValue());
}

}  // namespace

void HealthBarView::ResetView() { Fill(transformBar, 1); }
void HealthBarView::OnChangeHealth(std::int32_t health) {
  if (creature) Fill(transformBar, Ratio(health, creature->Health));
}
void HealthBarView::OnEnable() {
  if (creature) Listen(creature->Health.EventChange, [this](std::int32_t v) { OnChangeHealth(v); });
}

void ArmorBarView::ResetView() { Fill(transformBar, 1); }
void ArmorBarView::OnChangeArmor(std::int32_t armor) {
  if (creature) Fill(transformBar, Ratio(armor, creature->Armor));
}
void ArmorBarView::OnEnable() {
  if (creature) Listen(creature->Armor.EventChange, [this](std::int32_t v) { OnChangeArmor(v); });
}

void AmmoBarView::UpdateAmmo(std::int32_t count, std::int32_t total) {
  if (totalAmmo) totalAmmo->text = std::to_string(total);
  if (magazine) magazine->text = std::to_string(count);
}

void AmmoBarView::OnEnable() { Bind(); }

void AmmoBarView::Bind() {
  if (!shop || (UserManager::Instance && UserManager::Instance->InfiniteAmmo)) {
    HideAmmo();
    return;
  }
  ShowAmmo();
  // Dropped with the other subscriptions when the bar hides.
  Listen(shop->EventUpdate, [this](std::int32_t count, std::int32_t total) { UpdateAmmo(count, total); });
  // Comes after Listen, so that counts announced in response reach UpdateAmmo and fill the texts
  // at once.
  shop->SendRequestCallBack();
}

void AmmoBarView::HideAmmo() {
  if (totalAmmo) totalAmmo->SetEnabled(false);
  if (magazine) {
    magazine->SetEnabled(false);
    // The parent goes too, so whatever else sits under it disappears with the number.
    if (ink::GameObject* parent = magazine->Owner().Parent()) parent->SetActive(false);
  }
}

void AmmoBarView::ShowAmmo() {
  if (totalAmmo) totalAmmo->SetEnabled(true);
  if (magazine) {
    magazine->SetEnabled(true);
    if (ink::GameObject* parent = magazine->Owner().Parent()) parent->SetActive(true);
  }
}

bool AmmoBarView::TextsShown() const {
  return (totalAmmo && totalAmmo->Enabled()) || (magazine && magazine->Enabled());
}

void AmmoBarView::Update() {
  // Hidden texts end the polling: after HideAmmo this view stays hidden until Bind runs again, on
  // the next enable.
  if (!TextsShown()) return;
  if (creature && dynamic_cast<Player*>(creature.Get()) && creature->Gun && creature->Gun->LocalInfiniteAmmo) {
    HideAmmo();
    return;
  }
  // A weapon change gives the gun another magazine: show that one from now on.
  if (gun && gun->GetMagazine() && gun->GetMagazine() != shop) {
    // Bind adds a subscription without removing the old one, so the old magazine must be let go
    // first or it would keep writing its counts here.
    DropSubscriptions();
    shop = gun->GetMagazine();
    Bind();
  }
}

// `percent` runs from 0 to 100: 25 gives a fill of 0.25.
void ReloadingUIView::ChangeAmountRadial(float percent) { Fill(imageTimerReload, percent / 100.0f); }
void ReloadingUIView::OnEnable() {
  if (gun) Listen(gun->EventReload, [this](float percent) { ChangeAmountRadial(percent); });
}

}  // namespace inkfront
