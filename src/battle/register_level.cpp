/*
 * Binds the level controller, the pause panel and the HUD's component classes to their string
 * names in the shared component registry.
 */
#include "battle/register_level.h"

#include "battle/hud/bar_pool.h"
#include "battle/hud/bar_views.h"
#include "battle/guide/training_guide.h"
#include "battle/hud/count_up_text.h"
#include "battle/hud/damage_text.h"
#include "battle/hud/effect_deletter.h"
#include "battle/hud/player_status_view.h"
#include "battle/hud/pool_object.h"
#include "battle/hud/world_anchor.h"
#include "battle/level.h"
#include "battle/level_control_button.h"
#include "battle/pause_panel.h"
#include "engine/object/registry.h"

namespace inkfront {

void RegisterLevelComponents() {
  // There is no lookup before the list, unlike in RegisterBattleFlowComponents, so each call
  // passes the complete list to the registry again.
  auto& r = ink::ComponentRegistry::Instance();
  // The string is the key a type is found by, separate from the C++ name: renaming a class leaves
  // its key unchanged until the string is edited too.
  r.Register<Level>("Level");
  r.Register<LevelControlButton>("LevelControlButton");
  r.Register<PausePanel>("PausePanel");
  r.Register<BarPool>("BarPool");
  r.Register<PoolObject>("PoolObject");
  r.Register<HealthBarView>("HealthBarView");
  r.Register<ArmorBarView>("ArmorBarView");
  r.Register<AmmoBarView>("AmmoBarView");
  r.Register<ReloadingUIView>("ReloadingUIView");
  r.Register<DamageText>("DamageText");
  r.Register<CountUpText>("CountUpText");
  r.Register<TrainingGuide>("TrainingGuide");
  r.Register<EffectDeletter>("EffectDeletter");
  r.Register<WorldAnchor>("WorldAnchor");
  r.Register<PlayerStatusView>("PlayerStatusView");
}

}  // namespace inkfront
