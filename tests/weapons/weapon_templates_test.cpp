// The shipped weapon templates and the battle's layer matrix.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "creatures/player.h"
#include "engine/object/layers.h"
#include "meta/game_data.h"
#include "engine/physics/collider2d.h"
#include "engine/render/drawable.h"
#include "engine/skeleton/skeleton_animation.h"
#include "weapon_world.h"
#include "weapons/bullet.h"
#include "weapons/explosive.h"

namespace inkfront::test {
namespace {

// Loads shipped prefabs and reads back their wiring, draw order and collision layers, so a broken
// template or layer table fails here and not in play. Each test builds its own Battle first,
// because that constructor registers the components and sets up the layer matrix that the later
// calls rely on. Prefabs are then validated by path or instantiated into that world and inspected
// at once. The tests do not call Frames or Steps, so they check the state right after loading
// rather than behaviour over time.
TEST(WeaponTemplates, EveryWeaponTemplateValidates) {
  Battle b;
  for (const char* path : {"Prefabs/Weapon/bullet", "Prefabs/Weapon/grenade", "Prefabs/Weapon/blast",
                           "Prefabs/Weapon/rocket boom", "Prefabs/Weapon/rocket body", "Prefabs/Weapon/boomEnemy", "Prefabs/Weapon/fire",
                           "Prefabs/Weapon/smoke grenade", "Prefabs/Effects/tracer", "Prefabs/Creatures/Player"}) {
    const auto problems = ink::SceneLoader::Validate(path);
    EXPECT_TRUE(problems.empty()) << path << ": " << (problems.empty() ? "" : problems[0]);
  }
}

TEST(WeaponTemplates, EveryFigureDrawsInFrontOfEveryCrateSoACrouchingSoldierStaysVisible) {
  Battle b;
  ASSERT_TRUE(LoadGameData());  // soldiers' masks and helmets name catalogue items
  // Pairs compare by sorting layer first and by order within the layer only on a tie, so {1, -5}
  // counts as in front of {0, 900}.
  auto order = [](const ink::Drawable* d) { return std::pair{d->sortingLayer, d->orderInLayer}; };
  std::pair<int, int> frontmostCrate{-1000, -1000};
  for (const char* crate : {"Prefabs/Weapon/box standart", "Prefabs/Weapon/box bomb"}) {
    ink::GameObject* o = ink::SceneLoader::Instantiate(b.world, crate);
    ASSERT_NE(o, nullptr) << crate;
    // Keeps a running maximum over the drawables of both crates, so one figure comparison covers
    // them all.
    for (const ink::Drawable* d : o->GetComponentsInChildren<ink::Drawable>())
      frontmostCrate = std::max(frontmostCrate, order(d));
  }
  for (const char* figure : {"Prefabs/Creatures/Player", "Prefabs/Creatures/Enemy", "Prefabs/Creatures/Ally",
                             "Prefabs/Creatures/Zombie", "Prefabs/Creatures/Hostage"}) {
    ink::GameObject* o = ink::SceneLoader::Instantiate(b.world, figure);
    ASSERT_NE(o, nullptr) << figure;
    auto* skeleton = o->GetComponentInChildren<ink::SkeletonAnimation>();
    ASSERT_NE(skeleton, nullptr) << figure;
    // The comparison is strict: a figure whose layer and order equal the frontmost crate's fails.
    EXPECT_GT(order(skeleton), frontmostCrate) << figure;
  }
}

TEST(WeaponTemplates, ThePlayerHasAMuzzlePerWeaponTypeHitAreasAndAContinuousBullet) {
  Battle b;
  ink::GameObject* o = ink::SceneLoader::Instantiate(b.world, "Prefabs/Creatures/Player");
  ASSERT_NE(o, nullptr);
  Gun* gun = o->GetComponent<Gun>();
  ASSERT_NE(gun, nullptr);
  // The size must match exactly, and the loop below then requires a filled reference in each of
  // the six slots.
  ASSERT_EQ(gun->pointsShotGun.size(), 6u);
  for (const auto& muzzle : gun->pointsShotGun) EXPECT_TRUE(muzzle);
  EXPECT_TRUE(gun->audioSource);
  EXPECT_TRUE(gun->audioSourceReload);
  auto targets = o->GetComponentsInChildren<Target>();
  ASSERT_EQ(targets.size(), 3u);
  for (Target* t : targets) {
    EXPECT_EQ(t->TagOwner(), "player");
    EXPECT_EQ(t->DamageOwner(), o->GetComponent<Player>());
    EXPECT_EQ(t->Owner().Layer(), BattleLayer::HitArea);
  }
  // The child is looked up by position, so reordering the prefab's children breaks this even if
  // the anchor still exists.
  ASSERT_NE(o->GetChild(7), nullptr);
  EXPECT_EQ(o->GetChild(7)->Name(), "Clip Anchor");

  // Taking the path from the gun ties these checks to the bullet the player really fires.
  ink::GameObject* bullet = ink::SceneLoader::Instantiate(b.world, gun->bulletPrefab.path);
  ASSERT_NE(bullet->GetComponent<Bullet>(), nullptr);
  EXPECT_TRUE(bullet->GetComponent<ink::Collider2D>()->Continuous());
  EXPECT_EQ(bullet->Layer(), BattleLayer::Bullet);

  ink::GameObject* boom = ink::SceneLoader::Instantiate(b.world, "Prefabs/Weapon/boomEnemy");
  ASSERT_NE(boom->GetComponent<Explosive>(), nullptr);
  EXPECT_TRUE(boom->GetComponent<Explosive>()->explosionWithoutTouch) << "a death explosion goes off at once";
}

TEST(BattleLayers, BulletsMeetOnlyTargetsCratesAndFloorsAndSightNeverMeetsSight) {
  Battle b;
  const auto& physics = *b.physics;
  // This list is kept by hand; a new layer goes unchecked until it is added here.
  const int all[] = {0, BattleLayer::Creature, BattleLayer::HitArea, BattleLayer::Bullet, BattleLayer::Floor,
                     BattleLayer::Pickup, BattleLayer::Sight, BattleLayer::Box, BattleLayer::Grenade};
  for (int other : all) {
    const bool bulletMeets = other == BattleLayer::HitArea || other == BattleLayer::Box || other == BattleLayer::Floor;
    // The matrix stores ignored pairs, hence the negation: for Box, ignore is false and
    // bulletMeets true, while for Bullet against Bullet ignore must be true.
    EXPECT_EQ(!physics.GetIgnoreLayerCollision(BattleLayer::Bullet, other), bulletMeets) << ink::Layers::Name(other);
  }
  EXPECT_TRUE(physics.GetIgnoreLayerCollision(BattleLayer::Sight, BattleLayer::Sight));
  EXPECT_FALSE(physics.GetIgnoreLayerCollision(BattleLayer::Sight, BattleLayer::HitArea));
  EXPECT_TRUE(physics.GetIgnoreLayerCollision(BattleLayer::Grenade, BattleLayer::Creature));
  // The name lookup must agree with the constant, or layers given by name and by number would
  // differ.
  EXPECT_EQ(ink::Layers::Index("HitArea"), BattleLayer::HitArea);
}

}  // namespace
}  // namespace inkfront::test
