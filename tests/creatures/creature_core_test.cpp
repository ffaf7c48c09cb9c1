/*
 * Checks the rules creatures share: how a hit is split between armour and health, what dying does
 * and in which order, healing, regeneration, respawning, and the announcement after Init. Most
 * tests use the fixture's bare Dummy, whose armour and health are given directly; the weapon drop
 * uses the real player. Creature's events are static and so common to all creatures, which is why
 * each test disconnects its listener before the locals it captures go out of scope. Timed effects
 * are reached by running frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include <vector>

#include "creatures/creature_fixture.h"
#include "engine/skeleton/ragdoll.h"
#include "meta/gameplay_manager.h"
#include "weapons/gun.h"
#include "weapons/weapon_droped.h"
#include <box2d/box2d.h>

namespace inkfront {
namespace {

using test::CreatureWorld;
using test::Dummy;

TEST(CreatureCore, HitsAreResolvedThroughArmour) {
  struct Case {
    const char* name;
    int armor, health;
    std::vector<int> hits;
    int armorAfter, healthAfter;
    bool dead;
  };
  // With 10 armour, a hit of 8 leaves 2 and costs health 8 / 4 = 2, giving 98. The next 8 takes
  // armour below zero and costs the full 8, giving 90; a further 7 leaves armour at -6 and health
  // at 83. The quarter is cut to a whole number, so a hit of 3 costs nothing.
  const Case cases[] = {
      {"intact armour takes the hit, health a quarter", 10, 100, {8}, 2, 98, false},
      {"the hit that breaks armour costs full health", 10, 100, {8, 8}, -6, 90, false},
      {"broken armour is left alone", 10, 100, {8, 8, 7}, -6, 83, false},
      {"zero armour breaks on the first hit", 0, 100, {5}, -5, 95, false},
      {"a small hit through armour costs nothing", 10, 100, {3}, 7, 100, false},
      {"exactly zero health is alive", 0, 10, {10}, -10, 0, false},
      {"below zero dies", 0, 10, {11}, -11, -1, true},
  };
  for (const auto& c : cases) {
    CreatureWorld w;
    Dummy* d = w.MakeDummy({0, 0, 0}, c.armor, c.health);
    int deaths = 0;
    ink::Connection on = Creature::EventDie.Subscribe([&](const DamagerArgs&) { ++deaths; });
    for (int h : c.hits) {
      DamagerArgs hit;
      hit.Damage = h;
      d->ApplyDamage(hit);
    }
    on.Disconnect();
    EXPECT_EQ(d->Armor.CurrentValue(), c.armorAfter) << c.name;
    EXPECT_EQ(d->Health.CurrentValue(), c.healthAfter) << c.name;
    // A count rather than a flag, so a death announced twice fails as well.
    EXPECT_EQ(deaths, c.dead ? 1 : 0) << c.name;
  }
}

TEST(CreatureCore, DeathRunsInOrderAndOnlyOnce) {
  CreatureWorld w;
  Dummy* d = w.MakeDummy({3, 0, 0}, 0, 10, /*skeleton=*/true);
  // The dummy is built without a gun, so there is nothing to drop.
  d->Configuration.DropWeapon = false;
  // A Ref turns empty once its object is destroyed, so it can be tested after the body is removed,
  // when d no longer may be used.
  ink::Ref<ink::GameObject> body(&d->Owner());
  ASSERT_EQ(w.movement->Movables().size(), 1u);
  int deaths = 0;
  ink::Connection on = Creature::EventDie.Subscribe([&](const DamagerArgs& a) {
    ++deaths;
    // Everything else has happened by the time the death is announced.
    EXPECT_EQ(a.Owner.Get(), d);
    EXPECT_EQ(d->CurrentState(), StateCreature::Dead);
    EXPECT_FALSE(d->IsMovable());
    EXPECT_TRUE(w.movement->Movables().empty());
    EXPECT_FALSE(d->IsDamagable());
  });
  DamagerArgs hit;
  hit.Damage = 50;
  hit.Direction = -1;
  d->ApplyDamage(hit);
  d->Die(hit);  // a second death does nothing
  on.Disconnect();
  EXPECT_EQ(deaths, 1);

  ink::Ragdoll* doll = d->SkeletonAnimation->GetRagdoll();
  ASSERT_NE(doll, nullptr) << "the body falls as a ragdoll";
  // Read before any frame runs, so gravity has not yet changed the throw: 50 × -1 × 0.1 = -5.
  b2Vec2 v = doll->Bodies().front()->GetLinearVelocity();
  EXPECT_NEAR(v.x, -5.0f, 0.01f) << "thrown by damage × direction × 0.1";
  EXPECT_NEAR(v.y, 0.0f, 0.01f);

  w.Frames(60);  // TimeDestroy is 2 s
  EXPECT_TRUE(body);
  // 130 frames in all, about 2.17 s, just past the 2 s limit.
  w.Frames(70);
  EXPECT_FALSE(body) << "removed TimeDestroy seconds after death";
}

