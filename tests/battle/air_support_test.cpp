// Air support: crate kinds and landing places, crates falling, landing and being taken, the
// bombardment's warning and salvo, and helicopter raids, through the shipped templates.
#include <gtest/gtest.h>

#include <vector>

#include "battle/air/air_drop.h"
#include "battle/air/air_srop_spawner.h"
#include "battle/air/bobmardment.h"
#include "battle/air/helicopter_spawner.h"
#include "battle/level_fixture.h"
#include "creatures/creature_fixture.h"
#include "creatures/helicopter.h"
#include "engine/object/layers.h"
#include "engine/object/scene_loader.h"
#include "engine/physics/box_collider2d.h"
#include "engine/ui/text.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "weapons/explosive.h"
#include "weapons/gun.h"

namespace inkfront::test {
namespace {

// Checks two pure rules of the crate drops, then runs the shipped air-support templates for
// measured times and looks at what exists at each moment. The fixture supplies the field's borders
// and a static floor, and Seconds turns a duration into frames. The template tests work as
// timelines: both ends of a random wait get the same value, the world runs to just before or just
// after an event, and the objects present are counted. Settings are written straight into the
// component before the frames that use them.
TEST(AirDropRules, KindIsTheFirstDrawBelowItsChanceElseArmour) {
  struct Case {
    std::vector<std::int32_t> chances;
    std::vector<int> draws;
    AirType expected;
  };
  // Each draw is held against the chance at the same index and must be strictly below it: against
  // chances of 50, a draw of 50 fails and a following 49 gives the second kind, Ammo. So 0 can
  // never win and 100 beats a draw of 99. Draws may be fewer than chances if an earlier one
  // decides. The third kind and the fallback are both Armor.
  const std::vector<Case> cases = {
      {{0, 0, 0}, {0, 0, 0}, AirType::Armor},     {{0, 0, 0}, {99, 50, 0}, AirType::Armor},
      {{100, 0, 0}, {99}, AirType::Health},       {{100, 100, 100}, {0}, AirType::Health},
      {{50, 50, 50}, {50, 49}, AirType::Ammo},    {{50, 50, 50}, {50, 50, 49}, AirType::Armor},
      {{50, 50, 50}, {50, 50, 50}, AirType::Armor},
  };
  for (const Case& c : cases) EXPECT_EQ(AirSropSpawner::ChooseKind(c.chances, c.draws), c.expected);
}

// A place on or past a border moves to one unit inside it: with borders -16 and 20, both 20 and 25
// become 19, and -16 becomes -15. A place between them, such as 3, is kept.
TEST(AirDropRules, LandingPlaceStaysOneUnitInsideTheBorders) {
  for (auto [x, expected] : std::vector<std::pair<float, float>>{{25, 19}, {20, 19}, {-25, -15}, {-16, -15}, {3, 3}})
    EXPECT_FLOAT_EQ(AirSropSpawner::KeepInside(x, -16, 20), expected) << x;
}

class AirSupport : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDir_ = std::make_unique<TestDataDir>("inkfront-air-");
    w.movement->leftBorder = -16;
    w.movement->rightBorder = 20;
    floor = w.world.CreateObject("Floor");
    floor->SetTag("floor");
    // An unknown layer name falls back to layer 0.
    floor->SetLayer(ink::Layers::Index("Floor").value_or(0));
    // The box is one unit high, so a centre at -0.5 puts its top at y 0, the height at which the
    // tests place the player.
    floor->GetTransform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<ink::Rigidbody2D>()->SetBodyType(ink::BodyType::Static);
    floor->AddComponent<ink::BoxCollider2D>()->SetSize({200, 1});
  }
  // Adding a half before the cast rounds to the nearest frame, so a product that lands just under
  // a whole number does not lose one; 0.1 s is 6 frames.
  void Seconds(float s) { w.Frames(static_cast<int>(s * 60 + 0.5f)); }
  template <class T>
  T* Place(const std::string& path) {
    return ink::SceneLoader::Instantiate(w.world, path)->GetComponentInChildren<T>(true);
  }

  CreatureWorld w;
  std::unique_ptr<TestDataDir> dataDir_;
  ink::GameObject* floor = nullptr;
};

