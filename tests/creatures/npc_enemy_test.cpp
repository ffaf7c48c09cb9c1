/*
 * Runs enemies and zombies against a real player and checks what they decide for themselves: which
 * way to walk, when to fire or bite, when to regenerate and what to wear. Battle builds the world
 * and player, and its Make configures an attacker through the same wave settings that
 * Configuration.Setup takes, then initialises it. The tests let frames pass and compare positions,
 * states and counters, so many expected results follow from the number of frames multiplied by
 * 1/60 s.
 */
#include <gtest/gtest.h>

#include "battle/register_spawn.h"
#include "core/item_repository.h"
#include "creatures/creature_fixture.h"
#include "creatures/enemy.h"
#include "creatures/enemy_sight.h"
#include "creatures/zombie.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"
#include "meta/gameplay_manager.h"
#include "weapons/gun.h"

namespace inkfront {
namespace {

using test::CreatureWorld;

struct Battle {
  // The members are initialised before this body runs, so the world and the player already exist
  // here. Easy has to be chosen before Make is called, because Make fills in only the Easy
  // settings.
  Battle() {
    RegisterSpawnComponents();
    GameplayManager::SetCurrentDifficultyType(DifficultyType::Easy);
  }
  CreatureWorld w;
  Player* player = w.MakePlayer({0, 0, 0});

