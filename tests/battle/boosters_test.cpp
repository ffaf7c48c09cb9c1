// Boosters: the five effects on the real player, the 30-second recharge on game time with its
// timer and button, the panel, and the supporting helicopter flying in either way.
#include <gtest/gtest.h>

#include "battle/boosters/buster_game_controller.h"
#include "battle/boosters/helicoper_booster.h"
#include "battle/level_fixture.h"
#include "creatures/creature_fixture.h"
#include "creatures/helicopter.h"
#include "engine/object/scene_loader.h"
#include "engine/time/clock.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "weapons/gun.h"

namespace inkfront::test {
namespace {

using B = BusterGameController;

// The shipped battle-flow template around a real player.
class Boosters : public ::testing::Test {
 protected:
  // The flow is instantiated before the player, so its controller already exists when the player
  // is announced. Three frames later the controller must hold that very player, because the
  // boosters act on whatever controller->player refers to.
  void SetUp() override {
    dataDir_ = std::make_unique<TestDataDir>("inkfront-boosters-");
    ink::GameObject* flow = ink::SceneLoader::Instantiate(w.world, "Prefabs/Battle/Battle Flow");
    controller = flow->GetComponentInChildren<B>(true);
    ASSERT_NE(controller, nullptr);
    player = w.MakePlayer({3, 0, 0});
    w.Frames(3);  // the player is announced
    ASSERT_EQ(controller->player.Get(), player);
  }
  // The time scale is global and outlives a test. TearDown runs even when a failed ASSERT ends the
  // body early, so a test that froze time cannot freeze the next one.
  void TearDown() override { ink::Time::SetTimeScale(1); }
  // Runs frames at 60 to the second. Adding 0.5 rounds to the nearest frame where the cast alone
  // would cut down: 15.1 s gives 906 frames even if the float product falls a hair short. With a
  // time scale of 0 the frames still run, but no game time passes.
  void GameSeconds(float s) { w.Frames(static_cast<int>(s * 60 + 0.5f)); }
  ink::Button& ButtonOf(int i) { return *controller->boosterButton[static_cast<std::size_t>(i)]; }