TEST_F(AirSupport, CrateFallsLandsOnTheFloorAndTheWalkingPlayerTakesIt) {
  Player* player = w.MakePlayer({-4, 0, 0});
  w.Frames(3);
  auto* spawner = Place<AirSropSpawner>("Prefabs/Battle/air drops");
  ASSERT_NE(spawner, nullptr);
  // Equal ends make the random wait exactly half a second.
  spawner->randomLeftTime = spawner->randomRightTime = 0.5f;
  spawner->probabilitiesCount = {0, 100, 0};  // ammunition
  spawner->forCenter = true;
  spawner->IsCenterOffset = false;
  std::vector<AirType> dropped, taken;
  auto d = AirSropSpawner::EventDropped.Subscribe([&](AirType k) { dropped.push_back(k); });
  auto t = AirDrop::EventTaken.Subscribe([&](AirType k) { taken.push_back(k); });
  player->GetTransform().SetPosition({-3, 0, 0});  // out of the way while it falls
  spawner->forCenter = false;
  // Both ends of the landing range are the floor object, which leaves x 0 as the only place to
  // land.
  spawner->pointLeft = spawner->pointRight = floor;  // x 0
  Seconds(0.1f);
  spawner->isStoped = true;  // the drop already waiting still comes, then no more
  Seconds(1.5f);
  ASSERT_EQ(dropped, std::vector<AirType>{AirType::Ammo});
  AirDrop* crate = w.world.FindObjectOfType<AirDrop>();
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->spriteRenderer->sprite, "Sprites/props/crate_ammo");
  Seconds(4);
  ASSERT_TRUE(crate->Landed());
  // As a trigger, the landed crate can be overlapped by the walking player instead of blocking the
  // way.
  EXPECT_TRUE(crate->box->IsTrigger());
  EXPECT_NEAR(crate->GetTransform().Position().x, 0, 0.01f);

  const MagazinePtr magazine = player->Gun->GetMagazine();
  // Emptied so that the refill shows in full.
  magazine->CurrentAmmoTotal = 0;
  // Gives the walk at most 300 frames, five seconds, so a crate that is never taken fails the test
  // instead of hanging it.
  for (int i = 0; i < 300 && taken.empty(); ++i) {
    player->MoveDirection(1, 0);
    w.Frames(1);
  }
  EXPECT_EQ(taken, std::vector<AirType>{AirType::Ammo});
  // The refill is 100 rounds but no more than the gun's starting total: a total of 60 would give
  // 60, one of 240 would give 100.
  EXPECT_EQ(magazine->CurrentAmmoTotal, std::min(100, magazine->startAmmoTotal));
  w.Frames(1);
  EXPECT_EQ(w.world.FindObjectOfType<AirDrop>(), nullptr);
  // The events are static while the handlers refer to local vectors, so they must be disconnected
  // before those go out of scope.
  d.Disconnect();
  t.Disconnect();
}

TEST_F(AirSupport, CrateShiftedAheadOfThePlayerAfterTheBorderCorrectionMayLeaveTheField) {
  Player* player = w.MakePlayer({19.5f, 0, 0});
  w.Frames(3);
  auto* spawner = Place<AirSropSpawner>("Prefabs/Battle/air drops");
  spawner->randomLeftTime = spawner->randomRightTime = 0.2f;
  spawner->forCenter = true;
  spawner->IsCenterOffset = true;
  player->Configuration.Direction = 1;
  Seconds(1.3f);
  spawner->isStoped = true;
  AirDrop* crate = w.world.FindObjectOfType<AirDrop>();
  ASSERT_NE(crate, nullptr);
  // 19.5 lies short of the border at 20 and is not corrected; the offset of 5 then gives 24.5,
  // outside the field.
  EXPECT_NEAR(crate->GetTransform().Position().x, 19.5f + spawner->offset, 0.01f) << "inside the border, then 5 ahead";
  EXPECT_GT(crate->GetTransform().Position().x, w.movement->rightBorder);
  Seconds(AirSropSpawner::kLifeSeconds + 2.5f);  // the drop that was already waiting comes and goes too
  EXPECT_EQ(w.world.FindObjectOfType<AirDrop>(), nullptr) << "untouched crates go after 20 s";
}