TEST(CreatureCore, ADeadPlayerDropsItsWeaponWithItsMagazineTwoUnitsUpAndItsBodyStays) {
  CreatureWorld w;
  Player* p = w.MakePlayer({0, 0, 0});
  p->Configuration.DropWeapon = true;
  auto magazine = p->Gun->GetMagazine();
  ASSERT_TRUE(magazine);
  // The pointer comparison below needs the same object, not one with equal contents.
  magazine->CurrentAmmo = 3;
  Level::LevelData.Type = TypeLevel::Other;  // no resurrection offer: the fatal hit kills
  DamagerArgs hit;
  hit.Damage = 10000;
  p->ApplyDamage(hit);
  EXPECT_EQ(p->CurrentState(), StateCreature::Dead);
  EXPECT_EQ(w.movement->Movables().size(), 1u) << "the player stays registered after death";
  ink::Ref<ink::GameObject> body(&p->Owner());
  w.Frames(1);
  auto drops = w.world.FindObjectsOfType<WeaponDroped>();
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0]->Magazine, magazine) << "the very magazine travels with the weapon";
  EXPECT_EQ(drops[0]->WeaponSoCurrent, p->Gun->CurrentWeaponConfig);
  EXPECT_NEAR(drops[0]->GetTransform().Position().y, p->Gun->GetTransform().Position().y + 2, 0.2f);
  // Runs one second beyond TimeDestroy, when a dummy's body would already be gone.
  w.Frames(static_cast<int>((p->TimeDestroy + 1) * 60));
  EXPECT_TRUE(body) << "the player's body stays past the time a body of another kind is removed";
}

TEST(CreatureCore, HealingRegenerationAndRespawn) {
  CreatureWorld w;
  Dummy* d = w.MakeDummy({0, 0, 0}, 20, 100);
  DamagerArgs hit;
  hit.Damage = 60;
  d->ApplyDamage(hit);  // armour breaks at -40, health 40
  ASSERT_EQ(d->Health.CurrentValue(), 40);

  auto& med = GameplayManager::User().MedSo;
  ASSERT_TRUE(med);
  med->Amount = 1;
  d->UseHealthRepair(30);
  EXPECT_EQ(d->Health.CurrentValue(), 70);
  EXPECT_EQ(med->Amount, 0);
  d->UseHealthRepair(30);
  EXPECT_EQ(d->Health.CurrentValue(), 70) << "no med-kits left: nothing happens";

  // Heals 2 points every 0.05 s up to 100: from 70 that takes 15 steps, well within the 2 s run
  // here.
  d->StartRoutine(d->Regenerate(100, 0.05f, 2));
  w.Frames(120);
  EXPECT_EQ(d->Health.CurrentValue(), 100) << "regeneration stops at its ceiling";

  d->Configuration.SpawnPoint = {5, 0, 0};
  d->GetTransform().SetPosition({-3, 0, 0});
  d->Respawn();
  // -40 plus the maximum of 20 gives -20, so the armour is still broken after a respawn, while
  // health is full.
  EXPECT_EQ(d->Armor.CurrentValue(), -20) << "broken armour refills to its maximum plus the deficit";
  EXPECT_EQ(d->Health.CurrentValue(), 100);
  EXPECT_FLOAT_EQ(d->GetTransform().Position().x, 5);
}

TEST(CreatureCore, ShownThenAnnouncedAfterInit) {
  CreatureWorld w;
  std::vector<Creature*> announced;
  // Subscribed before the creature is made, so an announcement sent too early, during Init, would
  // be caught.
  ink::Connection on = Creature::EventActiveted.Subscribe([&](Creature* c) { announced.push_back(c); });
  Dummy* d = w.MakeDummy({0, 0, 0}, 10, 10);
  EXPECT_TRUE(announced.empty()) << "announced 0.01 s after it is shown";
  EXPECT_FLOAT_EQ(d->GetTransform().LocalScale().x, 1);
  // Two frames are about 0.033 s, enough for the 0.01 s delay to pass.
  w.Frames(2);
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(announced[0], d);
  EXPECT_EQ(d->BarTarget.Get(), d->Child(8));
  on.Disconnect();
}

}  // namespace
}  // namespace inkfront