  CreatureWorld w;
  std::unique_ptr<TestDataDir> dataDir_;
  // Both pointers refer to objects owned by the world in w and are valid only as long as it keeps
  // them.
  B* controller = nullptr;
  Player* player = nullptr;
};

TEST_F(Boosters, EachBoosterActsOnThePlayerAndShowsItsEffect) {
  Gun& gun = *player->Gun;
  // Half the health is taken away so that the health booster has something to restore further
  // down. The armour is left alone: the value read next serves as the base for both the current
  // and the maximum armour, which works because the player starts with full armour.
  player->Health.InflictDamage(player->Health.MaxValue() / 2);
  const int armor = player->Armor.CurrentValue();
  // Counted before the first booster, so the three uses below must add exactly three children to
  // the player.
  const std::size_t children = player->Owner().ChildCount();

  controller->UseBooster(B::InfiniteAmmo);
  EXPECT_TRUE(gun.LocalInfiniteAmmo);
  controller->UseBooster(B::Armor);
  EXPECT_EQ(player->Armor.CurrentValue(), armor + B::kArmorRaise);
  EXPECT_EQ(player->Armor.MaxValue(), armor + B::kArmorRaise);
  controller->UseBooster(B::Health);
  EXPECT_EQ(player->Health.CurrentValue(), player->Health.MaxValue());
  EXPECT_EQ(static_cast<std::size_t>(player->Owner().ChildCount()), children + 3) << "one effect each";

  // Rate of fire: the same gun fires three times as many shots in the same time.
  auto shotsIn = [&](float seconds) {
    // Both measurements start from the same full magazine, and the shots are counted as the drop
    // in CurrentAmmo. The half second after FireEnd lets the gun come to rest before the count is
    // read.
    gun.GetMagazine()->CurrentAmmo = gun.GetMagazine()->startAmmo;
    const int before = gun.GetMagazine()->CurrentAmmo;
    player->FireStart(1);
    GameSeconds(seconds);
    player->FireEnd();
    GameSeconds(0.5f);
    return before - gun.GetMagazine()->CurrentAmmo;
  };
  // Endless ammunition from the first step would falsify a count that rests on the magazine
  // running down.
  gun.LocalInfiniteAmmo = false;
  const int normal = shotsIn(0.5f);  // short enough that the magazine never runs dry
  controller->UseBooster(B::RateOfFire);
  const int boosted = shotsIn(0.5f);
  EXPECT_GT(normal, 0);
  // Shots fall on whole frames, so the factor of three is not exact: with 5 normal shots, 13 to 17
  // boosted ones pass.
  EXPECT_NEAR(boosted, 3 * normal, 2);
}

TEST_F(Boosters, UsedBoosterRechargesForThirtyGameSecondsWithItsTimerAndButton) {
  const int armor = player->Armor.CurrentValue();
  controller->UseBooster(B::Armor);
  EXPECT_TRUE(controller->Get(B::Armor).IsReload());
  EXPECT_FALSE(ButtonOf(B::Armor).interactable);
  GameSeconds(15);
  // Half of the 30 seconds gives a fill of 0.5, whichever way the timer runs. The tolerance of
  // 0.02 is 0.6 s of recharge.
  EXPECT_NEAR(controller->boosterViewTimers[B::Armor]->fillAmount, 0.5f, 0.02f);
  controller->UseBooster(B::Armor);  // recharging: nothing
  EXPECT_EQ(player->Armor.CurrentValue(), armor + B::kArmorRaise);

  // Frozen game time does not recharge it.
  ink::Time::SetTimeScale(0);
  // 1800 frames pass here at a time scale of 0. A recharge on real time would be over by now.
  GameSeconds(30);
  EXPECT_TRUE(controller->Get(B::Armor).IsReload());
  ink::Time::SetTimeScale(1);
  // Together with the 15 s before the freeze this makes 30.1 s, six frames beyond the recharge
  // time.
  GameSeconds(15.1f);
  EXPECT_FALSE(controller->Get(B::Armor).IsReload());
  EXPECT_TRUE(ButtonOf(B::Armor).interactable);
  controller->UseBooster(B::Armor);
  EXPECT_EQ(player->Armor.CurrentValue(), armor + 2 * B::kArmorRaise) << "4000 above the first use in all";
  EXPECT_FALSE(controller->Get(B::Health).IsReload()) << "the others were never used";
}

TEST_F(Boosters, PanelOpensAndClosesAndAUseClosesIt) {
  ASSERT_TRUE(controller->but1 && controller->but2);
  controller->OpenBustersPanel();
  EXPECT_FALSE(controller->but1->ActiveSelf());
  EXPECT_TRUE(controller->but2->ActiveSelf());
  EXPECT_TRUE(controller->busterOpened->Owner().ActiveInHierarchy());
  EXPECT_TRUE(controller->busterOpened->IsInState("busters"));
  // Invokes the handler that the template attached to the button, so a booster wired to the wrong
  // button fails here. The use must start the recharge and also close the panel, which plays the
  // reversed animation.
  ButtonOf(B::Health).onClick();  // the button's own wiring
  EXPECT_TRUE(controller->Get(B::Health).IsReload());
  EXPECT_TRUE(controller->but1->ActiveSelf());
  EXPECT_TRUE(controller->busterOpened->IsInState("busters reverse"));
}

TEST_F(Boosters, SupportHelicopterFliesInUnderSmokeEitherWayAndFightsEnemies) {
  // The direction is a static flag that outlives the fixture; running true first leaves it false
  // after the loop.
  for (bool reverse : {true, false}) {
    SCOPED_TRACE(reverse);
    B::IsReverse = reverse;  // a mission turns the battle round
    // Sets the booster's time to the full recharge, so the use in the second round is not refused
    // as still recharging.
    controller->boosters[B::Helicopter].CurrentTime = Constants::TIME_RELOAD_BOOSTER;
    controller->UseBooster(B::Helicopter);
    EXPECT_TRUE(controller->helic->IsInState(reverse ? "helic boost reverse" : "helic boost"));
    EXPECT_EQ(w.world.FindByName("smoke grenade") != nullptr, true);
    GameSeconds(controller->helicopterArrival + 0.05f);
    Helicopter* support = nullptr;
    // The world is searched because the controller hands out no pointer to the helicopter. One
    // that is already being destroyed is passed over, so a helicopter from the round before is not
    // taken for the new one.
    for (Helicopter* h : w.world.FindObjectsOfType<Helicopter>())
      if (h->Owner().Name() == "Support Helicopter" && !h->Owner().IsDestroying()) support = h;
    ASSERT_NE(support, nullptr);
    // A reference that turns false once its object is destroyed. The plain pointer could not be
    // asked after the helicopter has left.
    ink::Ref<ink::GameObject> alive = &support->Owner();
    EXPECT_EQ(support->tagsKill, std::vector<std::string>{"enemy"});
    const float x0 = support->GetTransform().Position().x;
    GameSeconds(1);
    const float moved = support->GetTransform().Position().x - x0;
    // In reverse the helicopter moves towards smaller x, otherwise towards larger x.
    EXPECT_EQ(moved < 0, reverse) << "it flies on the way it came";
    // Taking the distance moved off both sides leaves the starting x, so this checks that the
    // helicopter was within one unit of the player when it was found.
    EXPECT_NEAR(support->GetTransform().Position().x, player->GetTransform().Position().x + moved, 1.0f);
    // More than a second of its life has already passed, so a full life span from here ends safely
    // after its departure.
    GameSeconds(HelicoperBooster::kLifeSeconds);
    EXPECT_FALSE(alive) << "it leaves after 30 seconds";
  }
}

// With the player dead the use must be refused before the recharge starts; otherwise the booster
// would be spent on nobody.
TEST_F(Boosters, NoPlayerNoBooster) {
  player->Die(DamagerArgs{});
  controller->UseBooster(B::Health);
  EXPECT_FALSE(controller->Get(B::Health).IsReload());
}

}  // namespace
}  // namespace inkfront::test