TEST_F(AirSupport, BombardmentWarnsForTwoSecondsThenDropsItsSalvoTenthsApart) {
  struct Case {
    float pause;  // below the warning's two seconds: no wait before it
    int count;
  };
  for (const Case& c : {Case{5, 4}, Case{1, 3}, Case{5, 0}}) {
    SCOPED_TRACE(testing::Message() << c.pause << " s, " << c.count << " explosives");
    // Explosives left from the case before would be counted in this one.
    for (Explosive* e : w.world.FindObjectsOfType<Explosive>()) ink::Destroy(&e->Owner());
    // A fresh strike with these settings; its timer starts with its first frame.
    auto* strike = Place<Bobmardment>("Prefabs/Battle/bombardment");
    ASSERT_TRUE(strike && strike->notif);
    strike->randomLeftTime = strike->randomRightTime = c.pause;
    strike->countDrop = c.count;
    w.Frames(1);
    // The warning takes up the last two seconds of the pause: a pause of 5 leaves 3 seconds of
    // quiet, a pause of 1 leaves none.
    const float before = std::max(0.0f, c.pause - Bobmardment::kWarningSeconds);
    // Stops just short of the warning, so that the tenth of a second run below crosses its start.
    if (before > 0) Seconds(before - 0.05f);
    if (before > 0) {
      EXPECT_FALSE(strike->notif->ActiveSelf());
    }
    Seconds(0.1f);
    EXPECT_TRUE(strike->notif->ActiveSelf());
    EXPECT_FALSE(strike->notif->GetComponentInChildren<ink::Text>(true)->text.empty());
    // Ends roughly 0.05 to 0.1 s before the warning does, so the next tenth of a second crosses
    // its end.
    Seconds(Bobmardment::kWarningSeconds - 0.15f);
    EXPECT_TRUE(strike->notif->ActiveSelf()) << "the warning lasts its two seconds";
    EXPECT_TRUE(w.world.FindObjectsOfType<Explosive>().empty());
    Seconds(0.1f);
    EXPECT_FALSE(strike->notif->ActiveSelf()) << "hidden as the salvo starts";
    // Long enough for the whole salvo: four explosives a tenth apart take 0.4 s. A count of zero
    // runs no frames and expects none.
    Seconds(c.count * Bobmardment::kDropInterval);
    const auto bombs = w.world.FindObjectsOfType<Explosive>();
    EXPECT_EQ(static_cast<int>(bombs.size()), c.count);
    for (const Explosive* b : bombs) {
      EXPECT_GE(b->GetTransform().Position().x, strike->LeftBorder);
      EXPECT_LE(b->GetTransform().Position().x, strike->RightBorder);
    }
    // Removed so that its timer cannot drop explosives into the next case.
    ink::Destroy(&strike->Owner());
  }
}

TEST_F(AirSupport, ShippedBombExplodesOnTheFloorAndHurtsThePlayer) {
  Player* player = w.MakePlayer({0, 0, 0});
  w.Frames(3);
  // Health and armour are added up, so the loss shows whichever of the two takes the damage.
  const int health = player->Health.CurrentValue() + player->Armor.CurrentValue();
  ink::SceneLoader::Instantiate(w.world, "Prefabs/Weapon/air bomb", nullptr, ink::Vec3{0.3f, 4, 0});
  Seconds(2);
  EXPECT_TRUE(w.world.FindObjectsOfType<Explosive>().empty());
  EXPECT_LT(player->Health.CurrentValue() + player->Armor.CurrentValue(), health);
}

TEST_F(AirSupport, HelicopterRaidIsAnnouncedForOneSecondAndLeavesAfterTwenty) {
  auto* raids = Place<HelicopterSpawner>("Prefabs/Battle/helicopter raids");
  ASSERT_NE(raids, nullptr);
  raids->randomLeftTime = raids->randomRightTime = 0.5f;  // shorter than the warning: no wait
  w.Frames(2);
  EXPECT_TRUE(raids->Text->ActiveSelf());
  EXPECT_TRUE(w.world.FindObjectsOfType<Helicopter>().empty());
  Seconds(1);
  EXPECT_FALSE(raids->Text->ActiveSelf());
  ASSERT_EQ(w.world.FindObjectsOfType<Helicopter>().size(), 1u);
  // A Ref turns false once its object is destroyed, where a plain pointer would dangle. It also
  // follows this one helicopter, whatever later raids bring.
  ink::Ref<ink::GameObject> first = &w.world.FindObjectOfType<Helicopter>()->Owner();
  // Checks 0.1 s before the end of the helicopter's life, then runs 0.2 s to pass it.
  Seconds(HelicopterSpawner::kLifeSeconds - 0.1f);
  EXPECT_TRUE(first);
  Seconds(0.2f);
  EXPECT_FALSE(first);
}

}  // namespace
}  // namespace inkfront::test
