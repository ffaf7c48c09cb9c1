// Crates from their real templates: the common hit and its bar, cover only for a crouching player,
// and the explosive crate's fire and blast.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/registration.h"
#include "core/damager_args.h"
#include "creatures/player.h"
#include "creatures/state_controller.h"
#include "engine/object/assets.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/animator.h"
#include "meta/register_pickups.h"
#include "weapons/battle_layers.h"
#include "weapons/box_bomb.h"
#include "weapons/box_standart.h"
#include "support/trigger_player.h"
#include "weapons/register_weapons.h"

namespace inkfront {
namespace {

// Drives crates through small battles of their own: a Battle registers the components, attaches
// physics and layers to a fresh world, and then makes objects in it from template paths. A test
// sets up its crate and perhaps a player, applies damage directly or changes the player's state,
// and runs Frames so that contacts and removals can take effect. Results are read from the crate's
// public fields, and through a Ref once the crate may be gone. The constant is the length in
// seconds of one such frame.
constexpr float kStep = 0.02f;

struct Battle {
  // Registration comes before the first Make, because the loader builds template objects out of
  // registered components. Physics and layers are attached before any object exists, so the
  // colliders find them ready.
  Battle() {
    ink::Assets::SetRoot({});
    RegisterAllComponents();
    RegisterWeaponComponents();
    RegisterPickupComponents();
    ink::PhysicsWorld::Of(world);
    SetupBattleLayers(world);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Tick(kStep);
  }
  // Gives null both when the template cannot be made and when its object has no T, so a test
  // asserts on the result or relies on the template being there.
  template <class T>
  T* Make(const std::string& path, ink::Vec3 at) {
    ink::GameObject* o = ink::SceneLoader::Instantiate(world, path, nullptr, at);
    return o ? o->GetComponent<T>() : nullptr;
  }
  // A player standing at `at`, with a body collider like the creature template's.
  Player* MakePlayer(ink::Vec3 at) {
    return test::MakeTriggerPlayer(world, at, 0.5f);
  }
  ink::World world;
};

DamagerArgs Hit(int damage) {
  DamagerArgs args;
  args.Damage = damage;
  return args;
}

TEST(Box, HitTakesHealthFillsTheBarAndBreaksOnlyBelowZero) {
  struct Case {
    std::vector<int> hits;
    bool removed;
    float fill;
  };
  // The crate starts with 50 health and the bar shows health / 50. A hit of 20 leaves 30, so the
  // fill is 0.6; hits of 20, 20 and 11 end at -1, which removes it.
  const Case cases[] = {
      {{60}, true, 0.0f},       // 50 - 60 < 0
      {{50}, false, 0.0f},      // exactly 0 is not broken: the crate stays with an empty bar
      {{20}, false, 0.6f},
      {{20, 20, 11}, true, 0.0f},
  };
  for (const Case& c : cases) {
    Battle b;
    auto* box = b.Make<BoxStandart>("Prefabs/Weapon/box standart", {0, 0, 0});
    ASSERT_NE(box, nullptr);
    b.Frames(1);
    ASSERT_EQ(box->health.MaxValue(), 50);
    ASSERT_TRUE(box->image);
    // The full bar's width comes from the template, so it is read before the first hit and the
    // later width is compared as a share of it.
    const float barWidth = box->image->GetTransform().LocalScale().x;
    // The Ref is taken while the crate lives and turns false once its object is gone. After the
    // last frame only the Ref may be asked, so fill and width are read before that frame.
    ink::Ref<ink::GameObject> object(&box->Owner());
    for (int damage : c.hits) box->ApplyDamage(Hit(damage));
    const float fill = box->BarFill();
    const float shown = box->image->GetTransform().LocalScale().x;
    b.Frames(1);
    EXPECT_EQ(!object, c.removed) << c.hits.size() << " hits, first " << c.hits.front();
    EXPECT_FLOAT_EQ(fill, c.fill);
    EXPECT_FLOAT_EQ(shown, barWidth * c.fill);
  }
}

TEST(BoxStandart, CoversOnlyAPlayerCrouchingInItsAreaAndShowsThroughInItsBarColour) {
  struct Case {
    StateCreature state;
    bool covers;
  };
  // Crouch_idle and Crouch_walk give cover, while Reverse_Walk_Crouch does not, despite its name.
  const Case cases[] = {
      {StateCreature::Idle, false},        {StateCreature::Walk, false},
      {StateCreature::Crouch_idle, true},  {StateCreature::Crouch_walk, true},
      {StateCreature::Reverse_Walk_Crouch, false}, {StateCreature::Run, false},
  };
  for (const Case& c : cases) {
    Battle b;
    auto* box = b.Make<BoxStandart>("Prefabs/Weapon/box standart", {0, 0, 0});
    Player* player = b.MakePlayer({0.3f, 0, 0});
    player->StateController->SetPastState(c.state);
    const ink::Color bar = box->image->color;
    EXPECT_NE(bar, (ink::Color{0, 1, 0, 1})) << "the bar takes the game's palette from its template";
    // One frame is too short for the contact to count, so even a crouching player has no cover
    // yet; the five frames that follow are enough.
    b.Frames(1);
    EXPECT_FALSE(box->IsDamagable()) << "a crate starts not damageable";
    b.Frames(5);
    const float alpha = c.covers ? 0.5f : 1.0f;
    EXPECT_EQ(box->IsDamagable(), c.covers) << ink::EnumName(c.state);
    EXPECT_EQ(box->spriteRenderer->color, (ink::Color{1, 1, 1, alpha})) << ink::EnumName(c.state);
    // Only the alpha may change: the bar keeps the red, green and blue it had before the first
    // frame.
    EXPECT_EQ(box->image->color, bar.WithAlpha(alpha)) << ink::EnumName(c.state);
  }
}

TEST(BoxStandart, LeavingTheAreaOrStandingUpEndsTheCover) {
  Battle b;
  auto* box = b.Make<BoxStandart>("Prefabs/Weapon/box standart", {0, 0, 0});
  Player* player = b.MakePlayer({0.3f, 0, 0});
  player->StateController->SetPastState(StateCreature::Crouch_idle);
  b.Frames(5);
  ASSERT_TRUE(box->IsDamagable());
  player->StateController->SetPastState(StateCreature::Idle);
  b.Frames(3);
  EXPECT_FALSE(box->IsDamagable()) << "standing up behind the crate";
  player->StateController->SetPastState(StateCreature::Crouch_walk);
  b.Frames(3);
  ASSERT_TRUE(box->IsDamagable());
  // The state stays Crouch_walk here, so the distance alone has to end the cover.
  player->GetTransform().SetPosition({6, 0, 0});
  b.Frames(5);
  EXPECT_FALSE(box->IsDamagable()) << "crouching away from the crate";
  EXPECT_EQ(box->spriteRenderer->color, ink::Color::White());
}

TEST(BoxStandart, SomethingElseInTheAreaIsNoPlayer) {
  Battle b;
  auto* box = b.Make<BoxStandart>("Prefabs/Weapon/box standart", {0, 0, 0});
  ink::GameObject* other = b.world.CreateObject("Crate On Top");
  // The object shares the Creature layer and has a body and a trigger, so what sets it apart from
  // a player is the missing Player component.
  other->SetLayer(BattleLayer::Creature);
  other->GetTransform().SetPosition({0, 0.5f, 0});
  other->AddComponent<ink::Rigidbody2D>()->SetBodyType(ink::BodyType::Kinematic);
  other->AddComponent<ink::BoxCollider2D>()->SetTrigger(true);
  b.Frames(5);
  EXPECT_FALSE(box->IsDamagable());
}

TEST(BoxBomb, HitsPlayTheAnimationAndTheBreakingHitBurnsAndExplodes) {
  Battle b;
  auto* bomb = b.Make<BoxBomb>("Prefabs/Weapon/box bomb", {4, 2, 0});
  ASSERT_NE(bomb, nullptr);
  b.Frames(1);
  EXPECT_TRUE(bomb->IsDamagable());
  ink::Ref<ink::GameObject> object(&bomb->Owner());

  // Health goes 30, 10, then -1 with the first hit of 11, so the second hit of 11 lands on a crate
  // that is already broken but still exists until the next frame.
  bomb->ApplyDamage(Hit(20));
  ASSERT_TRUE(bomb->animation);
  EXPECT_TRUE(bomb->animation->IsInState(BoxBomb::kHitState));
  b.Frames(1);
  ASSERT_TRUE(object) << "30 - 20 leaves the crate standing";
  EXPECT_EQ(b.world.FindByName("Crate Fire"), nullptr);

  bomb->ApplyDamage(Hit(11));
  bomb->ApplyDamage(Hit(11));  // a second bullet in the same frame finds a broken crate
  EXPECT_FALSE(bomb->IsDamagable());
  // Both are made by the breaking hit itself; the explosion goes off and clears up on its own.
  std::vector<ink::GameObject*> fires, blasts;
  // Every object of the tag is walked and counted by name, because finding one by name could not
  // show that the second hit made another fire or blast.
  for (ink::GameObject* o : b.world.FindGameObjectsWithTag("Untagged")) {
    if (o->Name() == "Crate Fire") fires.push_back(o);
    if (o->Name() == "Death Explosion") blasts.push_back(o);
  }
  ASSERT_EQ(fires.size(), 1u);
  ASSERT_EQ(blasts.size(), 1u);
  // The fire takes only its x from the crate and stands at a fixed height, while the blast sits at
  // the crate's own position.
  EXPECT_EQ(fires[0]->GetTransform().Position(), (ink::Vec3{4, BoxBomb::kFireHeight, 0}));
  EXPECT_EQ(blasts[0]->GetTransform().Position(), (ink::Vec3{4, 2, 0}));
  b.Frames(1);
  EXPECT_FALSE(object);
}

}  // namespace
}  // namespace inkfront
