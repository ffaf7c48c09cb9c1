// The resurrection offer: a fatal hit freezes the battle behind a ten-second offer on the real
// clock; the rewarded advert accepts it, silence or an advert without reward declines it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "adverts/ads_manager.h"
#include "adverts/rewarded.h"
#include "adverts/scripted_advert_provider.h"
#include "battle/level_fixture.h"
#include "battle/resurrect_pop_up.h"
#include "core/item_repository.h"
#include "creatures/creature_fixture.h"
#include "creatures/enemy.h"
#include "engine/object/scene_loader.h"
#include "engine/time/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "weapons/gun.h"

namespace inkfront::test {
namespace {

class Resurrection : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDir_ = std::make_unique<TestDataDir>("inkfront-resurrect-");
    Level::LevelData.Type = TypeLevel::Destroyer;
    ink::GameObject* ads = w.world.CreateObject("Adverts");
    manager = ads->AddComponent<AdsManager>();
    auto provider = std::make_unique<ScriptedAdvertProvider>();
    adverts = provider.get();
    manager->SetProvider(std::move(provider));

    ink::GameObject* panel = w.world.CreateObject("Offer");
    offer = panel->AddComponent<ResurrectPopUP>();
    offer->textTime = w.world.CreateObject("Seconds", panel)->AddComponent<ink::Text>();
    ink::GameObject* watch = w.world.CreateObject("Watch", panel);
    watch->AddComponent<ink::Button>();
    reward = watch->AddComponent<Rewarded>();
    reward->RewardedAdReceived = {ink::MethodCall{panel, "Resurrect"}};
    panel->SetActive(false);
    w.Frames(1);  // the manager starts and asks for its first advert
    player = w.MakePlayer({0, 0, 0});
    player->Health.Setup(100);
    player->Armor.Setup(50);
    w.Frames(60);  // the advert loads
  }
  void TearDown() override { ink::Time::SetTimeScale(1); }

  Enemy* MakeEnemy(float x) {
    GeneralInfoWave info;
    info.CreaturePrefab.path = "Prefabs/Creatures/Enemy";
    info.Settings.weapons = std::make_shared<const std::vector<std::shared_ptr<WeaponSO>>>(
        std::vector<std::shared_ptr<WeaponSO>>{ItemRepository::Instance()->Find<WeaponSO>("smg_box")});
    info.Settings.HealthEasy = 100;
    ink::GameObject* o = ink::SceneLoader::Instantiate(w.world, info.CreaturePrefab.path, nullptr, ink::Vec3{x, 0, 0});
    auto* e = o->GetComponent<Enemy>();
    e->Configuration.Setup(info);
    e->SetMovable(true);
    e->Init();
    return e;
  }
  void FatalHit(int damage = 500) {
    DamagerArgs hit;
    hit.Damage = damage;
    player->ApplyDamage(hit);
  }
  void RealSeconds(float s) { w.Frames(static_cast<int>(s * 60 + 0.5f)); }
  // An advert of `seconds`, pressed as soon as the offer opens, closed without its reward.
  void AdvertClosesUnrewarded(float seconds) {
    adverts->script.advertSeconds = seconds;
    adverts->script.closeEarly = true;
    FatalHit();
    ASSERT_TRUE(offer->Shown());
    reward->ShowReward();
    RealSeconds(seconds - 0.1f);
    EXPECT_TRUE(offer->Shown()) << "suspended while the advert plays";
    EXPECT_NE(player->CurrentState(), StateCreature::Dead);
    RealSeconds(0.15f);
    EXPECT_FALSE(offer->Shown());
    EXPECT_EQ(player->CurrentState(), StateCreature::Dead);
  }

  CreatureWorld w;
  std::unique_ptr<TestDataDir> dataDir_;
  AdsManager* manager = nullptr;
  ScriptedAdvertProvider* adverts = nullptr;
  ResurrectPopUP* offer = nullptr;
  Rewarded* reward = nullptr;
  Player* player = nullptr;
};

