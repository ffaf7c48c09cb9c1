// The floor weapon from its real template: what Init gives it, its lifetime, landing on a floor,
// and being found by a player's trigger area.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/registration.h"
#include "core/constants.h"
#include "creatures/player.h"
#include "creatures/state_controller.h"
#include "engine/object/assets.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "meta/register_pickups.h"
#include "weapons/battle_layers.h"
#include "support/trigger_player.h"
#include "weapons/register_weapons.h"
#include "weapons/weapon_droped.h"

namespace inkfront {
namespace {

// Drops a weapon from its template into a fresh world, where Init hands it a weapon description
// and perhaps a magazine before the first tick. From there physics and the weapon's own clock do
// the work: it falls, lands if the floor has the right tag, and is removed when its time is up.
// Seconds drives all of this in steps of this length. The last test brings a player to the landed
// weapon, passes the touched collider to the player, and follows the report and the player's
// record of the weapon.
constexpr float kStep = 0.02f;

std::shared_ptr<WeaponSO> Rifle() {
  auto w = std::make_shared<WeaponSO>();
  w->Id = "rifle_assault";
  w->SpriteMain = "Sprites/weapons/rifle_assault";
  w->WeaponType = WeaponType::Rifle;
  w->Ammo = 30;
  w->Magazine = 3;
  return w;
}

// Records the colliders that stay in its object's trigger area.
class TouchProbe : public ink::Component {
 public:
  // A stay is reported again and again, so the list can hold one collider many times. Refs are
  // kept because a collider may be gone by the time the list is read.
  void OnTriggerStay2D(ink::Collider2D& other) override { touched.push_back(ink::Ref<ink::Collider2D>(&other)); }
  std::vector<ink::Ref<ink::Collider2D>> touched;
};

struct Battle {
  Battle() {
    ink::Assets::SetRoot({});
    RegisterAllComponents();
    RegisterWeaponComponents();
    RegisterPickupComponents();
    ink::PhysicsWorld::Of(world);
    SetupBattleLayers(world);
  }
  void Seconds(float s) {
    // The small margin keeps rounding in t from adding a step: 0.2 s is 10 ticks, and 0.02 s is a
    // single one.
    for (float t = 0; t < s - 1e-4f; t += kStep) world.Tick(kStep);
  }
  void Floor(const std::string& tag) {
    ink::GameObject* floor = world.CreateObject("Floor");
    floor->SetTag(tag);
    floor->SetLayer(BattleLayer::Floor);
    floor->GetTransform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<ink::BoxCollider2D>()->SetSize({40, 1});
  }
  // Init runs before the caller can tick, so the weapon never falls without its data. A missing
  // template or component gives null.
  WeaponDroped* Drop(ink::Vec3 at, MagazinePtr magazine = nullptr) {
    ink::GameObject* o = ink::SceneLoader::Instantiate(world, Constants::PATH_WEAPON_DROPED, nullptr, at);
    auto* weapon = o ? o->GetComponent<WeaponDroped>() : nullptr;
    if (weapon) weapon->Init(Rifle(), std::move(magazine));
    return weapon;
  }
  ink::World world;
};

TEST(WeaponDroped, InitKeepsTheWeaponAndTheVeryMagazineAndShowsThePicture) {
  Battle b;
  auto magazine = std::make_shared<Magazine>(30, 90);
  magazine->CurrentAmmo = 7;
  WeaponDroped* weapon = b.Drop({0, 3, 0}, magazine);
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(weapon->id(), "rifle_assault");
  // Shared pointers are compared, so a copy with the same 7 cartridges would fail.
  EXPECT_EQ(weapon->Magazine, magazine) << "the cartridges left travel with the weapon";
  ASSERT_TRUE(weapon->spriteRenderer);
  EXPECT_EQ(weapon->spriteRenderer->sprite, "Sprites/weapons/rifle_assault");
  EXPECT_FLOAT_EQ(weapon->TimeDestroy, 15);
}

TEST(WeaponDroped, DisappearsFifteenSecondsAfterInitWhetherOrNotItLanded) {
  for (bool floor : {false, true}) {
    Battle b;
    if (floor) b.Floor(Constants::TAG_FLOOR);
    ink::Ref<WeaponDroped> weapon(b.Drop({0, 2, 0}));
    ASSERT_TRUE(weapon);
    // The two checks stand at about 14.9 s and 15.1 s, on either side of the 15 s life. Both
    // passes expect the same, so landing must neither stop nor restart the clock.
    b.Seconds(14.9f);
    EXPECT_TRUE(weapon) << "floor " << floor;
    b.Seconds(0.2f);
    EXPECT_FALSE(weapon) << "floor " << floor;
  }
}

TEST(WeaponDroped, LandsOnlyOnAFloorAndThenRestsAsATriggerOnTheDefaultLayer) {
  struct Case {
    std::string tag;
    bool lands;
  };
  // Both floors have the same collider and layer, so each one stops the fall; only the tag decides
  // whether that counts as landing.
  for (const Case& c : {Case{Constants::TAG_FLOOR, true}, Case{"Untagged", false}}) {
    Battle b;
    b.Floor(c.tag);
    WeaponDroped* weapon = b.Drop({0, 2, 0});
    EXPECT_EQ(weapon->Owner().Layer(), BattleLayer::Pickup) << "falls on the pick-up layer";
    b.Seconds(1.5f);
    EXPECT_EQ(weapon->Landed(), c.lands) << c.tag;
    EXPECT_EQ(weapon->box->IsTrigger(), c.lands) << c.tag;
    // A trigger is no longer held up by the floor, so gravity has to go off together with the
    // switch, or the landed weapon would sink through.
    EXPECT_FLOAT_EQ(weapon->rigidbody2D->GravityScale(), c.lands ? 0.0f : 1.0f) << c.tag;
    EXPECT_EQ(weapon->Owner().Layer(), c.lands ? 0 : BattleLayer::Pickup) << c.tag;
    const float y = weapon->GetTransform().Position().y;
    EXPECT_NEAR(y, 0.125f, 0.06f) << c.tag << ": it lies on the floor";
    // The extra wait would show a slow sinking that the first height check is too coarse to
    // notice.
    b.Seconds(2);
    EXPECT_NEAR(weapon->GetTransform().Position().y, y, 1e-3f) << c.tag << ": and stays there";
  }
}

TEST(WeaponDroped, ALandedWeaponIsFoundByThePlayersTriggerAreaAndReported) {
  Battle b;
  b.Floor(Constants::TAG_FLOOR);
  ink::Ref<WeaponDroped> weapon(b.Drop({1, 2, 0}));
  b.Seconds(1.5f);
  ASSERT_TRUE(weapon->Landed());

  Player* player = test::MakeTriggerPlayer(b.world, {4, 0, 0});
  ink::GameObject* o = &player->Owner();
  auto* probe = o->AddComponent<TouchProbe>();
  // The player comes from 3 units away in steps of 0.1 with a tick after each, so the areas meet
  // through movement and not by being created on top of each other.
  for (float x = 4; x > 1.2f; x -= 0.1f) {  // walks up to the weapon
    o->GetTransform().SetPosition({x, 0, 0});
    b.Seconds(0.02f);
  }
  b.Seconds(0.1f);

  WeaponDroped* found = nullptr;
  // Of gives null for a collider that belongs to no floor weapon, such as the ground, and the Ref
  // is tested first because Of needs a living collider.
  for (const auto& c : probe->touched)
    if (c && WeaponDroped::Of(*c)) found = WeaponDroped::Of(*c);
  ASSERT_EQ(found, weapon.Get()) << "the resting weapon meets the player's area";

  std::vector<std::string> reported;
  ink::Connection heard = Creature::EventCollisionWeaponInFloor.Subscribe(
      [&](Creature* who, bool state, const std::string& id) {
        // The event serves every creature and both the start and the end of a touch, so only this
        // player's start is kept.
        if (who == player && state) reported.push_back(id);
      });
  // The touch is passed on by hand, with the collider the probe has just proved reachable. This
  // one call must both raise the event and fill CurrentReplacement.
  player->SendWeaponCollision(*found->box, true);
  heard.Disconnect();
  EXPECT_EQ(reported, std::vector<std::string>{"rifle_assault"});
  EXPECT_EQ(player->CurrentReplacement.Get(), weapon.Get());

  // The removal shows after the next tick. CurrentReplacement must then read as empty, so it may
  // not keep the weapon alive or point to a dead one.
  ink::Destroy(&weapon->Owner());
  b.Seconds(0.02f);
  EXPECT_FALSE(player->CurrentReplacement) << "the record empties once the weapon is gone";
}

}  // namespace
}  // namespace inkfront
