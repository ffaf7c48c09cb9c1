// Bullets in flight: what they may hurt, what stops them, how fast they go, and rockets.
#include <gtest/gtest.h>

#include "weapon_world.h"
#include "weapons/bullet.h"
#include "weapons/rocket.h"

namespace inkfront::test {
namespace {

// A bullet made from the real template at `at`, set up as a gun would.
Bullet* Fire(Battle& b, ink::Vec3 at, std::vector<std::string> tags, WeaponType type = WeaponType::Rifle,
             float speed = 30, float life = 10, Creature* shooter = nullptr) {
  // The bullet is made at a muzzle object, so its start position comes from there and not from an
  // argument of Setup.
  ink::GameObject* muzzle = b.world.CreateObject("Muzzle");
  muzzle->GetTransform().SetPosition(at);
  ink::GameObject* o = ink::Instantiate("Prefabs/Weapon/bullet", muzzle);
  Bullet* bullet = o ? o->GetComponent<Bullet>() : nullptr;
  // Every bullet here does 40 damage and flies in direction 1, towards positive x. Without a
  // shooter the bullet gets a null one.
  if (bullet) bullet->Setup(40, std::move(tags), 1, type, life, speed, shooter);
  return bullet;
}

struct TagCase {
  std::vector<std::string> bulletTags;
  std::string targetTag;
  bool hurts;
};

TEST(BulletHits, HurtsOnlyOwnersWhoseTagItCarriesAndIsSpentByTheHit) {
  const TagCase cases[] = {
      {{"enemy", "zombie"}, "zombie", true},
      {{"enemy"}, "player", false},
      {{}, "enemy", false},
      {{"box", "enemy"}, "box", true},
  };
  // A frame lasts 1/60 s, so 20 frames at speed 30 cover 10 units. That carries an unspent bullet
  // past both targets, at x 3 and x 4, which makes zero hits on the second one meaningful in
  // either case.
  for (const auto& c : cases) {
    Battle b;
    Target* target = b.MakeHitArea({3, 1, 0}, c.targetTag);
    Target* behind = b.MakeHitArea({4, 1, 0}, c.targetTag);
    Bullet* bullet = Fire(b, {0, 1, 0}, c.bulletTags);
    ASSERT_NE(bullet, nullptr);
    // The hit removes the bullet, so from here on it is watched through the Ref and the raw
    // pointer is left alone.
    ink::Ref<Bullet> alive(bullet);
    b.Frames(20);
    SCOPED_TRACE(c.targetTag);
    ASSERT_EQ(Recorder(target)->hits.size(), c.hurts ? 1u : 0u);
    EXPECT_EQ(Recorder(behind)->hits.size(), 0u) << (c.hurts ? "spent by the first hit" : "passed through both");
    if (c.hurts) {
      const DamagerArgs& hit = Recorder(target)->hits[0];
      EXPECT_EQ(hit.Damage, 40);
      EXPECT_EQ(hit.Direction, 1);
      EXPECT_EQ(hit.BoneName, c.targetTag) << "the hit area's own tag";
      EXPECT_EQ(hit.WeaponType, WeaponType::Rifle);
      EXPECT_FALSE(alive) << "removed by the hit";
    }
  }
}

TEST(BulletHits, FillsTheShooterAndVictimOfACreatureHit) {
  Battle b;
  StillCreature* shooter = b.MakeShooter("player");
  // The shooter needs a weapon in hand, since the hit's WeaponId is expected to be that weapon's
  // id.
  shooter->Gun->ChangeGun(MakeWeapon(600));
  StillCreature* enemy = b.MakeShooter("enemy", {3, 0, 0});
  b.MakeHitArea({3, 1, 0}, "", enemy);
  std::vector<DamagerArgs> seen;
  // The list is declared before the connection and so outlives it; the handler writes into the
  // list for as long as the connection stands.
  ScopedConnection c(Creature::EventApplyDamage.Subscribe([&](const DamagerArgs& a) { seen.push_back(a); }));
  Fire(b, {0, 1, 0}, {"enemy"}, WeaponType::Rifle, 30, 10, shooter);
  b.Frames(20);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].Owner.Get(), enemy);
  EXPECT_EQ(seen[0].Damager.Get(), shooter);
  EXPECT_EQ(seen[0].WeaponId, "test_gun");
  EXPECT_EQ(seen[0].BoneName, "body");
}

TEST(BulletHits, DeadTargetsAndAWonLevelTakeNothingAndTheBulletFliesOn) {
  for (bool won : {false, true}) {
    Battle b;
    StillCreature* enemy = b.MakeShooter("enemy", {3, 0, 0});
    b.MakeHitArea({3, 1, 0}, "", enemy);
    // Each pass sets just one of the two conditions, so a living enemy is spared by the won level
    // alone, and a dead one by its state alone.
    if (won) Level::IsWin = true;
    else enemy->StateController->SetPastState(StateCreature::Dead);
    int hits = 0;
    ScopedConnection c(Creature::EventApplyDamage.Subscribe([&](const DamagerArgs&) { ++hits; }));
    ink::Ref<Bullet> bullet(Fire(b, {0, 1, 0}, {"enemy"}));
    b.Frames(12);  // 6 units: well past the target
    EXPECT_EQ(hits, 0) << (won ? "won level" : "dead target");
    ASSERT_TRUE(bullet) << "it flies on";
    EXPECT_GT(bullet->GetTransform().Position().x, 4.0f);
  }
}

