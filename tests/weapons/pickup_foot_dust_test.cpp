// Foot dust: a living creature's foot touching a floor leaves the dust where it touched.
#include <gtest/gtest.h>

#include <string>

#include "app/registration.h"
#include "core/constants.h"
#include "creatures/player.h"
#include "creatures/state_controller.h"
#include "engine/object/assets.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics_world.h"
#include "meta/register_pickups.h"
#include "weapons/battle_layers.h"
#include "weapons/foot_dust.h"
#include "weapons/register_weapons.h"

namespace inkfront {
namespace {

// Builds a wide floor and a soldier with a foot made from its template, lets the foot rest on the
// floor for a few frames, then moves the body and looks for dust objects by name. Floor tag and
// creature state vary by row, and only the tagged floor under a walking soldier may give dust.
// Each row has a world of its own, so dust from one cannot be counted in the next.
TEST(LegsSmoker, DustOnlyFromALivingFootOnAFloorAndItStaysWhereTheFootTouched) {
  struct Case {
    std::string floorTag;
    StateCreature state;
    int dust;
  };
  const Case cases[] = {
      {Constants::TAG_FLOOR, StateCreature::Walk, 1},
      {"Untagged", StateCreature::Walk, 0},
      {Constants::TAG_FLOOR, StateCreature::Dead, 0},
  };
  for (const Case& c : cases) {
    ink::Assets::SetRoot({});
    RegisterAllComponents();
    RegisterWeaponComponents();
    RegisterPickupComponents();
    ink::World world;
    ink::PhysicsWorld::Of(world);
    SetupBattleLayers(world);

    ink::GameObject* floor = world.CreateObject("Floor");
    floor->SetTag(c.floorTag);
    floor->SetLayer(BattleLayer::Floor);
    floor->GetTransform().SetPosition({0, -0.5f, 0});
    // The box is 1 high and centred at -0.5, so its top lies at y 0, right under the foot.
    floor->AddComponent<ink::BoxCollider2D>()->SetSize({40, 1});

    ink::GameObject* body = world.CreateObject("Soldier");
    body->GetTransform().SetPosition({2, 0, 0});
    auto* player = body->AddComponent<Player>();
    // The player is put together by hand and not from a template, so its state controller has to
    // be linked here before the state is set.
    player->StateController = body->AddComponent<StateController>();
    player->StateController->SetPastState(c.state);
    ink::GameObject* foot = ink::SceneLoader::Instantiate(world, "Prefabs/Weapon/legs smoker", body);
    ASSERT_NE(foot, nullptr);
    ASSERT_NE(foot->GetComponent<LegsSmoker>(), nullptr);
    // The foot hangs from the body at x 2, so it touches the floor at 2.1. Dust still attached
    // after the move would be found at 5.1.
    foot->GetTransform().SetLocalPosition({0.1f, 0.05f, 0});

    for (int i = 0; i < 3; ++i) world.Tick(0.02f);
    body->GetTransform().SetPosition({5, 0, 0});  // the foot moves on
    // The foot is still over the same floor after the move, and the count must remain at one.
    for (int i = 0; i < 3; ++i) world.Tick(0.02f);

    int dust = 0;
    for (ink::GameObject* o : world.FindGameObjectsWithTag("Untagged")) {
      if (o->Name() != "legs_smoke") continue;
      ++dust;
      EXPECT_EQ(o->Parent(), nullptr) << "detached from the foot";
      EXPECT_NEAR(o->GetTransform().Position().x, 2.1f, 1e-4f) << "left where the foot touched";
    }
    EXPECT_EQ(dust, c.dust) << c.floorTag << " " << ink::EnumName(c.state);
  }
}

}  // namespace
}  // namespace inkfront
