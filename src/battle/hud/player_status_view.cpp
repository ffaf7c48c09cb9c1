/*
 * Polls the player's counters and gun each frame and writes them to the HUD. OnEnable takes the
 * player from the creature activation event; while there is none, Update leaves the widgets as
 * they are. What was written last is kept in shown_ between frames, and Update compares against it
 * before it formats a text.
 */
#include "battle/hud/player_status_view.h"

#include <algorithm>
#include <string>

#include "creatures/player.h"
#include "engine/object/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "weapons/gun.h"
#include "weapons/infinite_ammo.h"
#include "weapons/magazine.h"

namespace inkfront {

namespace {

// `shown` is the caller's cache for this one counter. It starts at -1, which a value held at 0 or
// more can't equal, so the first frame writes the text.
void Show(const ink::Ref<ink::Image>& fill, const ink::Ref<ink::Text>& text, const Stat& stat, std::int32_t& shown) {
  // A broken armour reads below zero: the player sees an empty bar and 0, not a negative count.
  const std::int32_t value = std::max(0, stat.CurrentValue());
  // At least 1, so that a counter without a maximum does not divide by zero.
  const std::int32_t max = std::max(1, stat.MaxValue());
  if (fill) fill->fillAmount = std::clamp(static_cast<float>(value) / static_cast<float>(max), 0.0f, 1.0f);
  if (text && value != shown) text->text = std::to_string(value);
  shown = value;
}

}  // namespace

void PlayerStatusView::Describe(ink::TypeBuilder<PlayerStatusView>& t) {
  t.Field("healthFill", &PlayerStatusView::healthFill)
      .Field("armorFill", &PlayerStatusView::armorFill)
      .Field("healthText", &PlayerStatusView::healthText)
      .Field("armorText", &PlayerStatusView::armorText)
      .Field("ammoText", &PlayerStatusView::ammoText)
      .Field("reloadGroup", &PlayerStatusView::reloadGroup)
      .Field("reloadFill", &PlayerStatusView::reloadFill);
}

void PlayerStatusView::OnEnable() {
  Listen(Creature::EventActiveted, [this](Creature* c) {
    // Other creatures raise this event too; the cast lets only a Player replace the one followed.
    if (auto* p = dynamic_cast<Player*>(c)) player_ = p;
  });
}

void PlayerStatusView::Update() {
  Player* p = player_.Get();
  if (!p) return;
  Show(healthFill, healthText, p->Health, shown_.health);
  Show(armorFill, armorText, p->Armor, shown_.armor);
  const Gun* gun = p->Gun.Get();
  const bool reloading = gun && gun->IsReload();
  if (reloadGroup && reloadGroup->ActiveSelf() != reloading) reloadGroup->SetActive(reloading);
  if (reloadFill && reloading) reloadFill->fillAmount = std::clamp(gun->PercentReload() / 100.0f, 0.0f, 1.0f);
  if (!ammoText) return;
  const auto& magazine = gun ? gun->GetMagazine() : nullptr;
  // A magazine is found only through a gun, so `gun` is not null once the first test has passed.
  const int mode = !magazine ? 0 : (InfiniteAmmo::Battle() || gun->LocalInfiniteAmmo) ? 1 : 2;
  // Counts matter only in mode 2. On a return from endless ammunition the mode itself differs, so
  // the text is rewritten even if the counts are the same.
  if (mode == shown_.ammoMode &&
      (mode != 2 || (magazine->CurrentAmmo == shown_.ammo && magazine->CurrentAmmoTotal == shown_.ammoTotal)))
    return;
  shown_.ammoMode = mode;
  if (mode == 0) {
    ammoText->text = "-";
  } else if (mode == 1) {
    ammoText->text = "\u221E";  // no counting while ammunition is endless
  } else {
    shown_.ammo = magazine->CurrentAmmo;
    shown_.ammoTotal = magazine->CurrentAmmoTotal;
    ammoText->text = std::to_string(shown_.ammo) + " / " + std::to_string(shown_.ammoTotal);
  }
}

}  // namespace inkfront
