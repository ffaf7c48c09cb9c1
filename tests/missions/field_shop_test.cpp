// The field shop through the real Mission 11 scene: the balance and its displays, kill rewards by
// kind, buying at the stands and in the weapon window, the stands' areas and buttons, the window's
// pause on Easy only, and the bot shopping its way to the win.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/level.h"
#include "core/weapon_so.h"
#include "creatures/player.h"
#include "engine/object/game_object.h"
#include "engine/object/scene_loader.h"
#include "engine/time/clock.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/gameplay_manager.h"
#include "meta/user_manager.h"
#include "missions/mission_run.h"
#include "missions/shop/shop_scenario.h"
#include "missions/shop/shoper_product.h"
#include "missions/shop/shoper_trigger.h"
#include "missions/shop/shoper_view.h"
#include "weapons/gun.h"

namespace inkfront::test {
namespace {

// Tests the field shop by setting a balance, pressing product buttons and reading back health,
// ammunition, weapons and displays. The fixture plays two seconds of the mission with a bot that
// stands still, then takes the shop, its view and the player from their static instances. A
// purchase acts on the player known to the shop; walking into a stand's area sets it, and tests
// that skip the walk assign it by hand. The last two tests do without the fixture and play the
// mission through to the result table.
Bot::Tuning Still() {
  Bot::Tuning t;
  t.standStill = true;
  return t;
}

// GoogleTest builds a new fixture for each test, so every one starts from a newly loaded scene.
// The raw pointers refer to objects that belong to the scene in `run` and are valid no longer than
// it is.
class FieldShop : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(run.loaded);
    // Two seconds of play bring up the shop, its view and the player before they are fetched. A
    // failed assertion here keeps the test body from running with null pointers.
    run.Play(2);
    shop = ShopScenario::Instance;
    view = ShoperView::Instance;
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(UserManager::Instance, nullptr);
    player = UserManager::Instance->player.Get();
    ASSERT_NE(player, nullptr);
  }
  // The difficulty is static and outlives the fixture, so tests that change it would otherwise
  // pass it on to the next one.
  void TearDown() override { GameplayManager::SetCurrentDifficultyType(DifficultyType::Easy); }

  // Sets the balance, whatever it was.
  void SetBalance(int bp) { ASSERT_TRUE(shop->TryChangeMoney(bp - shop->Balance())); }
  // Without a weapon id the first product of the type is taken; with one, products that carry no
  // weapon are passed over. Returns null when nothing fits, which callers assert against.
  ShoperProduct* Product(ShoperType type, const std::string& weapon = "") {
    for (ShoperProduct* p : run.world.FindObjectsOfType<ShoperProduct>(true))
      if (p->shoperType == type && (weapon.empty() || (p->weapon && p->weapon->Id == weapon))) return p;
    return nullptr;
  }
  // Presses a product's button once it is on screen: a stand's button as the player reaches the
  // stand, a weapon card with the window open.
  void Click(ShoperProduct& p) {
    // A window that is already open is left alone, so two cards can be bought one after the other
    // in a single visit.
    if (p.shoperType == ShoperType::Weapon && !view->ShopOpen()) view->OpenShop();
    p.Owner().SetActive(true);
    run.Play(1);
    // Invokes the button's handler directly, so no pointer position or screen layout is involved.
    p.Owner().GetComponent<ink::Button>()->onClick();
  }
  ink::Vec3 StandAt(ShoperType type) {
    for (ShoperTrigger* t : run.world.FindObjectsOfType<ShoperTrigger>())
      if (t->thisShoperType == type) return t->GetTransform().Position();
    // Marks the test as failed but does not end it, so a position still has to be returned.
    ADD_FAILURE() << "no stand of that kind";
    return {};
  }
  // Nobody dies here: a living creature is merely named as the owner in the arguments, which is
  // enough for the shop to work out a reward.
  DamagerArgs DeathOf(const char* prefab) {
    DamagerArgs args;
    args.Owner = ink::SceneLoader::Instantiate(run.world, prefab, nullptr, ink::Vec3{30, 0, 0})->GetComponent<Creature>();
    return args;
  }

