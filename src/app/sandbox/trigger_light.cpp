/*
 * Colours the owner's sprite by whether anything is inside; an owner without a sprite is skipped.
 */
#include "app/sandbox/trigger_light.h"

#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace inkfront {

void TriggerLight::Paint() {
  if (auto* sprite = Owner().GetComponent<ink::SpriteRenderer>()) sprite->color = inside_ > 0 ? litColor : idleColor;
}

}  // namespace inkfront