TEST(BulletHits, ABullpupHurtsOnEveryPhysicsStepOfOverlapOncePerOwner) {
  Battle b;
  StillCreature* enemy = b.MakeShooter("enemy", {0, 0, 0});
  b.MakeHitArea({0, 1, 0}, "", enemy);
  b.MakeHitArea({0, 1.1f, 0}, "", enemy);  // a second hit area of the same creature
  Target* crate = b.MakeHitArea({0, 1, 0}, "box");
  int hits = 0;
  ScopedConnection c(Creature::EventApplyDamage.Subscribe([&](const DamagerArgs&) { ++hits; }));
  // Speed 0 keeps the bullet inside all three areas. Three steps must give the enemy 3 hits and
  // not 6, although two of its areas overlap the bullet, and the crate is counted separately with
  // 3 of its own.
  ink::Ref<Bullet> bullet(Fire(b, {0, 1, 0}, {"enemy", "box"}, WeaponType::Bullpup, 0));  // stands inside
  b.Steps(3);
  EXPECT_EQ(hits, 3);
  EXPECT_EQ(Recorder(crate)->hits.size(), 3u);
  EXPECT_TRUE(bullet) << "a bullpup bullet is not spent by its hits";
}

TEST(BulletFlight, KeepsRealTimeSpeedInSlowMotionAndStopsAtTimeScaleZero) {
  const float scales[] = {1.0f, 0.5f, 0.25f};
  for (float scale : scales) {
    Battle b;
    Bullet* bullet = Fire(b, {0, 5, 0}, {});
    b.level->TimeScaleLevel = scale;  // the level applies its time scale when it first runs
    // The engine's scale is set as well, so the slow motion already holds in the first frame.
    ink::Time::SetTimeScale(scale);
    b.Frames(6);
    // 6 frames at speed 30 make 3 units at any positive scale. A bullet that followed scaled time
    // would reach only 0.75 at scale 0.25.
    EXPECT_NEAR(bullet->GetTransform().Position().x, 3.0f, 1e-3) << "scale " << scale;
  }
  Battle b;
  Bullet* bullet = Fire(b, {0, 5, 0}, {});
  b.level->TimeScaleLevel = 0;
  ink::Time::SetTimeScale(0);
  b.Frames(6);
  EXPECT_NEAR(bullet->GetTransform().Position().x, 0.0f, 1e-5);
  // The time scale is static and not part of this world, so it goes back to 1 before the test
  // ends.
  ink::Time::SetTimeScale(1);
}

TEST(BulletFlight, AFloorStopsItAndItsLifeEndsIt) {
  Battle b;
  ink::GameObject* wall = b.world.CreateObject("Wall");
  wall->SetTag("floor");
  wall->SetLayer(BattleLayer::Floor);
  wall->GetTransform().SetPosition({3, 1, 0});
  // The wall is 0.1 wide, while a bullet at speed 120 moves 2 units in a frame, so checking only
  // the end points of its path would miss the wall.
  wall->AddComponent<ink::CircleCollider2D>()->SetRadius(0.05f);  // thin: a fast bullet must not skip it
  Target* beyond = b.MakeHitArea({5, 1, 0}, "enemy");
  ink::Ref<Bullet> stopped(Fire(b, {0, 1, 0}, {"enemy"}, WeaponType::Rifle, 120));
  // This one flies high above the wall with nothing to hit. 20 frames are 0.33 s, just over its
  // life of 0.3 s.
  ink::Ref<Bullet> expires(Fire(b, {0, 8, 0}, {}, WeaponType::Rifle, 30, 0.3f));
  b.Frames(15);
  EXPECT_FALSE(stopped);
  EXPECT_TRUE(Recorder(beyond)->hits.empty());
  b.Frames(5);
  EXPECT_FALSE(expires) << "0.3 s of life";
}

TEST(Rockets, TheHitHurtsTheTargetThenTheBlastHurtsEveryTaggedOwnerAroundOnce) {
  Battle b;
  Target* hit = b.MakeHitArea({3, 1, 0}, "enemy");
  Target* near = b.MakeHitArea({3, 4.5f, 0}, "enemy");   // 3.5 above the hit point
  Target* far = b.MakeHitArea({9.5f, 1, 0}, "enemy");    // over 5 away
  Target* friendly = b.MakeHitArea({3, 3, 0}, "player");  // the rocket boom's tags leave the player out
  Bullet* rocket = Fire(b, {0, 1, 0}, {"enemy"}, WeaponType::Launcher, 30);
  ASSERT_NE(rocket, nullptr);
  // The gun asked for 30, and Setup brings a Launcher bullet down to 20. In 20 frames it still
  // covers over 6 units, enough to reach the target at x 3.
  EXPECT_FLOAT_EQ(rocket->speed, 20.0f) << "rockets are slower";
  ASSERT_TRUE(rocket->rocket);
  EXPECT_TRUE(rocket->rocket->Owner().ActiveSelf()) << "the rocket body shows";
  b.Frames(20);
  ASSERT_EQ(Recorder(hit)->hits.size(), 2u) << "the bullet, then the blast";
  EXPECT_EQ(Recorder(hit)->hits[0].WeaponType, WeaponType::Launcher);
  EXPECT_EQ(Recorder(hit)->hits[1].Damage, 40) << "the blast carries the bullet's damage";
  // The blast's hit carries no weapon type, which tells it apart from the direct hit before it.
  EXPECT_FALSE(Recorder(hit)->hits[1].WeaponType.has_value());
  EXPECT_EQ(Recorder(near)->hits.size(), 1u);
  // This target is 6.5 units from the first one, while the one 3.5 away is hurt.
  EXPECT_TRUE(Recorder(far)->hits.empty());
  EXPECT_TRUE(Recorder(friendly)->hits.empty());
}

}  // namespace
}  // namespace inkfront::test
