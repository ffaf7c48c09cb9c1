// Blasts, grenades and fire: who is hurt, how often, and what a broken template reports.
#include <gtest/gtest.h>

#include "core/grenade_so.h"
#include "engine/physics/box_collider2d.h"
#include "weapon_world.h"
#include "weapons/blast_wave.h"
#include "weapons/explosive.h"
#include "weapons/fire_damager.h"

namespace inkfront::test {
namespace {

// Returns null if the prefab is not made or has no BlastWave. Init runs before the next frame, so
// the blast never acts with the template's own values. The direction is fixed at -1, which the
// tests look for in the recorded hits.
BlastWave* Blast(ink::Vec3 at, float radius, int damage, std::vector<std::string> tags, float height = 2.5f) {
  ink::GameObject* o = ink::Instantiate("Prefabs/Weapon/blast", at);
  BlastWave* blast = o ? o->GetComponent<BlastWave>() : nullptr;
  if (blast) blast->Init(radius, damage, -1, height, std::move(tags));
  return blast;
}

struct BlastCase {
  float distance;   // of the target from the blast, along x
  float blastY;     // height of the blast centre
  bool hurt;
};

TEST(BlastWave, HurtsWithinItsRadiusBelowItsHeightLimitWithFullDamage) {
  // The radius is 4 and the height limit 2.5. A target at 3.99 is hurt and one at 4.5 is not; a
  // blast at 2.4 hurts while one at exactly 2.5 does not, so the limit itself is excluded. The
  // target sits at the blast's height, so in those last two cases distance plays no part.
  const BlastCase cases[] = {
      {3.0f, 0.5f, true}, {3.99f, 0.5f, true}, {4.5f, 0.5f, false}, {0.0f, 2.5f, false}, {0.0f, 2.4f, true},
  };
  for (const auto& c : cases) {
    // A new battle for each case keeps earlier hits and targets out of the count.
    Battle b;
    Target* t = b.MakeHitArea({c.distance, c.blastY, 0}, "enemy");
    // The Ref turns false once the blast is destroyed, which is how its one-frame life is checked
    // below.
    ink::Ref<BlastWave> blast(Blast({0, c.blastY, 0}, 4, 60, {"enemy"}));
    b.Frames(1);
    SCOPED_TRACE(testing::Message() << "distance " << c.distance << " height " << c.blastY);
    ASSERT_EQ(Recorder(t)->hits.size(), c.hurt ? 1u : 0u);
    if (c.hurt) {
      EXPECT_EQ(Recorder(t)->hits[0].Damage, 60) << "no fall-off";
      EXPECT_EQ(Recorder(t)->hits[0].Direction, -1);
      EXPECT_FALSE(Recorder(t)->hits[0].Damager);
    }
    EXPECT_FALSE(blast) << "a blast lives one frame";
  }
}

// All the targets stand well inside the radius of 4, so whoever is spared is spared by the owner,
// tag or damagable rule and not by distance.
TEST(BlastWave, HurtsEachOwnerOnceAndOnlyTaggedAndDamageableOnes) {
  Battle b;
  StillCreature* enemy = b.MakeShooter("enemy", {1, 0, 0});
  b.MakeHitArea({1, 0.5f, 0}, "", enemy);
  b.MakeHitArea({1, 1.2f, 0}, "", enemy);
  Target* player = b.MakeHitArea({-1, 0.5f, 0}, "player");
  Target* broken = b.MakeHitArea({0, 1, 0}, "enemy");
  // It has the right tag and is in range, so only this flag can keep it unhurt.
  Recorder(broken)->damagable = false;
  int enemyHits = 0;
  // Counts damage events rather than touched areas: an owner hurt once per area would raise it
  // above 1.
  ScopedConnection c(Creature::EventApplyDamage.Subscribe([&](const DamagerArgs&) { ++enemyHits; }));
  Blast({0, 0.5f, 0}, 4, 60, {"enemy"});
  b.Frames(2);
  EXPECT_EQ(enemyHits, 1) << "two hit areas, one owner";
  EXPECT_TRUE(Recorder(player)->hits.empty());
  EXPECT_TRUE(Recorder(broken)->hits.empty());
}

TEST(Grenades, ArmOnTheFloorAndExplodeAfterTheFuseOnTheOwnersAround) {
  Battle b;
  ink::GameObject* floor = b.world.CreateObject("Floor");
  floor->SetTag("floor");
  floor->SetLayer(BattleLayer::Floor);
  // The box is 1 unit tall and centred at -0.5, so its top lies at height 0 and the grenade starts
  // 0.6 above it.
  floor->GetTransform().SetPosition({0, -0.5f, 0});
  floor->AddComponent<ink::BoxCollider2D>()->SetSize({100, 1});
  ink::GameObject* g = ink::Instantiate("Prefabs/Weapon/grenade", ink::Vec3{0, 0.6f, 0});
  ASSERT_NE(g, nullptr);
  ink::Ref<Explosive> grenade(g->GetComponent<Explosive>());
  auto so = std::make_shared<GrenadeSO>();
  so->Damage = 60;
  so->MaxRadius = 4;
  grenade->Setup(so, 0);  // straight up and down: it lands where it started
  EXPECT_EQ(grenade->damage, 60);
  EXPECT_FLOAT_EQ(grenade->radius.value, 4);
  // With a radius of 4, the targets at 3 and -3 are hurt on both sides, while the one at 4.5 is
  // out of reach.
  Target* close1 = b.MakeHitArea({3, 0.3f, 0}, "enemy");
  Target* close2 = b.MakeHitArea({-3, 0.3f, 0}, "zombie");
  Target* away = b.MakeHitArea({4.5f, 0.3f, 0}, "enemy");
  // Checked in two stretches: after 30 frames the grenade must still exist, which rules out
  // exploding on contact, and after 240 more it must be gone.
  b.Frames(30);
  ASSERT_TRUE(grenade) << "still in the air or on its fuse";
  b.Frames(240);
  EXPECT_FALSE(grenade);
  EXPECT_EQ(Recorder(close1)->hits.size(), 1u);
  EXPECT_EQ(Recorder(close2)->hits.size(), 1u);
  EXPECT_TRUE(Recorder(away)->hits.empty());
}

// This battle has no floor of its own, so the grenade just falls. After 180 frames its timer must
// not have started, which shows that the fuse waits for the floor and does not run from the throw.
TEST(Grenades, OneThatNeverTouchesTheFloorNeverExplodes) {
  Battle b;
  ink::GameObject* g = ink::Instantiate("Prefabs/Weapon/grenade", ink::Vec3{0, 50, 0});
  ink::Ref<Explosive> grenade(g->GetComponent<Explosive>());
  b.Frames(180);
  ASSERT_TRUE(grenade);
  EXPECT_FALSE(grenade->startTimer);
  EXPECT_FALSE(grenade->Exploded());
}

TEST(Templates, ANegativeRadiusNamesTheFileAndTheObject) {
  Battle b;
  const auto problems = ink::SceneLoader::Validate("Prefabs/Weapon/grenade");
  EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems[0]);
  // Valid JSON with one bad value, so the failure comes from the radius check and not from
  // parsing.
  const ink::Json bad = {{"version", 1},
                         {"object",
                          {{"name", "Broken Grenade"},
                           {"components", {{{"type", "Explosive"}, {"radius", -3}}}}}}};
  try {
    ink::GameObject* made = nullptr;
    // The asset root is shared by the whole program, so it is put back both after a load that
    // succeeds and in the catch block.
    ink::Assets::SetRoot(testing::TempDir());
    std::FILE* f = std::fopen((testing::TempDir() + "broken_grenade.json").c_str(), "w");
    ASSERT_NE(f, nullptr);
    const std::string text = bad.dump();
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    made = ink::SceneLoader::Instantiate(b.world, "broken_grenade");
    ink::Assets::SetRoot({});
    FAIL() << "loaded " << (made ? made->Name() : "nothing");
  } catch (const std::exception& e) {
    ink::Assets::SetRoot({});
    // The message must name the file, the object and the field, so that a broken template can be
    // found from the error alone.
    const std::string message = e.what();
    EXPECT_NE(message.find("broken_grenade"), std::string::npos) << message;
    EXPECT_NE(message.find("Broken Grenade"), std::string::npos) << message;
    EXPECT_NE(message.find("radius"), std::string::npos) << message;
  }
}

TEST(Fire, BurnsOnlyThePlayerOncePerRateWhateverElseStandsInIt) {
  Battle b;
  ink::GameObject* fire = ink::Instantiate("Prefabs/Weapon/fire", ink::Vec3{0, 0, 0});
  ASSERT_NE(fire, nullptr);
  StillCreature* player = b.MakeShooter("player", {0, 0, 0});
  b.MakeHitArea({0, 0.3f, 0}, "", player);  // three hit areas of one player
  b.MakeHitArea({0, 0.5f, 0}, "", player);
  b.MakeHitArea({0, 0.7f, 0}, "", player);
  Target* enemy = b.MakeHitArea({0.5f, 0.4f, 0}, "enemy");
  std::vector<DamagerArgs> burns;
  ScopedConnection c(Creature::EventApplyDamage.Subscribe([&](const DamagerArgs& a) { burns.push_back(a); }));
  // 60 steps make 1.2 s, or 0.02 s a step. With a burn every 0.5 s that holds two full periods, so
  // two burns; counting each of the three hit areas would give six.
  b.Steps(60);  // 1.2 s in the fire
  ASSERT_EQ(burns.size(), 2u) << "10 every 0.5 s of stay";
  EXPECT_EQ(burns[0].Damage, 10);
  EXPECT_EQ(burns[0].Direction, 1);
  EXPECT_TRUE(Recorder(enemy)->hits.empty());

  // Another 1.2 s would add two more burns if the flag were ignored, so an unchanged total proves
  // that it is read.
  fire->GetComponent<FireDamager>()->Damagable = false;
  b.Steps(60);
  EXPECT_EQ(burns.size(), 2u) << "a fire that is out burns nobody";
}

}  // namespace
}  // namespace inkfront::test
