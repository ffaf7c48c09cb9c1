/*
 * Holds CreatureRoster's nearest-creature search against a plain scan of every creature, then
 * follows the roster as creatures appear, die and are destroyed. Additions and removals are
 * checked after one frame, while a death must count at once, because the damagable test is applied
 * when the query is made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creature_fixture.h"
#include "creatures/creature_roster.h"

namespace inkfront {
namespace {

using test::CreatureWorld;
using test::Dummy;

Creature* NearestTagged(ink::World& world, float x, std::vector<std::string> tags) {
  return CreatureRoster::Of(world).Nearest(x, tags, [](const Creature& c) { return c.IsDamagable(); });
}

// The brute force the roster replaces: every creature looked at, the first of equals kept.
Creature* NearestByLookingAtEveryone(ink::World& world, float x, const std::string& tag) {
  Creature* best = nullptr;
  float bestDistance = 1e9f;
  for (Creature* c : world.FindObjectsOfType<Creature>()) {
    if (c->Owner().Tag() != tag || !c->IsDamagable()) continue;
    const float d = std::fabs(c->GetTransform().Position().x - x);
    // Strictly less, so among equal distances the first creature in the world's order wins; the
    // roster must settle ties the same way.
    if (d < bestDistance) {
      bestDistance = d;
      best = c;
    }
  }
  return best;
}

TEST(CreatureRoster, NearestOfASideMatchesLookingAtEveryCreatureTiesIncluded) {
  CreatureWorld w;
  // Enemies at equal distances on both sides and on the same spot, allies in between.
  const float enemyX[] = {-6, -2, 2, 2, 5, 9.5f, -9.5f, 0.5f};
  for (float x : enemyX) w.MakeDummy({x, 0, 0}, 0, 100)->Owner().SetTag("enemy");
  for (float x : {-1.0f, 0.0f, 3.0f}) w.MakeDummy({x, 0, 0}, 0, 100)->Owner().SetTag("ally");
  // The roster takes up new creatures from the next frame, and the tags are set only after each
  // dummy is made.
  w.Frames(1);
  // Several points fall on ties: from -4 the enemies at -6 and -2 are both 2 away, and from 1.25
  // those at 0.5 and 2 are both 0.75 away.
  for (float x : {-10.0f, -4.0f, -1.0f, 0.0f, 0.25f, 1.25f, 2.0f, 3.5f, 7.25f, 20.0f}) {
    EXPECT_EQ(NearestTagged(w.world, x, {"enemy"}), NearestByLookingAtEveryone(w.world, x, "enemy")) << "from " << x;
    EXPECT_EQ(NearestTagged(w.world, x, {"ally"}), NearestByLookingAtEveryone(w.world, x, "ally")) << "from " << x;
  }
  EXPECT_EQ(NearestTagged(w.world, 0, {"nobody"}), nullptr);
  // An empty tag list matches nobody rather than everybody.
  EXPECT_EQ(NearestTagged(w.world, 0, {}), nullptr);
}

TEST(CreatureRoster, FollowsCreaturesMadeDyingAndDestroyedFromTheNextFrame) {
  CreatureWorld w;
  Dummy* far = w.MakeDummy({8, 0, 0}, 0, 100);
  far->Owner().SetTag("enemy");
  w.Frames(1);
  EXPECT_EQ(NearestTagged(w.world, 0, {"enemy"}), far);

  Dummy* near = w.MakeDummy({1, 0, 0}, 0, 100);
  near->Owner().SetTag("enemy");
  w.Frames(1);
  EXPECT_EQ(NearestTagged(w.world, 0, {"enemy"}), near) << "a new creature is on the roster the next frame";

  DamagerArgs lethal;
  lethal.Damage = 1000;
  near->ApplyDamage(lethal);
  ASSERT_EQ(near->CurrentState(), StateCreature::Dead);
  // No frame has run since the fatal hit, so the dead creature may still be listed; the filter is
  // what passes it over.
  EXPECT_EQ(NearestTagged(w.world, 0, {"enemy"}), far) << "a dead creature is passed over at once";

  ink::Destroy(&far->Owner());
  w.Frames(1);
  EXPECT_EQ(NearestTagged(w.world, 0, {"enemy"}), nullptr) << "a destroyed creature leaves the roster";
}

}  // namespace
}  // namespace inkfront
