#include "battle/resurrect_pop_up.h"

#include <cmath>

#include "battle/level.h"
#include "battle/level_text.h"
#include "creatures/creature.h"
#include "creatures/enemy.h"
#include "creatures/player.h"
#include "engine/base/format.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/time/clock.h"
#include "engine/ui/animator.h"
#include "engine/ui/text.h"
#include "weapons/gun.h"

namespace inkfront {

ResurrectPopUP* ResurrectPopUP::instance = nullptr;
ink::Event<const std::string&> ResurrectPopUP::EventOffer;

void ResurrectPopUP::Describe(ink::TypeBuilder<ResurrectPopUP>& t) {
  t.Field("Animator", &ResurrectPopUP::Animator)
      .Field("textTime", &ResurrectPopUP::textTime)
      .Field("titleText", &ResurrectPopUP::titleText)
      .Field("acceptText", &ResurrectPopUP::acceptText)
      .Field("declineText", &ResurrectPopUP::declineText)
      .Method("Resurrect", &ResurrectPopUP::Resurrect)
      .Method("NoThanks", &ResurrectPopUP::NoThanks);
}

ResurrectPopUP::~ResurrectPopUP() {
  if (instance == this) instance = nullptr;
}

namespace {

float LevelTimeScale() { return Level::Instance ? Level::Instance->TimeScaleLevel : 1.0f; }

// The creature of the fatal hit, or the player found in the scene when it is gone.
Creature* Victim(const ResurrectPopUP& offer) {
  if (Creature* c = offer.args.Owner.Get()) return c;
  return offer.OwnerPtr() ? offer.Owner().GetWorld().FindObjectOfType<Player>() : nullptr;
}

}  // namespace

bool ResurrectPopUP::Shown() const { return OwnerPtr() && Owner().ActiveInHierarchy(); }

void ResurrectPopUP::Show(DamagerArgs fatalHit) {
  if (Shown()) return;  // more hits of the same instant (a shotgun's pellets) are the same death
  args = std::move(fatalHit);
  Owner().SetActive(true);
  if (Animator) Animator->Play("Base Layer.popup resurrect", -1, 0);
  instance = this;
  time = kSeconds;
  startTime = ink::Time::RealTime();
  ink::Time::SetTimeScale(0);
  isTime = true;
  isShowReward = false;
  if (textTime) textTime->text = ink::FormatFloat(time);
  SetText(titleText.Get(), LevelText("resurrect_title", {titleText.Get()}));
  SetText(acceptText.Get(), LevelText("resurrect_accept", {acceptText.Get()}));
  SetText(declineText.Get(), LevelText("no_thanks", {declineText.Get()}));
  EventOffer("shown");
}

void ResurrectPopUP::Update() {
  if (!isTime) return;
  // Whole real seconds since the offer opened: an advert longer than a minute must not wind the
  // countdown back.
  const double elapsed = std::floor(ink::Time::RealTime() - startTime);
  time = kSeconds - static_cast<float>(elapsed);
  if (textTime) textTime->text = ink::FormatFloat(time > 0 ? time : 0);
  if (time <= 0 && !isShowReward) NoThanks();
}

void ResurrectPopUP::NoThanks() {
  if (!Shown()) return;
  ink::Time::SetTimeScale(LevelTimeScale());
  if (Creature* victim = args.Owner.Get()) {
    victim->Die(args);
  } else if (Player* player = Owner().GetWorld().FindObjectOfType<Player>()) {
    player->Die(DamagerArgs{});
  }
  Owner().SetActive(false);
  EventOffer("declined");
}

void ResurrectPopUP::Resurrect() {
  if (!Shown()) return;
  isTime = true;
  isShowReward = true;
  ink::Time::SetTimeScale(LevelTimeScale());
  if (Creature* victim = Victim(*this)) {
    victim->Health.Reset();
    // A hit far beyond the maximum would bring the player back dead: it comes back with 1.
    if (victim->Health.CurrentValue() <= 0) victim->Health.Reset(1 - victim->Health.CurrentValue());
    victim->Armor.Reset();
    if (victim->Gun && victim->Gun->GetMagazine()) victim->Gun->GetMagazine()->TopUpTotalAmmo(kAmmoTopUp);
  }
  for (Enemy* enemy : Owner().GetWorld().FindObjectsOfType<Enemy>())
    if (enemy->IsMovable() && enemy->IsClose) enemy->Die(DamagerArgs{});
  Owner().SetActive(false);
  EventOffer("accepted");
}

}  // namespace inkfront
