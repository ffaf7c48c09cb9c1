#pragma once
// A small battle world for creature tests: the real registrations and assets, a movement driver,
// a level controller, and creatures made from a minimal test kind or the real player template.
#include <memory>
#include <string>

#include "app/registration.h"
#include "battle/gameplay_movement.h"
#include "battle/level.h"
#include "creatures/creature.h"
#include "creatures/player.h"
#include "creatures/state_controller.h"
#include "engine/object/assets.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "engine/physics/physics_world.h"
#include "engine/skeleton/skeleton_animation.h"
#include "meta/game_data.h"
#include "weapons/battle_layers.h"

namespace inkfront::test {

// The least creature: counts its Move calls and sets its counters from the configuration.
class Dummy : public Creature {
 public:
  static void Describe(ink::TypeBuilder<Dummy>& t) { DescribeCreature(t); }
  int moves = 0;
  std::function<void()> onMove;
  void Move() override {
    ++moves;
    if (onMove) onMove();
  }
  void Init() override {
    Creature::Init();
    Armor.Setup(Configuration.ArmorCreature);
    Health.Setup(Configuration.HealthCreature);
    SetMovable(true);
    ChangeColor();
  }
};

class CreatureWorld {
 public:
  CreatureWorld() {
    ink::Assets::SetRoot({});
    RegisterAllComponents();
    ink::ComponentRegistry::Instance().Register<Dummy>("TestDummy");
    LoadGameData();
    ink::PhysicsWorld::Of(world);
    SetupBattleLayers(world);
    movement = world.CreateObject("Movement")->AddComponent<GameplayMovement>();
    level = world.CreateObject("Level")->AddComponent<Level>();
    Level::LevelData = CurrentLevelData{};
  }

  // A creature with the template's child layout (0..8) and, optionally, a skeleton.
  Dummy* MakeDummy(ink::Vec3 at, int armor, int health, bool skeleton = false) {
    ink::GameObject* o = world.CreateObject("Dummy");
    o->GetTransform().SetPosition(at);
    for (int i = 0; i < 9; ++i) world.CreateObject("child " + std::to_string(i), o);
    if (skeleton) {
      auto* s = o->GetChild(1)->AddComponent<ink::SkeletonAnimation>();
      s->SetSkeleton("Skeletons/stickman");
    }
    auto* state = o->AddComponent<StateController>();
    auto* d = o->AddComponent<Dummy>();
    state->owner = d;
    if (skeleton) state->SkeletonAnimation = o->GetChild(1)->GetComponent<ink::SkeletonAnimation>();
    d->Configuration.ArmorCreature = armor;
    d->Configuration.HealthCreature = health;
    d->Configuration.Speed = 2;
    d->Init();
    return d;
  }

  Player* MakePlayer(ink::Vec3 at) {
    ink::GameObject* o = ink::SceneLoader::Instantiate(world, "Prefabs/Creatures/Player", nullptr, at);
    auto* p = o->GetComponent<Player>();
    p->Init();
    return p;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Tick(1.0f / 60.0f);
  }

  ink::World world;
  GameplayMovement* movement = nullptr;
  Level* level = nullptr;
};

}  // namespace inkfront::test
