/*
 * Builds the ordered event list of a battle from events that other classes raise. The constructor
 * subscribes one handler to each source; a handler turns its arguments into a small JSON object,
 * some also raise a counter or set the result, and Add stamps the time and appends it. Nothing is
 * polled, so what was raised before construction is missing, and the log has to exist before the
 * first spawn. Hits and deaths share one record builder, Hit, and creatures appear by id through
 * Label.
 */
#include "app/report/battle_log.h"

#include <cmath>

#include "adverts/ads_manager.h"
#include "battle/air/air_drop.h"
#include "battle/air/air_srop_spawner.h"
#include "battle/air/bobmardment.h"
#include "battle/air/helicopter_spawner.h"
#include "battle/boosters/buster_game_controller.h"
#include "battle/level.h"
#include "battle/resurrect_pop_up.h"
#include "battle/series/series_manager.h"
#include "creatures/creature.h"
#include "engine/base/enum_traits.h"
#include "engine/object/game_object.h"
#include "engine/time/clock.h"
#include "missions/mission_log.h"

namespace inkfront {

namespace {
// Game time rounded to the millisecond: reports compare as text, and the same run prints the same.
double Now() { return std::round(ink::Time::GameTime() * 1000.0) / 1000.0; }
}  // namespace

BattleLog::BattleLog() {
  // The handlers capture this, so the log must stay at one address while subscribed; that is why
  // the header deletes copying.
  subscriptions_.push_back(Creature::EventActiveted.Subscribe([this](Creature* c) {
    ++spawns_;
    const ink::Vec3 at = c->GetTransform().Position();
    // Positions are kept to a hundredth: 3.14159 becomes 314.159, rounds to 314 and is stored as
    // 3.14.
    Add({{"type", "spawn"}, {"creature", Label(c)}, {"tag", c->Owner().Tag()}, {"x", std::round(at.x * 100) / 100}});
  }));
  subscriptions_.push_back(Creature::EventApplyDamage.Subscribe([this](const DamagerArgs& a) {
    ++hits_;
    Add(Hit(a));
  }));
  // A death carries the full record of the damage that caused it; only the type is overwritten,
  // and the hit counter is left alone.
  subscriptions_.push_back(Creature::EventDie.Subscribe([this](const DamagerArgs& a) {
    ++deaths_;
    nlohmann::json e = Hit(a);
    e["type"] = "death";
    Add(std::move(e));
  }));
  // Three handlers can settle the result, and whichever runs first keeps it: once result_ is
  // filled, the others return before adding anything, so one log holds at most one result event.
  subscriptions_.push_back(Level::EventWin.Subscribe([this] {
    if (!result_.empty()) return;  // already heard as declared
    result_ = "win";
    Add({{"type", "result"}, {"result", "win"}});
  }));
  subscriptions_.push_back(Level::EventLose.Subscribe([this] {
    if (!result_.empty()) return;
    result_ = "lose";
    Add({{"type", "result"}, {"result", "lose"}});
  }));
  // A mission declares its result without the wave battle's events.
  subscriptions_.push_back(Level::EventResultDeclared.Subscribe([this](GameResult result) {
    // The same guard as for win and loss, for a battle that raises both kinds of event. Any value
    // other than Win is recorded as a loss.
    if (!result_.empty()) return;
    result_ = result == GameResult::Win ? "win" : "lose";
    Add({{"type", "result"}, {"result", result_}});
  }));
  subscriptions_.push_back(SeriesManager::EventSeries.Subscribe([this](TypeNotificationSeries type, std::int32_t points) {
    Add({{"type", "series"}, {"series", std::string(ink::EnumName(type))}, {"comboPoints", points}});
  }));
  subscriptions_.push_back(ResurrectPopUP::EventOffer.Subscribe([this](const std::string& how) {
    Add({{"type", "resurrection"}, {"outcome", how}});
  }));
  subscriptions_.push_back(AdsManager::EventAdvert.Subscribe([this](const std::string& outcome) {
    Add({{"type", "advert"}, {"outcome", outcome}});
  }));
  subscriptions_.push_back(BusterGameController::EventBoosterUsed.Subscribe([this](std::int32_t number) {
    static constexpr const char* kNames[] = {"rate of fire", "infinite ammo", "armour", "helicopter", "heal"};
    // The number indexes the names from 0, so 3 gives "helicopter"; the range check comes before
    // the array read, and 5 or -1 gives "unknown".
    Add({{"type", "booster"}, {"booster", number >= 0 && number < 5 ? kNames[number] : "unknown"}});
  }));
  subscriptions_.push_back(AirSropSpawner::EventDropped.Subscribe([this](AirType kind) {
    Add({{"type", "crate dropped"}, {"kind", std::string(ink::EnumName(kind))}});
  }));
  subscriptions_.push_back(AirDrop::EventTaken.Subscribe([this](AirType kind) {
    Add({{"type", "crate taken"}, {"kind", std::string(ink::EnumName(kind))}});
  }));
  subscriptions_.push_back(Bobmardment::EventSalvo.Subscribe([this](std::int32_t count) {
    Add({{"type", "bombardment"}, {"explosives", count}});
  }));
  subscriptions_.push_back(HelicopterSpawner::EventRaid.Subscribe([this] { Add({{"type", "helicopter raid"}}); }));
  subscriptions_.push_back(MissionLog::EventStep.Subscribe([this](const std::string& step, const std::string& detail) {
    nlohmann::json e{{"type", "mission"}, {"step", step}};
    // The key is left out when there is no detail, so readers must test for it.
    if (!detail.empty()) e["detail"] = detail;
    Add(std::move(e));
  }));
}

// Every subscription goes: a later battle's events must never reach a log that is gone.
BattleLog::~BattleLog() {
  for (ink::Connection& c : subscriptions_) c.Disconnect();
}

// The creature's own id, given at its creation: a hit on a creature not yet announced, or one
// whose memory a destroyed creature used before, is still named rightly.
std::string BattleLog::Label(const Creature* c) { return c ? c->Id() : ""; }

nlohmann::json BattleLog::Hit(const DamagerArgs& a) {
  nlohmann::json e = {{"type", "hit"},           {"damage", a.Damage},   {"direction", a.Direction},
                      {"bone", a.BoneName},       {"weapon", a.WeaponId}, {"damager", Label(a.Damager.Get())},
                      {"owner", Label(a.Owner.Get())}};
  // Without a weapon type the key stays, with JSON null as its value, so hit records have the same
  // set of keys.
  e["weaponType"] = a.WeaponType ? nlohmann::json(std::string(ink::EnumName(*a.WeaponType))) : nlohmann::json();
  return e;
}

void BattleLog::Add(nlohmann::json event) {
  // Time is stamped here, at the moment of recording, so handlers need not set it and list order
  // is the order in which events were heard.
  event["t"] = Now();
  events_.push_back(std::move(event));
}

}  // namespace inkfront
