// The bot plays the bot arena headless through injected input only: with a fixed seed it wins
// (every enemy dead, the player standing) within a budget of game time, and it fires towards the
// side its nearest enemy is on.
#include <gtest/gtest.h>

#include "app/bot/battle_report.h"
#include "app/bot/bot.h"
#include "app/registration.h"
#include "creatures/player.h"
#include "engine/app/presentation.h"
#include "engine/base/random.h"
#include "engine/object/assets.h"
#include "engine/object/game_object.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "meta/game_data.h"
#include "meta/gameplay_manager.h"
#include "weapons/battle_layers.h"
#include "core/grenade_so.h"
#include "core/med_so.h"
#include "core/user_so.h"
#include "weapons/gun.h"

namespace inkfront {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Arena {
  explicit Arena(std::uint64_t seed) {
    ink::Assets::SetRoot({});
    RegisterAllComponents();
    LoadGameData();
    RestockProfile();
    ink::Random::Seed(seed);
    ink::Presentation::Install(world);
    SetupBattleLayers(world);
    world.SetSceneLoader(ink::SceneLoader::LoadSceneLogged);
    loaded = world.LoadSceneNow("BotArena");
    deaths = Creature::EventDie.Subscribe([this](const DamagerArgs& a) {
      if (a.Owner) ++killed[a.Owner->Owner().Tag()];
    });
  }
  ~Arena() { deaths.Disconnect(); }
  // The run's profile record outlives a battle: each arena starts with the grenades and
  // med-kits the first one had, so every battle is the same battle.
  static void RestockProfile() {
    UserSO& user = GameplayManager::User();
    static const std::int32_t grenades = user.GrenadeSO ? user.GrenadeSO->Amount : 0;
    static const std::int32_t meds = user.MedSo ? user.MedSo->Amount : 0;
    if (user.GrenadeSO) user.GrenadeSO->Amount = grenades;
    if (user.MedSo) user.MedSo->Amount = meds;
  }
  int Alive(const std::string& tag) {
    auto t = TallyBattle(world);
    return t.alive.count(tag) ? t.alive.at(tag) : 0;
  }
  void Play(int frames) {
    for (int i = 0; i < frames; ++i) {
      bot.Step(world);
      world.Tick(kFrame);
    }
  }

  ink::World world;
  bool loaded = false;
  Bot bot;
  std::map<std::string, int> killed;
  ink::Connection deaths;
};

TEST(BotArena, BotWinsWithinTheBudgetForEachSeed) {
  constexpr int kEnemies = 3;
  constexpr int kBudgetFrames = 45 * 60;  // 45 s of game time
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    Arena arena(seed);
    ASSERT_TRUE(arena.loaded);
    arena.world.Tick(kFrame);
    ASSERT_EQ(arena.Alive("enemy"), kEnemies);
    int frames = 0;
    while (frames < kBudgetFrames && arena.killed["enemy"] < kEnemies) {
      arena.Play(30);
      frames += 30;
    }
    EXPECT_EQ(arena.killed["enemy"], kEnemies) << arena.bot.Summary();
    EXPECT_EQ(arena.killed["player"], 0);
    EXPECT_EQ(arena.Alive("player"), 1);
    EXPECT_GT(arena.bot.Done().shots, 0);
    EXPECT_GT(arena.bot.Done().grenades, 0);
    arena.bot.ReleaseAll();
  }
}

TEST(BotArena, SameSeedSameBattle) {
  auto run = [](std::uint64_t seed) {
    Arena arena(seed);
    arena.Play(600);
    Player* p = arena.world.FindObjectOfType<Player>();
    const float x = p ? p->GetTransform().Position().x : 0;
    const Bot::Record r = arena.bot.Done();
    arena.bot.ReleaseAll();
    return std::tuple{x, r.shots, r.grenades, r.reloads, p ? p->Health.CurrentValue() : 0};
  };
  EXPECT_EQ(run(5), run(5));
}

TEST(BotArena, FiresTowardsTheNearestEnemysSide) {
  for (int side : {-1, 1}) {
    SCOPED_TRACE(side);
    Arena arena(1);
    Player* p = arena.world.FindObjectOfType<Player>();
    arena.world.Tick(kFrame);
    p = arena.world.FindObjectOfType<Player>();
    ASSERT_NE(p, nullptr);
    // Every enemy moved to one side of the player, within shot.
    const float px = p->GetTransform().Position().x;
    float offset = 8;
    for (Creature* c : arena.world.FindObjectsOfType<Creature>())
      if (c->Owner().Tag() == "enemy") {
        c->GetTransform().SetPosition({px + static_cast<float>(side) * offset, 0, 0});
        offset += 1.5f;
      }
    bool fired = false;
    for (int i = 0; i < 60 && !fired; ++i) {
      arena.Play(1);
      fired = p->Gun->IsFire();
    }
    EXPECT_TRUE(fired);
    EXPECT_EQ(p->DirectionWeapon, side);
    arena.bot.ReleaseAll();
  }
}

}  // namespace
}  // namespace inkfront
