#pragma once
// Level: the battle hub, reached through Level::Instance. It owns the battle's effect catalogue,
// which level is being played, whether the battle is won, and the battle's time scale, and it
// keeps the profile's grenade and med-kit counts as the battle spends them.
#include <cstdint>
#include <memory>

#include "core/damager_args.h"
#include "core/effect_view_repository.h"
#include "core/level_data.h"
#include "engine/object/registry.h"

namespace inkfront {

class Level : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<Level>& t) {
    t.Field("TimeScaleLevel", &Level::TimeScaleLevel)
        .Field("timeLifeBlood", &Level::timeLifeBlood)
        .Field("LevelNotWallBlood", &Level::LevelNotWallBlood);
  }

  static Level* Instance;
  static ink::Event<> EventWin;
  static ink::Event<> EventLose;
  static bool IsWin;              // while true, bullets deal no damage
  static CurrentLevelData LevelData;

  float TimeScaleLevel = 1;  // the time scale that pause and resurrection restore
  float timeLifeBlood = 15;  // seconds a blood splash stays
  bool LevelNotWallBlood = false;  // no walls here (roofs, outdoors): splashes leave no wall stain

  // Published and loaded at creation, so creatures made in the same scene load find them.
  Level();
  ~Level() override;

  const EffectViewRepository& Effects() const { return effects_; }
  const ink::TemplateRef& Effect(const std::string& id) const { return effects_.TryGetEffect(id); }

  // A fatal hit on the player: the resurrection offer decides; until it exists, the player dies.
  void ShowPopUpRewardedDead(DamagerArgs e);
  // Spend grenades or med-kits of the profile (0 only refreshes the counts).
  void ChangeAmountGrenade(std::int32_t amount);
  void ChangeAmountHealth(std::int32_t amount);

 private:
  EffectViewRepository effects_;
};

}  // namespace inkfront