  MissionRun run{"Mission 11", 1, Still()};  // the test plays, not the bot
  ShopScenario* shop = nullptr;
  ShoperView* view = nullptr;
  Player* player = nullptr;
};

TEST_F(FieldShop, EveryBalanceDisplayShowsTheBalanceFromZeroAndAPaymentNeverTakesItBelowZero) {
  ASSERT_EQ(view->textBP.size(), 2u);
  for (const auto& text : view->textBP) EXPECT_EQ(text->text, "BP: 0");
  struct Case {
    int start, change;
    bool ok;
    int after;
  };
  // A change is carried out in full or not at all: 5 - 5 gives 0 and is allowed, while 5 - 6 would
  // give -1, so it is refused and the 5 stays.
  for (const Case c : {Case{5, -5, true, 0}, Case{5, -6, false, 5}, Case{0, 3, true, 3}, Case{0, -1, false, 0}}) {
    SetBalance(c.start);
    EXPECT_EQ(shop->TryChangeMoney(c.change), c.ok) << c.start << " " << c.change;
    EXPECT_EQ(shop->Balance(), c.after);
    for (const auto& text : view->textBP) EXPECT_EQ(text->text, "BP: " + std::to_string(c.after));
  }
}

TEST_F(FieldShop, EnemiesAndVehiclesEarnTwoOrThreePointsZombiesAndAlliesNothing) {
  struct Case {
    const char* prefab;
    bool earns;
  };
  for (const Case c : {Case{"Prefabs/Creatures/Enemy", true}, Case{"Prefabs/Creatures/Car", true},
                       Case{"Prefabs/Creatures/Zombie", false}, Case{"Prefabs/Creatures/Ally", false}}) {
    std::set<int> rewards;
    // Collects the distinct rewards of twelve deaths. The set must come out as exactly 2 and 3, so
    // a reward that never varies fails as surely as one outside the range.
    for (int i = 0; i < 12; ++i) {
      const int before = shop->Balance();
      shop->OnDead(DeathOf(c.prefab));
      rewards.insert(shop->Balance() - before);
    }
    if (c.earns) {
      EXPECT_EQ(rewards, (std::set<int>{2, 3})) << c.prefab;
    } else {
      EXPECT_EQ(rewards, (std::set<int>{0})) << c.prefab;
    }
  }
  // No frame has run since the deaths, so the state set by the last rewarded one, a car, still
  // stands after the zombies and allies.
  EXPECT_TRUE(shop->animator->IsInState("plus bp"));
}

TEST_F(FieldShop, HealthAndAmmunitionCostingTheWholeBalanceRefillAndLeaveZero) {
  ShoperProduct* health = Product(ShoperType::Health);
  ShoperProduct* ammo = Product(ShoperType::Ammo);
  ASSERT_TRUE(health && ammo);
  shop->player = player;
  player->Health.InflictDamage(150);
  // Exactly the price, the edge case in which the last point may still be spent.
  SetBalance(health->cost);
  Click(*health);
  EXPECT_EQ(shop->Balance(), 0);
  EXPECT_EQ(player->Health.CurrentValue(), player->Health.MaxValue()) << "800 more, capped at full";

  // The reference is kept across the purchase, so the check demands that this same magazine is
  // refilled in place.
  Magazine& magazine = *player->Gun->GetMagazine();
  magazine.CurrentAmmoTotal = 3;
  SetBalance(ammo->cost);
  Click(*ammo);
  EXPECT_EQ(shop->Balance(), 0);
  EXPECT_EQ(magazine.CurrentAmmoTotal, magazine.startAmmoTotal);
}

TEST_F(FieldShop, APurchaseTheBalanceCannotCoverChangesNothingButItsAnimation) {
  ShoperProduct* health = Product(ShoperType::Health);
  ASSERT_NE(health, nullptr);
  shop->player = player;
  player->Health.InflictDamage(150);
  const int hurt = player->Health.CurrentValue();
  // One point short of the price, the closest balance that must still be refused.
  SetBalance(health->cost - 1);
  Click(*health);
  EXPECT_EQ(shop->Balance(), health->cost - 1);
  // Compared with the value read after the injury, so even a partial refill would show.
  EXPECT_EQ(player->Health.CurrentValue(), hurt);
  EXPECT_TRUE(health->animatorBpNone->IsInState("none bp"));
  EXPECT_TRUE(run.Saw("not enough bp:fieldshop_health"));
}

