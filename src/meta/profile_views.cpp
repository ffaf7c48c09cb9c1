/*
 * Turns profile events into texts and pictures. OnEnable subscribes one handler per event; each
 * writes straight to its widgets, and the weapon handlers also remember the item shown. That
 * memory is what the language handler uses to write names and stats again without a new profile
 * event. Both weapons go through the same ShowWeapon and differ only in the set of widgets handed
 * to it.
 */
#include "meta/profile_views.h"

#include <string>

#include "core/cloth_so.h"
#include "core/grenade_so.h"
#include "core/med_so.h"
#include "core/weapon_so.h"
#include "engine/base/format.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "localization/item_name.h"
#include "localization/localization_service.h"
#include "meta/gameplay_manager.h"
#include "meta/shop/item_picture.h"

namespace inkfront {

namespace {

// Accepts a null label, so a scene may leave out any of these texts.
void Show(ink::Text* text, std::string value) {
  if (text) text->text = std::move(value);
}

}  // namespace

void ProfileViews::Describe(ink::TypeBuilder<ProfileViews>& t) {
  t.Field("weapon1", &ProfileViews::weapon1)
      .Field("id1", &ProfileViews::id1)
      .Field("ammo1", &ProfileViews::ammo1)
      .Field("clips1", &ProfileViews::clips1)
      .Field("damage1", &ProfileViews::damage1)
      .Field("rate1", &ProfileViews::rate1)
      .Field("weapon2", &ProfileViews::weapon2)
      .Field("id2", &ProfileViews::id2)
      .Field("ammo2", &ProfileViews::ammo2)
      .Field("clips2", &ProfileViews::clips2)
      .Field("damage2", &ProfileViews::damage2)
      .Field("rate2", &ProfileViews::rate2)
      .Field("expText", &ProfileViews::expText)
      .Field("moneyText", &ProfileViews::moneyText)
      .Field("grenade", &ProfileViews::grenade)
      .Field("grenadeAmount", &ProfileViews::grenadeAmount)
      .Field("medAmount", &ProfileViews::medAmount)
      .Field("hip", &ProfileViews::hip)
      .Field("backpuck", &ProfileViews::backpuck);
}

// Built anew for each refresh from the references, so the raw widget pointers are not kept beyond
// one call.
ProfileViews::WeaponTexts ProfileViews::MainView() {
  return {weapon1.Get(), id1.Get(), ammo1.Get(), clips1.Get(), damage1.Get(), rate1.Get()};
}

ProfileViews::WeaponTexts ProfileViews::PistolView() {
  return {weapon2.Get(), id2.Get(), ammo2.Get(), clips2.Get(), damage2.Get(), rate2.Get()};
}

void ProfileViews::OnEnable() {
  Listen(GameplayManager::EventMoneyChanged, [this](std::int32_t money) { Show(moneyText.Get(), std::to_string(money)); });
  Listen(GameplayManager::EventExperienceChanged,
         [this](std::int32_t exp) { Show(expText.Get(), std::to_string(exp)); });
  Listen(GameplayManager::EventWeaponChanged, [this](const WeaponSO* w) {
    // Remembered even when null: the language handler then skips this weapon, and ShowWeapon
    // leaves the old texts standing. The pointer does not own the item, which must stay alive
    // while it is remembered.
    shownMain_ = w;
    ShowWeapon(w, MainView());
  });
  Listen(GameplayManager::EventWeaponPistolChanged, [this](const WeaponSO* w) {
    shownPistol_ = w;
    ShowWeapon(w, PistolView());
  });
  Listen(GameplayManager::EventGrenadeChanged, [this](const GrenadeSO* g) { ShowGrenade(g); });
  // No med-kit equipped reads as a count of 0.
  Listen(GameplayManager::EventMedChanged,
         [this](const MedSO* m) { Show(medAmount.Get(), std::to_string(m ? m->Amount : 0)); });
  Listen(GameplayManager::EventClothChanged, [this](const ClothSO* c) { ShowCloth(c); });
  // The names and stat labels are translations: a new language writes them again.
  Listen(LocalizationService::EventChangeLanguage(), [this] {
    if (shownMain_) ShowWeapon(shownMain_, MainView());
    if (shownPistol_) ShowWeapon(shownPistol_, PistolView());
  });
}

void ProfileViews::ShowWeapon(const WeaponSO* weapon, const WeaponTexts& view) {
  if (!weapon) return;
  // Natural size first, then one uniform factor chosen by the natural width; never past its frame.
  if (ink::Image* picture = view.picture) ShowItemPicture(*picture, weapon->SpriteMain, 1, kPicturePixelsPerUnit);
  // All four stat labels go into every translation call below, whichever of them is being written;
  // the name is handled apart, with its own label only.
  const std::vector<ink::Text*> fonts{view.ammo, view.clips, view.damage, view.rate};
  Show(view.id, ItemName(weapon->Id, {view.id}));
  Show(view.ammo, LocalizationService::TranslateWithValue("ammo", std::to_string(weapon->Ammo), fonts));
  // Total rounds are rounds per clip times clips: Ammo 30 and Magazine 5 show 150. The cast comes
  // before the multiplication, so the product is computed in long long and not in a narrower type
  // that could overflow.
  Show(view.clips, LocalizationService::TranslateWithValue(
                       "total_ammo", std::to_string(static_cast<long long>(weapon->Ammo) * weapon->Magazine), fonts));
  Show(view.damage, LocalizationService::TranslateWithValue("damage", std::to_string(weapon->Damage), fonts));
  Show(view.rate, LocalizationService::TranslateWithValue("rate_of_fire", ink::FormatFloat(weapon->ShotsPerMinute), fonts));
}

// Picture and count are handled separately. With no grenade, or one without a picture, the old
// sprite stays while the count still updates, to 0 when there is none.
void ProfileViews::ShowGrenade(const GrenadeSO* g) {
  if (grenade && g && !g->SpriteMain.empty()) grenade->sprite = g->SpriteMain;
  Show(grenadeAmount.Get(), std::to_string(g ? g->Amount : 0));
}

void ProfileViews::ShowCloth(const ClothSO* cloth) {
  if (cloth->IsMask()) return;  // the helmet picture shows the helmet, not the face
  // Anything that is neither a mask nor a backpack lands in the hip picture, so a new cloth type
  // would replace the helmet there unless it gets its own case.
  ink::Image* image = cloth->Type == ClothType::backpacks ? backpuck.Get() : hip.Get();
  if (!image) return;
  // The picture object may start hidden in the scene; the first cloth shown for it turns it on.
  image->Owner().SetActive(true);
  image->sprite = cloth->SpriteMain;
}

}  // namespace inkfront