  template <class Kind>
  Kind* Make(const std::string& path, ink::Vec3 at, int armor = 0, int health = 100, float reaction = 0.2f) {
    GeneralInfoWave info;
    info.CreaturePrefab.path = path;
    info.Settings.weapons = std::make_shared<const std::vector<std::shared_ptr<WeaponSO>>>(
        std::vector<std::shared_ptr<WeaponSO>>{ItemRepository::Instance()->Find<WeaponSO>("smg_box")});
    info.Settings.ArmorEasy = armor;
    info.Settings.HealthEasy = health;
    info.Settings.SpeedEasy = 2;
    info.Settings.ReactionEasy = reaction;
    info.Settings.damageOther = 10;
    ink::GameObject* o = ink::SceneLoader::Instantiate(w.world, path, nullptr, at);
    auto* kind = o->GetComponent<Kind>();
    // The configuration is filled before Init, so that the creature starts with these weapons and
    // counters.
    kind->Configuration.Setup(info);
    kind->SetMovable(true);
    kind->Init();
    return kind;
  }
  float X(const Creature* c) const { return c->GetTransform().Position().x; }
};

TEST(NpcEnemy, KeepsShootingDistanceFromThePlayer) {
  struct Case {
    const char* name;
    float offset;   // enemy x − player x
    bool playerDead;
    int expected;   // sign of the enemy's movement
  };
  // Positive movement is to the right, so an enemy at 0.4 that steps back gives 1, while one at 3
  // that walks towards the player gives -1.
  const Case cases[] = {
      {"1.5 units: stands", 1.5f, false, 0},
      {"0.4 units: steps back", 0.4f, false, 1},
      {"3 units: walks towards", 3.0f, false, -1},
      {"3 units left of the player: walks towards", -3.0f, false, 1},
      {"player dead: walks away", 1.5f, true, 1},
  };
  for (const auto& c : cases) {
    Battle b;
    auto* enemy = b.Make<Enemy>("Prefabs/Creatures/Enemy", {c.offset, 0, 0});
    if (c.playerDead) b.player->Die(DamagerArgs{});
    b.w.Frames(2);  // the first frame only finds the player
    const float before = b.X(enemy);
    b.w.Frames(6);
    const float moved = b.X(enemy) - before;
    // Turns the distance into a sign: 1, -1, or 0 when the enemy moved less than 0.0001 units
    // either way.
    EXPECT_EQ((moved > 1e-4f) - (moved < -1e-4f), c.expected) << c.name;
  }
}

TEST(NpcEnemy, IsCloseWithinFiveUnits) {
  for (float offset : {4.9f, 5.1f}) {
    Battle b;
    auto* enemy = b.Make<Enemy>("Prefabs/Creatures/Enemy", {offset, 0, 0});
    // Held in place, or it would walk and change the distance under test.
    enemy->SetMovable(false);
    b.w.Frames(3);
    EXPECT_EQ(enemy->IsClose, offset < 5) << offset;
  }
}

TEST(NpcEnemy, RegeneratesOnlyBelowNinetyInStepsOfTwoWithOneRoutine) {
  Battle b;
  auto* calm = b.Make<Enemy>("Prefabs/Creatures/Enemy", {30, 0, 0});
  auto* hurt = b.Make<Enemy>("Prefabs/Creatures/Enemy", {-30, 0, 0});
  for (Enemy* e : {calm, hurt}) {
    e->Configuration.Regeneration = true;
    // Both stand still 30 units from the player, so nothing but the test changes their health.
    e->SetMovable(false);
  }
  // 95 is above the threshold of 90 and must stay; the other enemy drops to 89 and must heal.
  calm->Health.InflictDamage(5);
  hurt->Health.InflictDamage(11);
  b.w.world.Tick(0.01f);
  EXPECT_EQ(calm->Health.CurrentValue(), 95);
  EXPECT_EQ(hurt->Health.CurrentValue(), 91) << "the first step heals at once";
  EXPECT_TRUE(hurt->isRegened);
  b.w.world.Tick(0.05f);
  EXPECT_EQ(hurt->Health.CurrentValue(), 93);
  hurt->Health.InflictDamage(10);  // 83: a hit while healing starts no second routine
  b.w.world.Tick(0.05f);
  // One step from 83 gives 85; a second routine running alongside would have made it 87.
  EXPECT_EQ(hurt->Health.CurrentValue(), 85);
  // Eight more steps are enough from 85, the last one capped at 100; the remaining ticks show that
  // healing ends.
  for (int n = 0; n < 20; ++n) b.w.world.Tick(0.05f);
  EXPECT_EQ(hurt->Health.CurrentValue(), 100);
  EXPECT_FALSE(hurt->isRegened);
  EXPECT_EQ(calm->Health.CurrentValue(), 95);
}

TEST(NpcEnemy, BareHeadedEnemiesMayWearAMaskHelmetedOnesNever) {
  auto headwear = [](const Enemy* e) {
    const ink::Skeleton& s = e->SkeletonAnimation->GetSkeleton();
    // Masks and helmets share this one slot, so its attachment name tells which of them is worn.
    return s.AttachmentName(s.Data().FindSlot("helmets"));
  };
  int masked = 0;
  const int runs = 60;
  for (int n = 0; n < runs; ++n) {
    Battle b;
    auto* bare = b.Make<Enemy>("Prefabs/Creatures/Enemy", {10, 0, 0});
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    if (headwear(bare).rfind("mask_", 0) == 0) ++masked;
    // A helmeted enemy keeps its helmet: no mask replaces it.
    GeneralInfoWave info;
    // This enemy bypasses Make, which sets no helmet, and borrows the other enemy's weapon list.
    info.Settings.weapons = bare->Configuration.Weapons;
    info.Settings.helmet = ItemRepository::Instance()->Find<ClothSO>("helmet_steel");
    ink::GameObject* o =
        ink::SceneLoader::Instantiate(b.w.world, "Prefabs/Creatures/Enemy", nullptr, ink::Vec3{20, 0, 0});
    auto* helmeted = o->GetComponent<Enemy>();
    helmeted->Configuration.Setup(info);
    helmeted->Init();
    EXPECT_EQ(headwear(helmeted), "helmet_steel");
  }
  // 34 in 100: about 20 of 60.
  EXPECT_GT(masked, 6);
  // With independent draws the spread is about 3.7 around 20, so both limits lie roughly four
  // spreads away and chance failures are rare.
  EXPECT_LT(masked, 36);
}

TEST(NpcEnemy, FiresAfterTheReactionTimeAtThePlayerInSightAndStopsWhenItLeaves) {
  Battle b;
  auto* enemy = b.Make<Enemy>("Prefabs/Creatures/Enemy", {-1.5f, 0, 0}, 0, 100, 0.3f);
  b.w.Frames(6);
  EXPECT_FALSE(enemy->Gun->IsFire()) << "0.1 s is less than the reaction time";
  // 36 frames in all, 0.6 s, twice the reaction time of 0.3 s.
  b.w.Frames(30);
  EXPECT_TRUE(enemy->Gun->IsFire());
  EXPECT_EQ(enemy->DirectionWeapon, 1) << "towards the player on its right";
  b.player->GetTransform().SetPosition({60, 0, 0});
  b.w.Frames(3);
  EXPECT_FALSE(enemy->Gun->IsFire());
  // The reaction timer starts over, so a player who comes back is not shot at immediately.
  EXPECT_FLOAT_EQ(enemy->currentTime, 0);
}

TEST(NpcEnemy, ASightAreaMovedToAnotherEnemyReportsWhatItSeesToThatEnemy) {
  Battle b;
  auto* seer = b.Make<Enemy>("Prefabs/Creatures/Enemy", {-1.5f, 0, 0}, 0, 100, 0.1f);
  // Too far away to see the player itself, so any later shot must come from the area it is given.
  auto* blind = b.Make<Enemy>("Prefabs/Creatures/Enemy", {-60, 0, 0}, 0, 100, 0.1f);
  b.w.Frames(20);
  ASSERT_TRUE(seer->Gun->IsFire());
  ASSERT_FALSE(blind->Gun->IsFire());
  ink::GameObject* sight = nullptr;
  for (int n = 0; n < seer->Owner().ChildCount(); ++n)
    if (seer->Owner().GetChild(n)->GetComponent<SightArea>()) sight = seer->Owner().GetChild(n);
  ASSERT_NE(sight, nullptr);
  // The area keeps its place in the world, so it goes on seeing the player, but must now report to
  // its new parent instead of the enemy it began with.
  sight->SetParent(&blind->Owner());  // stays where it is, beside the player
  b.w.Frames(20);
  EXPECT_TRUE(blind->Gun->IsFire());
}

TEST(NpcZombie, BrokenArmourFromTheStartAndOneBitePerReactionTime) {
  Battle b;
  auto* zombie = b.Make<Zombie>("Prefabs/Creatures/Zombie", {-1, 0, 0}, 50, 100, 0.5f);
  // The configured 50 arrives negated. Armour below zero counts as broken, so hits cost the zombie
  // full health from the start.
  EXPECT_EQ(zombie->Armor.CurrentValue(), -50);
  std::vector<DamagerArgs> bites;
  auto sub = Creature::EventApplyDamage.Subscribe([&](const DamagerArgs& a) { bites.push_back(a); });
  // 97 frames are about 1.62 s. With 0.5 s before each bite, including the first, that makes
  // three; a fourth would need 2 s.
  b.w.Frames(97);  // about 1.6 s within reach
  sub.Disconnect();
  ASSERT_EQ(bites.size(), 3u);
  // The damage is the damageOther of 10 set in Make, and the direction is 1 because the player
  // stands to the zombie's right.
  EXPECT_EQ(bites[0].Damage, 10);
  EXPECT_EQ(bites[0].Direction, 1);
  EXPECT_EQ(bites[0].BoneName, "body");
  EXPECT_EQ(zombie->CurrentState(), StateCreature::Zombie_attack);
}

TEST(NpcZombie, WalksAtThePlayerAndAwayOnceItIsDead) {
  for (bool dead : {false, true}) {
    Battle b;
    auto* zombie = b.Make<Zombie>("Prefabs/Creatures/Zombie", {-6, 0, 0});
    if (dead) b.player->Die(DamagerArgs{});
    b.w.Frames(2);
    const float before = b.X(zombie);
    b.w.Frames(6);
    // The zombie starts left of the player, so a growing x means it approaches; with the player
    // dead, x must not grow.
    EXPECT_EQ(b.X(zombie) > before, !dead) << (dead ? "dead player" : "living player");
    EXPECT_EQ(zombie->CurrentState(), StateCreature::Zombie_walk);
  }
}

}  // namespace
}  // namespace inkfront