TEST_F(FieldShop, AWeaponFillsTheEmptySecondSlotThenReplacesTheGunInHandFull) {
  ShoperProduct* smg = Product(ShoperType::Weapon, "smg_box");
  ShoperProduct* rifle = Product(ShoperType::Weapon, "rifle_tactical");
  ASSERT_TRUE(smg && rifle);
  shop->player = player;
  // Empties the second slot first, since a weapon goes there only while it is free; with the slot
  // taken, the gun in hand is replaced.
  player->gunSecond->ChangeSecondGun(nullptr);
  const std::string held = player->Gun->CurrentWeaponConfig->Id;
  // Covers both weapons exactly, so the zero after the second purchase shows that each price was
  // taken once.
  SetBalance(smg->cost + rifle->cost);
  Click(*smg);
  ASSERT_TRUE(player->gunSecond->SecondGun());
  EXPECT_EQ(player->gunSecond->SecondGun()->Id, "smg_box");
  // The SMG comes with four times its 32 rounds in reserve, 128 in all.
  EXPECT_EQ(player->gunSecond->GetMagazine()->CurrentAmmoTotal, 32 * 4);
  EXPECT_EQ(player->Gun->CurrentWeaponConfig->Id, held);

  // Nearly empties the gun in hand, so the 30 rounds found afterwards must come with the new
  // weapon and cannot be a count carried over.
  player->Gun->GetMagazine()->CurrentAmmo = 1;
  Click(*rifle);
  EXPECT_EQ(shop->Balance(), 0);
  EXPECT_EQ(player->Gun->CurrentWeaponConfig->Id, "rifle_tactical");
  const Magazine& m = *player->Gun->GetMagazine();
  EXPECT_EQ(m.CurrentAmmo, 30);
  EXPECT_EQ(m.startAmmo, 30);
  EXPECT_EQ(m.CurrentAmmoTotal, 150);
  EXPECT_EQ(m.startAmmoTotal, 150);
  // Compares addresses, not contents: were the object shared, changes to the carried weapon would
  // also alter the one on the shop's card.
  EXPECT_NE(player->Gun->CurrentWeaponConfig.get(), rifle->weapon.get()) << "the player carries a copy";
}

TEST_F(FieldShop, AStandsButtonShowsWhileThePlayerStandsInItsArea) {
  const struct {
    ShoperType type;
    // A pointer to member names the button of each case, so one loop can check all three against
    // the same view.
    ink::Ref<ink::GameObject> ShoperView::*button;
  } cases[] = {{ShoperType::Health, &ShoperView::buttonBuyHealth},
               {ShoperType::Ammo, &ShoperView::buttonBuyAmmo},
               {ShoperType::Weapon, &ShoperView::buttonOpenShop}};
  for (const auto& c : cases) {
    const ink::GameObject* button = (view->*c.button).Get();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->ActiveSelf());
    player->Teleport(StandAt(c.type));
    run.Play(3);
    EXPECT_TRUE(button->ActiveSelf()) << static_cast<int>(c.type);
    // This is the link that other tests replace by hand: entering the area tells the shop whom it
    // is serving.
    EXPECT_EQ(shop->player.Get(), player);
    player->Teleport(ink::Vec3{0, 0, 0});
    run.Play(3);
    EXPECT_FALSE(button->ActiveSelf()) << static_cast<int>(c.type);
  }
}

TEST_F(FieldShop, TheWindowHoldsThePlayerAndOnEasyOnlyTheBattle) {
  shop->player = player;
  for (const DifficultyType d : {DifficultyType::Easy, DifficultyType::Medium, DifficultyType::Hard}) {
    GameplayManager::SetCurrentDifficultyType(d);
    view->OpenShop();
    EXPECT_TRUE(view->ShopOpen());
    // The button that opens the window is hidden while the window is open and comes back on
    // closing.
    EXPECT_FALSE(view->buttonOpenShop->ActiveSelf());
    EXPECT_FALSE(player->IsMovable());
    // Read with no frame in between, so opening itself must stop time on Easy and leave it at 1 on
    // Medium and Hard.
    EXPECT_EQ(ink::Time::TimeScale(), d == DifficultyType::Easy ? 0.f : 1.f) << static_cast<int>(d);
    view->CloseShop();
    EXPECT_FALSE(view->ShopOpen());
    EXPECT_TRUE(view->buttonOpenShop->ActiveSelf());
    EXPECT_TRUE(player->IsMovable());
    EXPECT_EQ(ink::Time::TimeScale(), 1.f);
  }
}

