/*
 * Listens for creature deaths, decides which kill series a death completes, and pays and announces
 * it. OnEnemyDeath drops deaths on the player's side and passes the rest through the Case methods,
 * which hand their result on through currentTypeNotificationSeries. Update runs down the timers
 * that end a chain of kills. A match goes to CreateSeriesNotification, which retires the old
 * banner, adds the points and then builds the new banner.
 */
#include "battle/series/series_manager.h"

#include "battle/level.h"
#include "battle/level_creature_kind.h"
#include "battle/series/series_notification.h"
#include "creatures/creature.h"
#include "creatures/player.h"
#include "engine/base/log.h"
#include "engine/object/assets.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "engine/time/clock.h"

namespace inkfront {

SeriesManager* SeriesManager::Instance = nullptr;
ink::Event<TypeNotificationSeries, std::int32_t> SeriesManager::EventSeries;

SeriesManager::~SeriesManager() {
  if (Instance == this) Instance = nullptr;
}

void SeriesManager::OnEnable() {
  Listen(Creature::EventDie, [this](const DamagerArgs& a) { OnEnemyDeath(a); });
}

void SeriesManager::Start() {
  Instance = this;
  // A shortcut only: UpdateBodyCount falls back to Level::Instance when this was null at Start.
  levelInstance = Level::Instance;
}

void SeriesManager::Update() {
  const float dt = ink::Time::DeltaTime();
  // The count is cleared by the first Update that finds the timer already run out, not by the one
  // that brings it to zero.
  if (timeSeries > 0) timeSeries -= dt;
  else counterKill = 0;
  if (timeSeriesGrenade > 0) timeSeriesGrenade -= dt;
  else countGrenadeBoom = 0;
}

void SeriesManager::OnEnemyDeath(const DamagerArgs& args) {
  const Creature* dead = args.Owner.Get();
  if (!dead) return;
  switch (KindOf(*dead)) {
    case CreatureKind::Player:
    case CreatureKind::Ally:
    case CreatureKind::Hostage:
      return;
    default:
      break;
  }
  // Each check returns early when a series is already set, so one left from the previous death
  // would be reported again. For a lone pistol kill to the head, the weapon check answers "killer"
  // and the head check just passes it on.
  currentTypeNotificationSeries.reset();
  currentTypeNotificationSeries = CaseNumberFastKill();
  currentTypeNotificationSeries = CaseWeaponType(args.WeaponType);
  currentTypeNotificationSeries = CaseBone(args.BoneName);
  currentTypeNotificationSeries = CaseCreatureStat(dead);
  currentTypeNotificationSeries = CaseAmountKillsUser();
  CreateSeriesNotification(currentTypeNotificationSeries);
}

std::optional<TypeNotificationSeries> SeriesManager::CaseNumberFastKill() {
  if (currentTypeNotificationSeries) return currentTypeNotificationSeries;
  // Each kill restarts the window, so the chain can outlast it: kills at 0, 1.4 and 2.8 seconds
  // give nothing, doublekill and monsterkill.
  timeSeries = TIME_DIE_SERIES;
  switch (++counterKill) {
    case 1: return std::nullopt;
    case 2: return TypeNotificationSeries::doublekill;
    case 3: return TypeNotificationSeries::monsterkill;
    case 4: return TypeNotificationSeries::megakill;
    case 5: return TypeNotificationSeries::ace;
    default:
      // The sixth kill closes the chain, so a seventh inside the window counts as a first kill
      // again.
      counterKill = 0;
      return TypeNotificationSeries::rampage;
  }
}

std::optional<TypeNotificationSeries> SeriesManager::CaseWeaponType(std::optional<WeaponType> weaponType) {
  if (currentTypeNotificationSeries) return currentTypeNotificationSeries;
  if (!weaponType) {  // an explosion
    timeSeriesGrenade = TIME_GRENADE_SERIES;
    if (++countGrenadeBoom > 1) {
      countGrenadeBoom = 0;
      return TypeNotificationSeries::grenademaster;
    }
    return std::nullopt;
  }
  if (*weaponType == WeaponType::Bullpup) return TypeNotificationSeries::shot1kill;
  if (*weaponType == WeaponType::Pistol) return TypeNotificationSeries::killer;
  return std::nullopt;
}

std::optional<TypeNotificationSeries> SeriesManager::CaseBone(const std::string& boneName) {
  if (currentTypeNotificationSeries) return currentTypeNotificationSeries;
  if (boneName == "head") return TypeNotificationSeries::headshot;
  return std::nullopt;
}

std::optional<TypeNotificationSeries> SeriesManager::CaseCreatureStat(const Creature* ownerDied) {
  if (currentTypeNotificationSeries) return currentTypeNotificationSeries;
  // Strictly below: a creature left at exactly -1000 is no overkill.
  if (ownerDied && ownerDied->Health.CurrentValue() < OVERKILL_HEALTH) return TypeNotificationSeries::wickedsick;
  return std::nullopt;
}

std::optional<TypeNotificationSeries> SeriesManager::CaseAmountKillsUser() {
  if (currentTypeNotificationSeries) return currentTypeNotificationSeries;
  if (++countKillEnemy < KILLS_FOR_UNSTOPPABLE) return std::nullopt;
  // Cleared whether or not the player qualifies, so a player hurt at the twentieth counted kill
  // needs twenty more for the next chance.
  countKillEnemy = 0;
  const Player* player = OwnerPtr() ? Owner().GetWorld().FindObjectOfType<Player>() : nullptr;
  if (player && player->Health.CurrentValue() == player->Health.MaxValue() &&
      player->Armor.CurrentValue() == player->Armor.MaxValue())
    return TypeNotificationSeries::unstoppable;
  return std::nullopt;
}

void SeriesManager::UpdateBodyCount(TypeNotificationSeries index) {
  Level* level = levelInstance ? levelInstance : Level::Instance;
  const std::int32_t points = Level::GetBonusValue(ToInt(index));
  // Without a level the points are added nowhere, but listeners still hear of the series.
  if (level) level->UpdateBodyCount(points);
  EventSeries(index, points);
}

void SeriesManager::CreateSeriesNotification(std::optional<TypeNotificationSeries> typeNotification) {
  // Disabling stops only the reward and the banner; OnEnemyDeath goes on counting.
  if (disable || !typeNotification) return;
  if (SeriesNotification* shown = currentSeriesNotification.Get()) shown->ClearTrack();
  UpdateBodyCount(*typeNotification);
  // The points are already paid here, so a spawner of banners without a template still rewards the
  // series.
  if (banner.path.empty() || !OwnerPtr()) return;
  ink::GameObject* made = nullptr;
  try {
    made = ink::SceneLoader::Instantiate(Owner().GetWorld(), banner.path, &Owner());
  } catch (const ink::LoadError& e) {
    ink::Log::Error(e.what());  // the series still counts; only its banner is missing
  }
  auto* notification = made ? made->GetComponent<SeriesNotification>() : nullptr;
  // Set to null when the banner could not be made, so the next series does not clear the old one
  // twice.
  currentSeriesNotification = notification;
  if (notification) notification->Init(*typeNotification);
}

}  // namespace inkfront
