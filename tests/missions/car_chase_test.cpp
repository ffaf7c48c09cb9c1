// The car chase through its shipped scenes and templates: boarding, the roadblock that halts the
// ride and holds back the cars, the schedule going on after any enemy's death, the boss and the
// win it brings, and the wiring checks of car templates.
#include <gtest/gtest.h>

#include "battle/camera_observer.h"
#include "creatures/enemy.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/animator.h"
#include "missions/car/car_enemy.h"
#include "missions/car/car_template_check.h"
#include "missions/car/obstacle_enemy.h"
#include "missions/car/obstacle_spawner.h"
#include "missions/car_chase_fixture.h"

namespace inkfront::test {
namespace {

std::vector<ink::Animator*> Layers(const CarScenario& ride) {
  return ride.background->GetComponentsInChildren<ink::Animator>(true);
}
bool AllLayers(const CarScenario& ride, bool enabled) {
  for (const ink::Animator* a : Layers(ride))
    if (a->Enabled() != enabled) return false;
  return !Layers(ride).empty();
}
DamagerArgs Hit(std::int32_t damage) {
  DamagerArgs a;
  a.Damage = damage;
  return a;
}
void Kill(Creature& c) { c.ApplyDamage(Hit(100000)); }

std::vector<CarEnemy*> Cars(ink::World& world) { return world.FindObjectsOfType<CarEnemy>(); }

TEST(CarChaseRoadblockChance, ADrawBelowOrAtTheChanceBlocksTheRoad) {
  struct Case {
    float chance;
    int draw;
    bool blocks;
  };
  for (const Case c : {Case{0, 0, true}, Case{0, 1, false}, Case{-1, 0, false}, Case{30.5f, 30, true},
                       Case{30.5f, 31, false}, Case{99, 99, true}, Case{150, 99, true}}) {
    SCOPED_TRACE(std::to_string(c.chance) + " " + std::to_string(c.draw));
    EXPECT_EQ(CarSpawner::BlocksRoad(c.chance, c.draw), c.blocks);
  }
}

TEST(CarChase, BoardingSeatsThePlayerOnceStartsTheRideAndTheChaseAndAdvancesTheBriefing) {
  for (const char* scene : {"Mission 7", "Mission 13"}) {
    SCOPED_TRACE(scene);
    ChaseScene s(scene, 1);
    ASSERT_TRUE(s.loaded);
    ASSERT_TRUE(s.ride && s.schedule && s.player());
    EXPECT_FALSE(s.ride->Running());
    EXPECT_TRUE(AllLayers(*s.ride, false));
    EXPECT_FALSE(s.schedule->Owner().ActiveInHierarchy());
    s.Board();
    Player* p = s.player();
    ASSERT_TRUE(s.ride->Boarded());
    EXPECT_FALSE(p->IsMovable());
    const ink::Vec3 seat = s.ride->posCotainerPlayer->GetTransform().Position();
    EXPECT_FLOAT_EQ(p->GetTransform().Position().x, seat.x);
    EXPECT_FLOAT_EQ(p->GetTransform().Position().y, seat.y);
    EXPECT_TRUE(s.ride->Running());
    EXPECT_TRUE(AllLayers(*s.ride, true));
    EXPECT_FALSE(s.ride->spawner1->ActiveSelf());
    EXPECT_TRUE(s.schedule->Owner().ActiveInHierarchy());
    EXPECT_TRUE(s.ride->spawnerObstacles->ActiveInHierarchy());
    EXPECT_EQ(BriefMamager::Instance->currentIndexBrief, 2);
    // The seat lies inside the trigger area: staying there boards nothing again.
    s.Seconds(1);
    EXPECT_EQ(BriefMamager::Instance->currentIndexBrief, 2);
    EXPECT_EQ(s.Count("vehicle boarded"), 1);
    // Scrolling: each layer moves, the far one slower than the near one.
    std::vector<float> before;
    for (const ink::Animator* a : Layers(*s.ride)) before.push_back(a->GetTransform().LocalPosition().x);
    s.Frames(6);
    const std::vector<ink::Animator*> layers = Layers(*s.ride);
    ASSERT_EQ(layers.size(), 3u);
    const float far = before[0] - layers[0]->GetTransform().LocalPosition().x;
    const float near = before[2] - layers[2]->GetTransform().LocalPosition().x;
    EXPECT_GT(far, 0);
    EXPECT_GT(near, far * 2);
  }
}

TEST(CarChase, ARoadblockHaltsTheRideShiftsTheCameraAndHoldsBackTheCarsUntilShotToPieces) {
  ChaseScene s("Mission 7", 2);
  ASSERT_TRUE(s.loaded);
  s.schedule->blockageSpawnChance = 100;
  s.Board();
  ObstacleEnemy* block = s.schedule->currentObstacleEnemy.Get();
  ASSERT_NE(block, nullptr);
  EXPECT_TRUE(s.schedule->isSpawnedObstacles);
  const ink::Vec3 end = s.ride->spawnerObstacles->GetComponent<ObstacleSpawner>()->pointObstacleMoveEnd->GetTransform().Position();
  // It drives in, stops exactly on its end point and the ride halts behind it.
  s.Seconds(4);
  EXPECT_TRUE(block->Arrived());
  EXPECT_EQ(block->GetTransform().Position(), end);
  EXPECT_FALSE(s.ride->Running());
  EXPECT_TRUE(AllLayers(*s.ride, false));
  EXPECT_FLOAT_EQ(CameraObserver::Instance->XOfffset, 3);
  EXPECT_EQ(s.Count("ride halted"), 1);
  // No car comes while it stands; the chase time still runs.
  const float chase = s.schedule->timeGame;
  s.Seconds(6);
  EXPECT_TRUE(Cars(s.world).empty());
  EXPECT_NEAR(s.schedule->timeGame - chase, 6, 0.05);
  // Health brought to exactly 0 is not yet broken; the next hit breaks it.
  block->ApplyDamage(Hit(block->health.CurrentValue()));
  EXPECT_TRUE(block->IsDamagable());
  EXPECT_EQ(s.Count("roadblock destroyed"), 0);
  block->ApplyDamage(Hit(1));
  EXPECT_FALSE(block->IsDamagable());
  EXPECT_EQ(s.Count("roadblock destroyed"), 1);
  EXPECT_TRUE(s.ride->Running());
  EXPECT_FLOAT_EQ(CameraObserver::Instance->XOfffset, 0);
  s.Frames(1);
  EXPECT_FALSE(s.schedule->currentObstacleEnemy);  // gone from the scene
  // The pause, then the car.
  s.Seconds(s.schedule->timeRightRand + 0.1f);
  EXPECT_EQ(Cars(s.world).size(), 1u);
  EXPECT_EQ(s.Count("roadblock sent"), 1);
}

TEST(CarChase, AnEnemyKilledDuringThePauseLetsTheNextCarComeWithoutWaitingForItsRider) {
  ChaseScene s("Mission 7", 3);
  ASSERT_TRUE(s.loaded);
  s.schedule->blockageSpawnChance = -1;  // never a roadblock
  const float pause = s.schedule->timeRightRand + 0.2f;
  s.Board();
  s.Seconds(pause);
  ASSERT_EQ(s.Count("enemy car"), 1);
  s.Seconds(1);
  CarEnemy* first = Cars(s.world).at(0);
  ASSERT_TRUE(first->currentEnemyAttacker);
  // The rider sits in its seat and rides along.
  const ink::Vec3 seat = first->point->GetTransform().Position();
  EXPECT_NEAR(first->currentEnemyAttacker->GetTransform().Position().x, seat.x, 1e-4);
  // A car without its rider's death: the schedule waits.
  s.Seconds(pause);
  EXPECT_EQ(s.Count("enemy car"), 1);
  Kill(*first->currentEnemyAttacker);
  s.Frames(2);
  EXPECT_TRUE(Cars(s.world).empty());  // a car goes with its dead rider
  // During the pause an enemy from elsewhere falls: a car made by hand, killed at once.
  ink::GameObject* stray = ink::Instantiate("Prefabs/Missions/Car/enemy car", ink::Vec3{-12, 0, 0});
  ASSERT_NE(stray, nullptr);
  s.Frames(2);
  ASSERT_TRUE(stray->GetComponent<CarEnemy>()->currentEnemyAttacker);
  Kill(*stray->GetComponent<CarEnemy>()->currentEnemyAttacker);
  EXPECT_FALSE(s.schedule->IsStop);
  // Car 2 comes after the pause, and car 3 after the next one, while car 2's rider lives.
  s.Seconds(2 * pause + 0.5f);
  EXPECT_GE(s.Count("enemy car"), 3);
  EXPECT_FALSE(Level::Instance->BattleEnded());  // ordinary riders never win the chase
}

TEST(CarChase, TheBossComesOnceAfterTheChaseTimeAndItsHiddenRidersDeathWinsFiveSecondsLater) {
  ChaseScene s("Mission 13", 4);
  ASSERT_TRUE(s.loaded);
  s.schedule->blockageSpawnChance = -1;
  s.schedule->timeGameMax = 0;  // the first check already finds the chase long enough
  s.Board();
  s.Seconds(1);
  ASSERT_TRUE(s.schedule->BossSent());
  EXPECT_EQ(s.Count("boss vehicle"), 1);
  EXPECT_EQ(s.Count("enemy car"), 0);
  const std::vector<CarEnemy*> cars = Cars(s.world);
  ASSERT_EQ(cars.size(), 1u);
  Enemy* rider = cars[0]->currentEnemyAttacker.Get();
  ASSERT_NE(rider, nullptr);
  EXPECT_TRUE(rider->Owner().CompareTag(CarScenario::kBossTag));
  EXPECT_TRUE(cars[0]->isBossTank);
  ASSERT_TRUE(rider->MeshRenderer);
  EXPECT_FALSE(rider->MeshRenderer->Enabled());
  Kill(*rider);
  EXPECT_EQ(s.Count("boss killed"), 1);
  EXPECT_TRUE(Level::IsWin);  // the completion message has started
  EXPECT_TRUE(Level::Instance->BattleEnded());
  EXPECT_EQ(Level::Instance->currentGameResult, GameResult::Win);
  s.Seconds(CarScenario::kWinDelay - 0.2f);
  EXPECT_FALSE(Level::Instance->TableShown());
  s.Seconds(0.4f);
  EXPECT_TRUE(Level::Instance->TableShown());
  EXPECT_TRUE(Cars(s.world).empty());
  EXPECT_EQ(s.Count("boss vehicle"), 1);  // the schedule has ended
}

TEST(CarTemplateCheck, ReadsTheRiderTagOfEachShippedCarAndRefusesWhatIsNoCar) {
  ink::Assets::SetRoot({});
  struct Case {
    const char* path;
    const char* tag;
    bool fine;
  };
  for (const Case c : {Case{"Prefabs/Missions/Car/enemy car", "enemy", true},
                       Case{"Prefabs/Missions/Car/enemy car escort", "enemy", true},
                       Case{"Prefabs/Missions/Car/boss truck", "bossCar", true},
                       Case{"Prefabs/Missions/Car/boss truck commander", "bossCar", true},
                       Case{"Prefabs/Missions/Car/roadblock barrels", "", false},
                       Case{"Prefabs/Missions/Car/no such car", "", false}}) {
    SCOPED_TRACE(c.path);
    const CarTemplateCheck check = CheckCarTemplate(c.path);
    EXPECT_EQ(check.problem.empty(), c.fine) << check.problem;
    EXPECT_EQ(check.riderTag, c.tag);
  }
}

TEST(CarChase, TheWiringCheckNamesABossVehicleWhoseRiderCannotWin) {
  ChaseScene s("Mission 7", 1);
  ASSERT_TRUE(s.loaded);
  EXPECT_TRUE(s.schedule->WiringProblems().empty());
  s.schedule->boss = s.schedule->prefab;
  const std::vector<std::string> problems = s.schedule->WiringProblems();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("not 'bossCar'"), std::string::npos) << problems[0];
}

}  // namespace
}  // namespace inkfront::test