TEST_F(FieldShop, APauseEndedWhileTheWindowIsOpenOnEasyLeavesTheBattleStopped) {
  GameplayManager::SetCurrentDifficultyType(DifficultyType::Easy);
  shop->player = player;
  view->OpenShop();
  Level::Instance->Pause();
  // Ending the pause must not start time again by itself, because the open window has its own
  // reason to hold it.
  Level::Instance->UnPause();
  EXPECT_EQ(ink::Time::TimeScale(), 0.f) << "the shop window still stops the battle";
  view->CloseShop();
  // Closing removes the last reason to stop, and time returns to the level's own scale.
  EXPECT_EQ(ink::Time::TimeScale(), Level::Instance->TimeScaleLevel);
}

TEST_F(FieldShop, AWindowLeftOpenWhenTheBattleEndsClosesAndFreesThePlayer) {
  // On Medium the open window does not stop time, so the battle can run on to its end behind it.
  GameplayManager::SetCurrentDifficultyType(DifficultyType::Medium);
  shop->player = player;
  view->OpenShop();
  ASSERT_TRUE(Level::Instance->ShowResultTable(GameResult::Lose, 3));
  // The window is never closed by the test; the end of the battle has to do it and let the player
  // move again.
  run.Play(1);
  EXPECT_FALSE(view->ShopOpen());
  EXPECT_TRUE(player->IsMovable());
}

TEST_F(FieldShop, WeaponCardsShowTheWeaponTheyCarry) {
  ShoperProduct* rifle = Product(ShoperType::Weapon, "rifle_assault");
  ASSERT_NE(rifle, nullptr);
  // Switched on by hand so that the health product's label, checked last, can be filled in without
  // a walk to the stand.
  view->buttonBuyHealth->SetActive(true);
  view->OpenShop();
  run.Play(1);
  // The card is found by the weapon's id but must show its display name.
  EXPECT_EQ(rifle->id->text, "Assault Rifle");
  EXPECT_EQ(rifle->_cost->text, std::to_string(rifle->cost) + " BP");
  EXPECT_EQ(rifle->damage->text, "Damage: 20");
  EXPECT_EQ(rifle->ammo->text, "Ammo: 30");
  EXPECT_EQ(rifle->totalAmmo->text, "Total ammo: 120");
  EXPECT_EQ(rifle->weaponView->sprite, "Sprites/weapons/rifle_assault");
  EXPECT_EQ(Product(ShoperType::Health)->id->text, "Health");
}

TEST(FieldShopBot, ShopsAndWinsMission11OnEasy) {
  MissionRun run("Mission 11", 1);
  ASSERT_TRUE(run.loaded);
  // Asserted, because the result read next means something only once the table is open.
  ASSERT_TRUE(run.PlayToTable(400)) << "the bot did not finish within 400 s";
  EXPECT_EQ(Level::Instance->currentGameResult, GameResult::Win);
  // Only requires that each step occurred; their order is not checked.
  for (const char* step : {"shop opened", "weapon bought", "shop closed", "field cleared"}) EXPECT_TRUE(run.SawStep(step)) << step;
  EXPECT_TRUE(run.Saw("briefing:fieldshop11_complete"));
}

// The counterpart to the bot's win: the same mission is lost when nobody acts, so the win above is
// not simply handed out.
TEST(FieldShopBot, StandingStillLosesMission11) {
  MissionRun run("Mission 11", 1, Still());
  ASSERT_TRUE(run.loaded);
  ASSERT_TRUE(run.PlayToTable(300));
  EXPECT_EQ(Level::Instance->currentGameResult, GameResult::Lose);
  EXPECT_TRUE(run.Saw("briefing:mission_failed"));
}

}  // namespace
}  // namespace inkfront::test
