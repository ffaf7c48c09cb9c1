// A plain house mission's controllers through the real components: a floor announces what it
// needs once, the kill counter counts every enemy death of the scene from the floor's start and
// opens the main door, open-air floors stop wall blood, doors carry the player's party to the
// exit on the ground, the arrival switches the battle on after five seconds, and the last phase
// advances the briefing and wins.
#include <gtest/gtest.h>

#include "creatures/ally.h"
#include "engine/ui/text.h"
#include "house_fixture.h"
#include "missions/house/floor_house_scenario.h"
#include "missions/house/house_end_scenario.h"
#include "missions/house/house_scenario.h"
#include "missions/house/house_scenario_start.h"

namespace inkfront {
namespace {

using test::HouseWorld;

// Runs the house controller with floors, doors, the arrival and the last phase, linked largely by
// static events. A shown floor announces its name, need and main door; the controller takes these
// over, counts announced enemy deaths against the need and opens that door. The constructor shows
// the controller first, because a floor announces itself once and a later listener would miss it.
// Deaths and door passages are raised by hand, so no fight has to be played.
struct House : HouseWorld {
  House() {
    ink::GameObject* panel = w.world.CreateObject("House Panel");
    panel->SetActive(false);
    room = w.world.CreateObject("Room", panel)->AddComponent<ink::Text>();
    kills = w.world.CreateObject("Kills", panel)->AddComponent<ink::Text>();
    house = panel->AddComponent<HouseScenario>();
    house->textRoom = room;
    house->textKillsFloor = kills;
    panel->SetActive(true);
  }
  // An inactive floor object with its spawners, main door and name key; shown by Show.
  FloorHouseScenario* MakeFloor(const std::string& key, std::vector<int> amounts, Door* mainDoor, int authored = 0) {
    ink::GameObject* o = w.world.CreateObject("Floor " + key);
    o->SetActive(false);
    auto* f = o->AddComponent<FloorHouseScenario>();
    for (int a : amounts) f->spawners.emplace_back(MakeSpawner(a));
    f->mainDoorFloor = mainDoor;
    f->textFloor = key;
    // The authored number is a starting value to which the spawners' amounts are added, not a
    // replacement for them.
    f->sumKillsNeed = authored;
    return f;
  }
  // The frame after activation lets the floor start and announce itself, so callers can check the
  // panel straight away.
  void Show(FloorHouseScenario* f) {
    f->Owner().SetActive(true);
    w.Frames(1);
  }
  HouseScenario* house = nullptr;
  ink::Text* room = nullptr;
  ink::Text* kills = nullptr;
};

TEST(HouseFloors, FloorCountsEveryEnemyDeathFromItsStartAndOpensItsMainDoorAtTheNeed) {
  House h;
  EXPECT_EQ(h.room->text, "Outside");
  // No floor has been announced yet, hence a need of 0.
  EXPECT_EQ(h.kills->text, "Enemies defeated 0 of 0");
  Door* main = h.MakeDoor({20, 0, 0});
  // The need is the sum over the spawners: 5 + 7 = 12.
  FloorHouseScenario* floor = h.MakeFloor("roof", {5, 7}, main);
  Creature* enemy = h.Make("Prefabs/Creatures/Enemy");
  HouseWorld::Die(enemy);  // before the floor starts: not counted
  h.Show(floor);
  EXPECT_EQ(floor->sumKillsNeed, 12);
  EXPECT_EQ(h.kills->text, "Enemies defeated 0 of 12");
  EXPECT_EQ(h.room->text, "Roof");
  HouseWorld::Die(h.Make("Prefabs/Creatures/Ally"));
  HouseWorld::Die(h.Make("Prefabs/Creatures/Hostage"));
  // The same enemy is named in each death. The counter goes by announcements and does not look for
  // repeats, so eleven calls give 11.
  for (int i = 0; i < 11; ++i) HouseWorld::Die(enemy);  // any enemy of the scene counts
  EXPECT_EQ(h.kills->text, "Enemies defeated 11 of 12");
  EXPECT_FALSE(main->StartIsOpened);
  HouseWorld::Die(enemy);
  EXPECT_TRUE(main->StartIsOpened);
  EXPECT_EQ(main->exitIcon->sprite, "Sprites/missions/exit_green");
}

TEST(HouseFloors, FloorAnnouncesItselfOnceWithTheAuthoredStartAdded) {
  House h;
  int announced = 0;
  ink::Connection c = FloorHouseScenario::EventOnStartFloor.Subscribe([&](const std::string&, std::int32_t, Door*) { ++announced; });
  FloorHouseScenario* floor = h.MakeFloor("house_floor1", {2}, nullptr, 3);
  h.Show(floor);
  // Hiding and showing the floor again must neither announce it a second time nor add its spawners
  // again.
  floor->Owner().SetActive(false);
  h.w.Frames(1);
  h.Show(floor);
  c.Disconnect();
  EXPECT_EQ(announced, 1);
  // Authored 3 plus the spawner's 2 gives 5; adding the spawner again on the second showing would
  // give 7.
  EXPECT_EQ(h.house->countKillsFloorTotal, 5);
  EXPECT_EQ(h.kills->text, "Enemies defeated 0 of 5");
}

TEST(HouseFloors, OpenAirFloorsStopWallBloodAndAnEmptyKeyLeavesEverythingAsItWas) {
  struct Case {
    const char* key;
    bool before, after;
  };
  // The empty key is tried with both starting values, as one alone could not tell a flag left as
  // it was from one set to that value. "Roof" is an indoor floor here because the match is exact
  // in letter case.
  for (const Case c : {Case{"roof", false, true}, Case{"the_outside", false, true}, Case{"house_floor1", true, false},
                       Case{"Roof", true, false}, Case{"", true, true}, Case{"", false, false}}) {
    SCOPED_TRACE(c.key);
    House h;
    h.w.level->LevelNotWallBlood = c.before;
    // A marker no floor would write, so a panel left alone can be told from one written anew.
    h.room->text = "unchanged";
    h.house->OnEnterFloor(c.key, 4, nullptr);
    EXPECT_EQ(h.w.level->LevelNotWallBlood, c.after);
    EXPECT_EQ(h.room->text == "unchanged", std::string(c.key).empty());
  }
}

TEST(HouseFloors, DoorCarriesThePartyToTheExitOnTheGroundAndLeavesTheDeadBehind) {
  House h;
  Player* player = h.w.MakePlayer({3, 0, 0});
  // Starts 1.5 above the ground, so the check for y 0 after the passage shows that height is not
  // carried along.
  auto* ally = dynamic_cast<Ally*>(h.Make("Prefabs/Creatures/Ally", {5, 1.5f, 0}));
  Creature* fallen = h.w.MakeDummy({6, 0, 0}, 0, 10);
  Creature* stranger = h.Make("Prefabs/Creatures/Enemy", {7, 0, 0});
  DamagerArgs hit;
  hit.Damage = 50;
  fallen->ApplyDamage(hit);
  // The dummy must be dead before the passage, or its staying at 6 would say nothing about leaving
  // the dead behind.
  ASSERT_EQ(fallen->CurrentState(), StateCreature::Dead);
  h.house->AddCreatures(player);
  h.house->AddCreatures(ally);
  h.house->AddCreatures(fallen);
  Creature* gone = h.Make("Prefabs/Creatures/Ally");
  h.house->AddCreatures(gone);
  // The controller was given this ally before it was destroyed, so the passage has to cope with a
  // party member that no longer exists.
  ink::Destroy(&gone->Owner());
  h.w.Frames(1);
  Door::EventEnterDoor(EnterExitPoint{{10, 0, 0}, {40, 0, 0}});
  EXPECT_EQ(player->GetTransform().Position(), (ink::Vec3{40, 0, 0}));
  EXPECT_EQ(ally->GetTransform().Position(), (ink::Vec3{40, 0, 0}));
  EXPECT_EQ(fallen->GetTransform().Position().x, 6);
  // The enemy was never added to the party, so the passage does not move it even though it stands
  // near the door.
  EXPECT_EQ(stranger->GetTransform().Position().x, 7);
}

TEST(HouseFloors, ArrivalSpacesAlliesInTheOrderTheyComeAndSwitchesTheBattleOnAfterFiveSeconds) {
  House h;
  ink::GameObject* car = h.w.world.CreateObject("Car");
  car->GetTransform().SetPosition({-8, 0, 0});
  ink::GameObject* camera = h.w.world.CreateObject("Camera", car);
  // A local offset: with the car at -8, the camera stands at x -7 in the world.
  camera->GetTransform().SetLocalPosition({1, 3, -10});
  ink::GameObject* battle = h.w.world.CreateObject("Battle");
  battle->SetActive(false);
  ink::GameObject* o = h.w.world.CreateObject("Start");
  o->SetActive(false);
  auto* start = o->AddComponent<HouseScenarioStart>();
  start->car = car;
  start->camera = camera;
  start->enabledObjects = {battle};
  // Two offsets for three allies, so the third shows what happens when the list runs out.
  start->distanceFromPlayer = {2, -2};
  start->houseScenario = h.house;
  o->SetActive(true);
  // The arrival must be started before the creatures below are activated, since it learns of them
  // through that event.
  h.w.Frames(1);

  Player* player = h.w.MakePlayer({0, 0, 0});
  auto* first = dynamic_cast<Ally*>(h.Make("Prefabs/Creatures/Ally"));
  auto* second = dynamic_cast<Ally*>(h.Make("Prefabs/Creatures/Ally"));
  auto* third = dynamic_cast<Ally*>(h.Make("Prefabs/Creatures/Ally"));
  Creature::EventActiveted(player);
  Creature::EventActiveted(first);
  Creature::EventActiveted(h.Make("Prefabs/Creatures/Enemy"));
  Creature::EventActiveted(second);
  Creature::EventActiveted(third);  // no offset left: keeps its own
  EXPECT_EQ(first->distanceFromThePlayer, 2);
  EXPECT_EQ(second->distanceFromThePlayer, -2);
  EXPECT_EQ(third->distanceFromThePlayer, 3);
  // The player and three allies make four; the enemy activated between them is left out and uses
  // up no offset.
  ASSERT_EQ(h.house->creaturesMy.size(), 4u);
  EXPECT_EQ(h.house->creaturesMy[0].Get(), player);

  // 240 frames are 4 seconds; the 62 below bring the total to 302, just past the five-second mark.
  h.w.Frames(4 * 60);
  EXPECT_FALSE(battle->ActiveSelf());
  EXPECT_EQ(camera->Parent(), car);
  h.w.Frames(62);
  EXPECT_TRUE(battle->ActiveSelf());
  EXPECT_EQ(car->Parent(), nullptr);
  EXPECT_EQ(camera->Parent(), nullptr);
  // Leaving the car keeps the world position: -8 + 1 = -7. Keeping the local values instead would
  // make the camera jump to x 1.
  EXPECT_EQ(camera->GetTransform().Position(), (ink::Vec3{-7, 3, -10}));
}

TEST(HouseFloors, LastPhaseAdvancesTheBriefingWhenShownAndWinsOnceItsSpawnerIsCleared) {
  House h;
  h.w.level->additionalVictoryConditions = true;  // the mission, not the last kill, wins
  BriefMamager* brief = h.MakeBriefing({"house1_brief", "house1_roof", "house1_done"});
  ASSERT_EQ(brief->currentIndexBrief, 1);
  Spawner* spawner = h.MakeSpawner(2);
  ink::GameObject* o = h.w.world.CreateObject("End");
  o->SetActive(false);
  // The spawner is set while the object is inactive, so it is in place when the phase starts. Its
  // amount of 2 is the number of enemy deaths needed.
  o->AddComponent<HouseEndScenario>()->targetSpawner = spawner;
  o->SetActive(true);
  h.w.Frames(1);
  // Showing the phase moves the briefing from 1 to 2, before any death; the win then brings it to
  // 3.
  EXPECT_EQ(brief->currentIndexBrief, 2);
  Creature* enemy = h.Make("Prefabs/Creatures/Enemy");
  HouseWorld::Die(h.Make("Prefabs/Creatures/Ally"));
  HouseWorld::Die(enemy);
  // One enemy of two has died and the ally does not count, so the battle must still be running.
  EXPECT_FALSE(h.w.level->BattleEnded());
  HouseWorld::Die(enemy);
  EXPECT_TRUE(Level::IsWin);
  EXPECT_EQ(brief->currentIndexBrief, 3);
  EXPECT_TRUE(h.w.level->BattleEnded());
  EXPECT_EQ(h.w.level->currentGameResult, GameResult::Win);
  // A straggler's death after the win leaves the completion message alone.
  HouseWorld::Die(enemy);
  EXPECT_EQ(brief->currentIndexBrief, 3);
}

}  // namespace
}  // namespace inkfront
