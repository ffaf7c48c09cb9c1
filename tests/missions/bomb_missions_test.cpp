// The bomb missions through their shipped scenes: the bomb house's defuse by presence (ten
// seconds without a step out), its timer lost to the bomb, its floors and doors, and the train's
// planting zone, hold-out and evacuation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/air/air_srop_spawner.h"
#include "battle/boosters/buster_game_controller.h"
#include "battle/camera_observer.h"
#include "battle/series/series_manager.h"
#include "battle/spawner.h"
#include "creatures/hostage.h"
#include "engine/object/scene_loader.h"
#include "engine/ui/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "missions/mission_scene.h"
#include "missions/bombs/bomb_deffuseble.h"
#include "missions/bombs/bomb_scenario.h"
#include "missions/bombs/train_scenario.h"
#include "missions/bombs/zone_plant_bomb.h"
#include "missions/house/door.h"
#include "missions/timer.h"

namespace inkfront::test {
namespace {

// Drives two shipped mission scenes in game time and checks what their components and the mission
// log report. BombHouse and Train load a scene, switch off one spawner and subscribe to the static
// events they count. Each test then moves the player with PutPlayer, lets time pass with Run or
// Frames, and reads the result. The outcome is read mostly from shared singletons such as
// Level::Instance and Timer::Instance, so each test, or each looped case that needs a fresh start,
// builds its own scene. Checks of loaded come first because the later lines dereference scene
// objects.
const std::vector<std::string> kFloors{"Roof", "Upper Floor", "Basement"};
constexpr float kBombX = 85.5f;

// The bomb house with the player in the basement, away from the bomb, and nobody shooting.
struct BombHouse : MissionScene {
  BombHouse() : MissionScene("Mission 5") {
    // 75 is 10.5 units short of the bomb at 85.5, so the defuse has not begun when a test starts.
    // Later calls that pass just an x stay on this floor.
    PutPlayer(75, "Basement", kFloors);
    Object("Basement Spawner")->SetActive(false);
    bomb = Component<BombDeffuseble>("Bomb");
    // The handler captures this, and EndTimer is static, so the destructor has to disconnect it
    // before the counter goes away.
    ends = Timer::EndTimer.Subscribe([this] { ++timerEnds; });
  }
  ~BombHouse() { ends.Disconnect(); }
  float Fill() const { return bomb->progressBar->fillAmount; }
  BombDeffuseble* bomb = nullptr;
  int timerEnds = 0;
  ink::Connection ends;
};

TEST(BombHouse, TenSecondsAtTheBombDefuseItWinsAndTheTimerNeverEnds) {
  BombHouse m;
  ASSERT_TRUE(m.loaded);
  ASSERT_NE(m.bomb, nullptr);
  Timer::Instance->Reset(11);  // the defuse is done a second before the end
  EXPECT_FALSE(m.bomb->progress->ActiveSelf());
  m.PutPlayer(kBombX);
  EXPECT_TRUE(m.bomb->isDef);
  EXPECT_TRUE(m.bomb->progress->ActiveSelf());
  // The bar runs down from 1: after 9.8 of 10 seconds it holds 1 - 9.8 / 10 = 0.02. The tolerance
  // of 0.02 leaves room for a frame more or less.
  m.Run(9.8f);
  EXPECT_FALSE(m.bomb->Defused());
  EXPECT_NEAR(m.Fill(), 0.02f, 0.02f);
  // 9.8 + 0.3 = 10.1 seconds at the bomb, just over the ten needed and still under the timer's 11.
  m.Run(0.3f);
  EXPECT_TRUE(m.bomb->Defused());
  EXPECT_TRUE(m.Heard("bomb defused:Bomb"));
  EXPECT_FALSE(Timer::Instance->Owner().ActiveSelf());
  EXPECT_TRUE(Level::Instance->BattleEnded());
  EXPECT_EQ(Level::Instance->currentGameResult, GameResult::Win);
  EXPECT_TRUE(Level::IsWin);
  EXPECT_EQ(m.BriefIndex(), 2);  // the completion message
  // About 13.6 seconds have now passed since the timer was set to 11, so a count of zero ends
  // means the defuse stopped the timer, not that it had yet to run out. The wait also gives the
  // result table time to open.
  m.Run(3.5f);
  EXPECT_EQ(m.timerEnds, 0);
  EXPECT_TRUE(Level::Instance->TableShown());
  EXPECT_FALSE(m.bomb->Exploded());
}

TEST(BombHouse, SteppingOutAfter9Point9SecondsNeedsAnotherFullTen) {
  BombHouse m;
  ASSERT_TRUE(m.loaded);
  m.PutPlayer(kBombX);
  // A tenth of a second short of the defuse, so that any progress kept after stepping out would
  // show at once.
  m.Run(9.9f);
  m.PutPlayer(78);  // one step out...
  EXPECT_FALSE(m.bomb->isDef);
  EXPECT_FLOAT_EQ(m.Fill(), 1);
  EXPECT_FLOAT_EQ(m.bomb->timeDiffuse, 0);
  m.PutPlayer(kBombX);  // ...and back in
  // The two stays add up to 19.7 seconds, yet the bomb is still live: only an unbroken stay
  // counts, and this one is at 9.8.
  m.Run(9.8f);
  EXPECT_FALSE(m.bomb->Defused());
  m.Run(0.3f);
  EXPECT_TRUE(m.bomb->Defused());
}

TEST(BombHouse, TheTimerRunningOutLosesWhetherTheBombIsInReachOrNot) {
  struct Case {
    const char* floor;
    const char* step;  // what the report hears
    bool bombGoesOff;  // the bomb itself was in play
  };
  // Both cases lose the mission. They differ in whether the bomb object itself explodes, which
  // depends on the floor the player is on when time runs out.
  for (const Case& c : {Case{"Basement", "bomb exploded:Bomb", true}, Case{"Roof", "bomb exploded:", false}}) {
    SCOPED_TRACE(c.floor);
    BombHouse m;
    ASSERT_TRUE(m.loaded);
    // The comparison goes through std::string so that it compares text; two const char pointers
    // would compare addresses.
    m.PutPlayer(c.floor == std::string("Roof") ? -7 : 75, c.floor, kFloors);
    Timer::Instance->Reset(0.3f);
    m.Run(0.6f);
    EXPECT_EQ(m.timerEnds, 1);
    EXPECT_TRUE(m.Heard(c.step));
    EXPECT_EQ(m.bomb->Exploded(), c.bombGoesOff);
    EXPECT_TRUE(Level::Instance->BattleEnded());
    EXPECT_EQ(Level::Instance->currentGameResult, GameResult::Lose);
    EXPECT_TRUE(m.Heard("briefing:mission_failed"));
    EXPECT_FALSE(Level::IsWin);
  }
}

// One house goes through all the cases in turn, so their order matters: the empty key can only be
// judged against what the roof set before it, and the second roof shows the flag coming back after
// the outside cleared it.
TEST(BombHouse, OnlyTheRoofKeepsBloodOffTheWallsAndEachFloorIsNamed) {
  BombHouse m;
  ASSERT_TRUE(m.loaded);
  BombScenario* house = m.Component<BombScenario>("Bomb House");
  ASSERT_NE(house, nullptr);
  struct Case {
    const char* key;
    bool blood;  // LevelNotWallBlood afterwards
    const char* label;
  };
  // The empty key leaves both as the floor before set them.
  for (const Case& c : {Case{"roof", true, "Roof"}, Case{"", true, "Roof"}, Case{"the_outside", false, "Outside"},
                        Case{"roof", true, "Roof"}, Case{"bomb_floor_upper", false, "Upper floor"}}) {
    SCOPED_TRACE(c.key);
    house->OnEnterFloor(c.key, 0, nullptr);
    EXPECT_EQ(Level::Instance->LevelNotWallBlood, c.blood);
    EXPECT_EQ(house->textRoom->text, c.label);
  }
}

TEST(BombHouse, TheHatchTakesThePlayerAndOnlyTheHostagesItCollectedAndCountsTheNextFloor) {
  MissionScene m("Mission 5");
  ASSERT_TRUE(m.loaded);
  // Makes a hostage at x 5. The collected flag is set before the activation event is raised, so
  // listeners already see its final value. The two hostages differ in that flag alone.
  auto hostage = [&](bool collected) {
    auto* h = ink::SceneLoader::Instantiate(m.world, "Prefabs/Creatures/Hostage", nullptr, ink::Vec3{5, 0, 0})->GetComponent<Hostage>();
    h->IsPlayerCollection = collected;
    Creature::EventActiveted(h);
    return h;
  };
  Hostage* following = hostage(true);
  Hostage* waiting = hostage(false);
  // Read after both hostages exist and before the door is used, so the difference at the end comes
  // from the door.
  const std::int32_t before = Level::Instance->countEnemy;
  m.PutPlayer(8);  // at the roof hatch, open from the start
  Door* hatch = m.Component<Door>("Roof Hatch");
  // The player has to be standing in the door's area before Tap, or the tap would not test the
  // passage.
  ASSERT_TRUE(hatch->isEnterCollision());
  hatch->Tap();
  m.Frames(2);
  EXPECT_FLOAT_EQ(m.ThePlayer()->GetTransform().Position().x, 32.5f);
  EXPECT_FLOAT_EQ(following->GetTransform().Position().x, 32.5f);
  // Still at 5, where it was made, while the player and the collected hostage are both at 32.5.
  EXPECT_FLOAT_EQ(waiting->GetTransform().Position().x, 5);
  EXPECT_TRUE(m.Object("Upper Floor")->ActiveSelf());
  EXPECT_FALSE(m.Object("Roof")->ActiveSelf());
  EXPECT_TRUE(m.Heard("floor entered:bomb_floor_upper"));
  EXPECT_EQ(Level::Instance->countEnemy, before + m.Component<Spawner>("Upper Spawner")->CountTotalEnemy);
}

// The train with the player near the start, before anybody has come close.
struct Train : MissionScene {
  Train() : MissionScene("Mission 3") {
    zone = Component<ZonePlantBomb>("Plant Zone");
    plants = ZonePlantBomb::EventTriggerZoneBomb.Subscribe([this] { ++planted; });
    series = SeriesManager::EventSeries.Subscribe([this](TypeNotificationSeries s, std::int32_t) { lastSeries = s; });
    // With the guards off, nobody interferes with the player during the waits.
    Object("Guard Spawner")->SetActive(false);
  }
  ~Train() {
    plants.Disconnect();
    series.Disconnect();
  }
  ZonePlantBomb* zone = nullptr;
  int planted = 0;
  // Empty until the event fires, so a test can tell no announcement from any announced value.
  std::optional<TypeNotificationSeries> lastSeries;
  ink::Connection plants, series;
};

// The enemy and the player are put at the same x, 9.4, so the tag is what decides. Walking out to
// 0 and back enters the zone a second time, and the count must stay at 1.
TEST(TrainBomb, NothingStartsBeforeThePlantAndOnlyAListedTagPlantsOnce) {
  Train m;
  ASSERT_TRUE(m.loaded);
  ASSERT_NE(m.zone, nullptr);
  m.Run(5);
  EXPECT_FALSE(Timer::Instance->Owner().ActiveSelf());
  EXPECT_FALSE(m.Object("Attack Spawner")->ActiveSelf());
  EXPECT_FALSE(m.Object("Hold Label")->ActiveSelf());
  // An enemy on the spot plants nothing: the zone lists the player alone.
  ink::GameObject* enemy = ink::SceneLoader::Instantiate(m.world, "Prefabs/Creatures/Enemy", nullptr, ink::Vec3{9.4f, 0, 0});
  ASSERT_NE(enemy, nullptr);
  m.Frames(3);
  EXPECT_EQ(m.planted, 0);
  EXPECT_FALSE(m.zone->isPlant);
  m.PutPlayer(9.4f);
  EXPECT_EQ(m.planted, 1);
  EXPECT_TRUE(m.zone->bombSprite->ActiveSelf());
  EXPECT_FALSE(m.zone->canvas->ActiveSelf());
  m.PutPlayer(0);
  m.PutPlayer(9.4f);
  EXPECT_EQ(m.planted, 1);
}

TEST(TrainBomb, PlantingStartsTheTimerTheAttackAndFasterAirDrops) {
  Train m;
  ASSERT_TRUE(m.loaded);
  // Set to true by hand so that finding it false afterwards proves that planting cleared it.
  BusterGameController::IsReverse = true;
  // Taken before the plant, as the attack's total is added to whatever is left at that moment.
  const std::int32_t guards = Level::Instance->countEnemy;
  m.PutPlayer(9.4f);
  EXPECT_TRUE(Timer::Instance->Owner().ActiveSelf());
  EXPECT_TRUE(m.Object("Hold Label")->ActiveSelf());
  EXPECT_TRUE(m.Object("Attack Spawner")->ActiveSelf());
  EXPECT_FALSE(BusterGameController::IsReverse);
  EXPECT_FLOAT_EQ(AirSropSpawner::Instance->randomLeftTime, 5);
  EXPECT_FLOAT_EQ(AirSropSpawner::Instance->randomRightTime, 10);
  EXPECT_EQ(m.BriefIndex(), 2);
  EXPECT_EQ(m.lastSeries, TypeNotificationSeries::godlike);
  // The enemies left count the attack too.
  EXPECT_EQ(Level::Instance->countEnemy, guards + m.Component<Spawner>("Attack Spawner")->CountTotalEnemy);
}

TEST(TrainBomb, TheTimerEndHandsTheCameraToTheHelicopterThePlayerBoardsAndTheTableFollows) {
  Train m;
  ASSERT_TRUE(m.loaded);
  m.PutPlayer(9.4f);
  // The end comes 0.2 seconds in, so the checks after the 0.5 second run look about 0.3 seconds
  // past it, with the player still in the scene.
  Timer::Instance->Reset(0.2f);
  m.Run(0.5f);
  ink::GameObject* helicopter = m.Object("Evacuation Helicopter");
  ink::GameObject& camera = CameraObserver::Instance->Owner();
  EXPECT_EQ(camera.Parent(), helicopter);
  EXPECT_EQ(camera.GetTransform().LocalPosition(), (ink::Vec3{0, 0, 0}));
  EXPECT_TRUE(helicopter->GetComponent<ink::Animator>()->GetBool(TrainScenario::kFinalParameter));
  EXPECT_FALSE(m.Component<Spawner>("Attack Spawner")->isSpawned);
  EXPECT_NE(m.ThePlayer(), nullptr);
  // 0.5 + 2.8 - 0.2 = 3.1 seconds after the end: the player has boarded and the win is set, but
  // the table is still closed. The next run brings it to about 6.2 seconds, when the table is
  // open.
  m.Run(2.8f);  // just over 3 s after the end
  EXPECT_EQ(m.ThePlayer(), nullptr);
  EXPECT_TRUE(m.Heard("player evacuated:Player 1"));
  EXPECT_TRUE(Level::IsWin);
  EXPECT_EQ(Level::Instance->currentGameResult, GameResult::Win);
  EXPECT_FALSE(Level::Instance->TableShown());
  m.Run(3.1f);
  EXPECT_TRUE(Level::Instance->TableShown());
}

}  // namespace
}  // namespace inkfront::test
