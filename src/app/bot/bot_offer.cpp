// The bot and the rewarded adverts: it takes the second chance, and the doubled reward after a win,
// by watching the advert, pressing the offer's button with the pointer as a person would, and
// leaves the advert running to its end.
#include "adverts/rewarded.h"
#include "app/bot/bot.h"
#include "battle/level.h"
#include "battle/resurrect_pop_up.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace inkfront {

void Bot::Press(ink::World& world, const ink::GameObject& button) {
  auto* rect = button.GetComponent<ink::UiRect>();
  if (!rect) return;
  ink::UiSystem::Of(world).LayOut();  // where the button is on screen now
  const ink::ScreenRect r = rect->ScreenBounds();
  pointerAt_ = {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
  ink::Input::InjectPointerMove(pointerAt_);
  ink::Input::InjectPointerButton(0, true, pointerAt_);
  pointerDown_ = true;
}

void Bot::ReleasePointer() {
  if (!pointerDown_) return;
  ink::Input::InjectPointerButton(0, false, pointerAt_);
  pointerDown_ = false;
}

bool Bot::HandleOffer(ink::World& world) {
  ResurrectPopUP* offer = ResurrectPopUP::instance;
  if (!offer || !offer->Shown()) {
    offerSeen_ = 0;
    return false;
  }
  ReleaseAll();
  offerSeen_ += world.GetClock().unscaledDeltaTime;  // the battle, and its clock, are frozen
  // The countdown stops while an advert plays: then there is nothing to do but watch.
  if (!offer->isTime || offerSeen_ < kOfferThinking) return true;
  for (Rewarded* reward : offer->Owner().GetComponentsInChildren<Rewarded>()) {
    if (!reward->button || !reward->button->interactable) continue;
    Press(world, reward->Owner());
    offerSeen_ = 0;
    ++record_.advertsStarted;
    break;
  }
  return true;
}

bool Bot::HandleResultTable(ink::World& world) {
  Level* level = Level::Instance;
  if (!level || !level->TableShown()) {
    tableSeen_ = 0;
    doublePressed_ = tableSettled_ = false;
    return false;
  }
  if (tableSettled_) return false;  // what else it does under the table is the battle's business
  ink::GameObject* offer = level->button.Get();
  const bool offered = offer && offer->ActiveInHierarchy();
  tableSeen_ += world.GetClock().unscaledDeltaTime;
  if (doublePressed_) {
    // The reward hides the offer; an advert closed early or failing leaves it: then it gives up.
    if (!offered) ++record_.doubled;
    tableSettled_ = !offered || tableSeen_ >= kAdvertPatience;
    return true;
  }
  const Rewarded* reward = offered ? offer->GetComponent<Rewarded>() : nullptr;
  if (!reward) {
    tableSettled_ = true;  // nothing offered: the table's own button it is
    return false;
  }
  ReleaseAll();
  if (tableSeen_ < kOfferThinking) return true;
  if (!reward->button || !reward->button->interactable) {
    tableSettled_ = tableSeen_ >= kAdvertWait;  // no advert ready after a short wait: it goes on without
    return true;
  }
  Press(world, *offer);
  doublePressed_ = true;
  tableSeen_ = 0;
  ++record_.advertsStarted;
  return true;
}

}  // namespace inkfront