TEST_F(Resurrection, TenRealSecondsWithoutAnswerLetTheFatalHitKillAndTheDefeatTableFollows) {
  FatalHit();
  ASSERT_TRUE(offer->Shown());
  EXPECT_EQ(ResurrectPopUP::instance, offer);
  EXPECT_EQ(ink::Time::TimeScale(), 0);
  EXPECT_NE(player->CurrentState(), StateCreature::Dead);
  RealSeconds(9.9f);
  EXPECT_TRUE(offer->Shown());
  EXPECT_EQ(offer->textTime->text, "1");
  RealSeconds(0.2f);
  EXPECT_FALSE(offer->Shown());
  EXPECT_EQ(player->CurrentState(), StateCreature::Dead);
  EXPECT_EQ(ink::Time::TimeScale(), w.level->TimeScaleLevel);
  EXPECT_EQ(w.level->currentGameResult, GameResult::Lose);
  RealSeconds(Level::kResultDelay + 0.1f);
  EXPECT_TRUE(w.level->TableShown());
}

TEST_F(Resurrection, AdvertRewardRefillsFromTheFatalHitAndKillsOnlyNearbyMovableEnemies) {
  Enemy* near = MakeEnemy(3);
  Enemy* nearStill = MakeEnemy(-3);
  Enemy* far = MakeEnemy(9);
  w.Frames(3);  // their moves note who is close
  nearStill->SetMovable(false);
  ASSERT_TRUE(near->IsClose && nearStill->IsClose && !far->IsClose);
  const MagazinePtr magazine = player->Gun->GetMagazine();
  magazine->CurrentAmmoTotal = 0;  // the reserve tops up to at most its full size

  // The hit leaves health at -20 of 100 and armour above zero.
  player->Health.Setup(100);
  player->Armor.Setup(50);
  player->Armor.InflictDamage(30);
  player->Health.InflictDamage(120);
  DamagerArgs hit;
  hit.Owner = player;
  w.level->ShowPopUpRewardedDead(hit);
  ASSERT_TRUE(offer->Shown());
  reward->ShowReward();  // the offer's advert button
  EXPECT_FALSE(offer->isTime) << "the countdown waits for the advert";
  RealSeconds(adverts->script.advertSeconds + 0.1f);

  EXPECT_FALSE(offer->Shown());
  EXPECT_EQ(player->Health.CurrentValue(), 80);
  EXPECT_EQ(player->Armor.CurrentValue(), 50);
  EXPECT_EQ(magazine->CurrentAmmoTotal, std::min(magazine->startAmmoTotal, ResurrectPopUP::kAmmoTopUp));
  EXPECT_GT(magazine->CurrentAmmoTotal, 0);
  EXPECT_EQ(near->CurrentState(), StateCreature::Dead);
  EXPECT_NE(nearStill->CurrentState(), StateCreature::Dead);
  EXPECT_NE(far->CurrentState(), StateCreature::Dead);
  EXPECT_EQ(ink::Time::TimeScale(), w.level->TimeScaleLevel);
  EXPECT_NE(player->CurrentState(), StateCreature::Dead);
}

TEST_F(Resurrection, HitFarBeyondTheMaximumStillBringsThePlayerBackAlive) {
  player->Health.InflictDamage(player->Health.CurrentValue() + player->Health.MaxValue() + 50);
  DamagerArgs hit;
  hit.Owner = player;
  w.level->ShowPopUpRewardedDead(hit);
  offer->Resurrect();
  EXPECT_EQ(player->Health.CurrentValue(), 1);
}

// An advert of `seconds` that is closed without its reward, pressed as soon as the offer opens.
TEST_F(Resurrection, TwelveSecondAdvertClosingWithoutRewardDeclinesAtOnce) { AdvertClosesUnrewarded(12); }

// Longer than a minute too: the countdown counts whole seconds, not the seconds of the minute.
TEST_F(Resurrection, SixtyFiveSecondAdvertClosingWithoutRewardDeclinesAtOnce) { AdvertClosesUnrewarded(65); }

TEST_F(Resurrection, FatalHitAfterAResurrectionOpensAFreshCountdown) {
  FatalHit();
  RealSeconds(4);
  offer->Resurrect();
  ASSERT_FALSE(offer->Shown());
  RealSeconds(2);
  FatalHit();
  ASSERT_TRUE(offer->Shown());
  RealSeconds(0.5f);
  EXPECT_EQ(offer->time, ResurrectPopUP::kSeconds);
  FatalHit();  // another hit while the offer is up is the same death
  RealSeconds(1);
  EXPECT_EQ(offer->time, ResurrectPopUP::kSeconds - 1);
}

TEST_F(Resurrection, EndedBattleOffersNothing) {
  w.level->ShowResultTable(GameResult::Win, 3);
  FatalHit();
  EXPECT_FALSE(offer->Shown());
  EXPECT_EQ(player->CurrentState(), StateCreature::Dead);
}

}  // namespace
}  // namespace inkfront::test
