/*
 * Schedules the destruction of its own object as soon as it starts.
 */
#include "battle/hud/effect_deletter.h"

#include "engine/object/game_object.h"
#include "engine/object/world.h"

namespace inkfront {

void EffectDeletter::Start() { Owner().GetWorld().Destroy(&Owner(), timeDestroy); }

}  // namespace inkfront
