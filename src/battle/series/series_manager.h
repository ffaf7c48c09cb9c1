#pragma once
// SeriesManager: names the kill series of each enemy-side death. A chain of five checks runs in a
// fixed order (fast successive kills, the weapon, a head hit, overkill, a long run of kills at
// full health and armour); the first that matches wins and the later ones neither match nor count
// for that death. A series adds its combo points to the level and shows its banner, replacing the
// one on screen.
#include <cstdint>
#include <optional>
#include <string>

#include "core/damager_args.h"
#include "core/enums.h"
#include "engine/object/registry.h"

namespace inkfront {

class Creature;
class Level;
class SeriesNotification;

class SeriesManager : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<SeriesManager>& t) {
    t.Field("banner", &SeriesManager::banner).Field("disable", &SeriesManager::disable);
  }

  static constexpr float TIME_DIE_SERIES = 1.5f;      // window for fast successive kills, seconds
  static constexpr float TIME_GRENADE_SERIES = 0.1f;  // window for successive explosion kills, seconds
  static constexpr std::int32_t KILLS_FOR_UNSTOPPABLE = 20;
  static constexpr std::int32_t OVERKILL_HEALTH = -1000;  // health below this is an overkill

  static SeriesManager* Instance;
  // A series was rewarded: its type and the combo points it added.
  static ink::Event<TypeNotificationSeries, std::int32_t> EventSeries;

  ink::TemplateRef banner;  // the SeriesNotification template
  bool disable = false;     // no series is shown or rewarded

  ink::Ref<SeriesNotification> currentSeriesNotification;
  float timeSeries = 0;
  float timeSeriesGrenade = 0;
  std::int32_t counterKill = 0;
  std::int32_t countGrenadeBoom = 0;
  std::int32_t countKillEnemy = 0;
  Level* levelInstance = nullptr;
  std::optional<TypeNotificationSeries> currentTypeNotificationSeries;

  ~SeriesManager() override;

  // Shows and rewards a series; nothing for an empty one or while disabled. Missions call it too.
  void CreateSeriesNotification(std::optional<TypeNotificationSeries> typeNotification);
  void UpdateBodyCount(TypeNotificationSeries index);
  void OnEnemyDeath(const DamagerArgs& args);

  std::optional<TypeNotificationSeries> CaseNumberFastKill();
  std::optional<TypeNotificationSeries> CaseWeaponType(std::optional<WeaponType> weaponType);
  std::optional<TypeNotificationSeries> CaseBone(const std::string& boneName);
  std::optional<TypeNotificationSeries> CaseCreatureStat(const Creature* ownerDied);
  std::optional<TypeNotificationSeries> CaseAmountKillsUser();

  void OnEnable() override;
  void Start() override;
  void Update() override;
};

}  // namespace inkfront
