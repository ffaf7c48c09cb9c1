#pragma once
// A bare player for pick-up tests: a kinematic body on the creature layer with the player's
// trigger area (standing on its feet, 1.8 units tall) and a state controller; no skeleton, no gun.
#include "creatures/player.h"
#include "creatures/state_controller.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "weapons/battle_layers.h"

namespace inkfront::test {

inline Player* MakeTriggerPlayer(ink::World& world, ink::Vec3 at, float width = 0.8f) {
  ink::GameObject* o = world.CreateObject("Player");
  o->SetTag("player");
  o->SetLayer(BattleLayer::Creature);
  o->GetTransform().SetPosition(at);
  o->AddComponent<ink::Rigidbody2D>()->SetBodyType(ink::BodyType::Kinematic);
  auto* area = o->AddComponent<ink::BoxCollider2D>();
  area->SetSize({width, 1.8f});
  area->SetOffset({0, 0.9f});
  area->SetTrigger(true);
  auto* player = o->AddComponent<Player>();
  player->StateController = o->AddComponent<StateController>();
  return player;
}

}  // namespace inkfront::test
