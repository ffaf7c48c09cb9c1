// Hostage rescue through the real components and templates: the open field sends every hostage
// to the collection point and the collector counts each one once and wins at its total; the
// hostage house counts joins, opens the current floor's way out on the last one, carries only
// joined hostages through doors, and its way out wins once.
#include <gtest/gtest.h>

#include <utility>

#include "creatures/hostage.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/text.h"
#include "house_fixture.h"
#include "missions/hostages/hostage_collector.h"
#include "missions/hostages/hostages_scenario.h"
#include "missions/hostages/scenario_hostages_house.h"
#include "missions/hostages/scenario_hostages_house_end.h"
#include "missions/house/floor_house_scenario.h"

namespace inkfront {
namespace {

using test::HouseWorld;

// Exercises the rescue parts without anyone walking: creatures come from their templates, and the
// tests call trigger handlers or raise static events with them by hand. Field builds the
// collection point and HostageHouse the house panel, both wiring fields on an inactive object
// before showing it. The way out is tested on a bare HouseWorld with its own briefing. Frames are
// run to let shown components start and to measure the delay before the result table.
Hostage* MakeHostage(HouseWorld& h, ink::Vec3 at = {0, 0, 0}) { return dynamic_cast<Hostage*>(h.Make("Prefabs/Creatures/Hostage", at)); }

// A hit area of the hostage's template: what reaches a trigger area first.
ink::Collider2D& HitArea(Creature& hostage, int which) {
  std::vector<ink::Collider2D*> areas;
  // Looks at direct children alone, so a collider on the creature's own root is never returned.
  // The index follows child order.
  for (int i = 0; i < hostage.Owner().ChildCount(); ++i)
    if (auto* c = hostage.Owner().GetChild(i)->GetComponent<ink::Collider2D>()) areas.push_back(c);
  // With fewer hit areas than asked for, at() throws instead of handing back a bad reference.
  return *areas.at(static_cast<std::size_t>(which));
}

struct Field : HouseWorld {
  Field() {
    // The victory is left to the collector; without this flag the level could decide it by kills.
    w.level->additionalVictoryConditions = true;
    brief = MakeBriefing({"hostages2_brief", "hostages2_done"});
    ink::GameObject* o = w.world.CreateObject("Evacuation Area");
    // Inactive while the counter is wired, so the collector does not start with countCurrent still
    // unset.
    o->SetActive(false);
    counter = w.world.CreateObject("Counter")->AddComponent<ink::Text>();
    collector = o->AddComponent<HostageCollector>();
    collector->countCurrent = counter;
    o->SetActive(true);
    w.Frames(1);
  }
  BriefMamager* brief = nullptr;
  ink::Text* counter = nullptr;
  HostageCollector* collector = nullptr;
};

TEST(HostageField, EveryActivatedHostageRunsToTheCollectionPointAtOnce) {
  HouseWorld h;
  ink::GameObject* point = h.w.world.CreateObject("Collection Point");
  auto* rescue = h.w.world.CreateObject("Rescue")->AddComponent<HostagesScenario>();
  rescue->target = point;
  Hostage* hostage = MakeHostage(h);
  auto* ally = h.Make("Prefabs/Creatures/Ally");
  int joined = 0;
  // The event is static and the handler refers to a local, so the connection must be cut before
  // the test returns.
  ink::Connection c = Hostage::EventAssembled.Subscribe([&](Hostage*) { ++joined; });
  Creature::EventActiveted(hostage);
  Creature::EventActiveted(ally);
  c.Disconnect();
  // Activation alone gives the target and the collected flag. No join is announced on the way, so
  // joined stays 0.
  EXPECT_EQ(hostage->target.Get(), point);
  EXPECT_TRUE(hostage->IsPlayerCollection);
  EXPECT_EQ(joined, 0);
}

TEST(HostageField, CollectorCountsEachHostageOnceAndWinsThreeSecondsAfterTheFourth) {
  Field f;
  // Field never sets the total, so the 4 is the collector's own.
  EXPECT_EQ(f.collector->countHostageTotal, 4);
  EXPECT_EQ(f.counter->text, "Hostages rescued: 0/4");
  for (int i = 0; i < 3; ++i) {
    Hostage* hostage = MakeHostage(f);
    f.collector->OnTriggerEnter2D(HitArea(*hostage, 0));
    // Three hostages make six trigger calls, yet the count must end at 3. This second call comes
    // when the hostage has already been counted and hidden.
    f.collector->OnTriggerEnter2D(HitArea(*hostage, 1));  // the same hostage's other hit area
    EXPECT_FALSE(hostage->Owner().ActiveSelf());
  }
  EXPECT_EQ(f.collector->countHostage, 3);
  EXPECT_EQ(f.counter->text, "Hostages rescued: 3/4");
  // The enemy enters with one hostage still missing; if it counted, the battle would end here.
  f.collector->OnTriggerEnter2D(HitArea(*f.Make("Prefabs/Creatures/Enemy"), 0));
  EXPECT_EQ(f.collector->countHostage, 3);
  EXPECT_FALSE(f.w.level->BattleEnded());
  f.collector->OnTriggerEnter2D(HitArea(*MakeHostage(f), 0));
  EXPECT_TRUE(f.w.level->BattleEnded());
  EXPECT_TRUE(Level::IsWin);
  // The first message leaves the index at 1 and the win moves it to 2.
  EXPECT_EQ(f.brief->currentIndexBrief, 2);
  // At 60 frames a second, 170 frames are about 2.8 seconds and 190 about 3.2, so the two checks
  // bracket the three-second delay.
  f.w.Frames(170);
  EXPECT_FALSE(f.w.level->TableShown());
  f.w.Frames(20);
  EXPECT_TRUE(f.w.level->TableShown());
}

TEST(HostageField, CollectorWithoutACounterTextStillCountsAndWins) {
  Field f;
  // The text is dropped after the collector has started, so it is the update on counting that has
  // to cope with none.
  f.collector->countCurrent.Reset();
  // Lowered after the start as well: the collector must compare with the current total, and one
  // hostage then wins.
  f.collector->countHostageTotal = 1;
  f.collector->OnTriggerEnter2D(HitArea(*MakeHostage(f), 0));
  EXPECT_EQ(f.collector->countHostage, 1);
  EXPECT_TRUE(f.w.level->BattleEnded());
}

struct HostageHouse : HouseWorld {
  HostageHouse() {
    ink::GameObject* panel = w.world.CreateObject("Hostage Panel");
    panel->SetActive(false);
    room = w.world.CreateObject("Room", panel)->AddComponent<ink::Text>();
    counter = w.world.CreateObject("Hostages", panel)->AddComponent<ink::Text>();
    house = panel->AddComponent<ScenarioHostagesHouse>();
    house->textRoom = room;
    house->textHostages = counter;
    // Three spawners of one creature each give the expected total of 3. They are made inactive,
    // and the tests announce joins themselves.
    for (int i = 0; i < 3; ++i) house->hostagesSpawners.emplace_back(MakeSpawner(1));
    panel->SetActive(true);
    w.Frames(1);
  }
  ScenarioHostagesHouse* house = nullptr;
  ink::Text* room = nullptr;
  ink::Text* counter = nullptr;
};

TEST(HostageHouse, CounterGrowsWithEachJoinAndTheLastOpensTheCurrentFloorsWayOut) {
  HostageHouse h;
  EXPECT_EQ(h.house->countHostagesTotal, 3);
  EXPECT_EQ(h.counter->text, "Hostages found: 0 of 3");
  EXPECT_EQ(h.room->text, "Outside");
  Door* first = h.MakeDoor({10, 0, 0});
  Door* last = h.MakeDoor({50, 0, 0});
  // The need of 8 kills is never met, as no death is announced in this test. Only joins can open a
  // door here.
  FloorHouseScenario::EventOnStartFloor("house_floor_ground", 8, first);
  Hostage::EventAssembled(MakeHostage(h));
  EXPECT_EQ(h.counter->text, "Hostages found: 1 of 3");
  // The second floor takes over as current before the last join, so the third hostage must open
  // this door and not the first.
  FloorHouseScenario::EventOnStartFloor("house_floor_first", 8, last);
  Hostage::EventAssembled(MakeHostage(h));
  EXPECT_EQ(h.counter->text, "Hostages found: 2 of 3");
  EXPECT_FALSE(last->StartIsOpened);
  Hostage::EventAssembled(MakeHostage(h));
  EXPECT_EQ(h.counter->text, "Hostages found: 3 of 3");
  EXPECT_TRUE(last->StartIsOpened);
  EXPECT_FALSE(first->StartIsOpened);  // kills never open a floor here
}

TEST(HostageHouse, FloorNamesStopWallBloodWhateverTheirLetterCase) {
  // Letter case is ignored here, whereas the plain house's controller treats "Roof" as an indoor
  // floor.
  for (const auto& [key, open] : {std::pair{"ROOF", true}, {"The_Outside", true}, {"house_floor_first", false}}) {
    SCOPED_TRACE(key);
    HostageHouse h;
    // Starts from the opposite value, so every row needs a real change: ROOF goes from false to
    // true, house_floor_first from true to false.
    h.w.level->LevelNotWallBlood = !open;
    FloorHouseScenario::EventOnStartFloor(key, 0, nullptr);
    EXPECT_EQ(h.w.level->LevelNotWallBlood, open);
  }
}

TEST(HostageHouse, DoorsCarryThePlayerAlliesAndJoinedHostagesAndLeaveTheWaitingBehind) {
  HostageHouse h;
  Player* player = h.w.MakePlayer({2, 0, 0});
  Creature* ally = h.Make("Prefabs/Creatures/Ally", {3, 0, 0});
  Hostage* joined = MakeHostage(h, {4, 0, 0});
  // This flag is what sets the two hostages apart. Both are added to the party below, so being on
  // its list is not enough to be carried.
  joined->IsPlayerCollection = true;
  Hostage* waiting = MakeHostage(h, {5, 0, 0});
  for (Creature* c : std::vector<Creature*>{player, ally, joined, waiting}) h.house->AddCreatures(c);
  Door::EventEnterDoor(EnterExitPoint{{8, 0, 0}, {30, 0, 0}});
  EXPECT_EQ(player->GetTransform().Position().x, 30);
  EXPECT_EQ(ally->GetTransform().Position().x, 30);
  EXPECT_EQ(joined->GetTransform().Position().x, 30);
  EXPECT_EQ(waiting->GetTransform().Position().x, 5);
}

// The way out as a scene shows it: made inactive, then shown, so that it starts.
ScenarioHostagesHouseEnd* MakeWayOut(HouseWorld& h) {
  ink::GameObject* o = h.w.world.CreateObject("Way Out");
  o->SetActive(false);
  auto* way = o->AddComponent<ScenarioHostagesHouseEnd>();
  o->SetActive(true);
  return way;
}

// A house whose victory waits for the way out, with its three-line briefing, the way out shown.
std::pair<BriefMamager*, ScenarioHostagesHouseEnd*> MakeWayOutScene(HouseWorld& h) {
  h.w.level->additionalVictoryConditions = true;
  // The index is 1 after the first message, 2 once the way out is shown and 3 after the win.
  BriefMamager* brief = h.MakeBriefing({"hostages6_brief", "hostages6_exit", "hostages6_done"});
  ScenarioHostagesHouseEnd* way = MakeWayOut(h);
  h.w.Frames(1);
  return {brief, way};
}

TEST(HostageHouse, WayOutAdvancesTheBriefingWhenShownAndWinsOnceAfterFourSecondsWhenThePlayerComes) {
  HouseWorld h;
  auto [brief, way] = MakeWayOutScene(h);
  EXPECT_EQ(brief->currentIndexBrief, 2);
  Player* player = h.w.MakePlayer({0, 0, 0});
  way->OnTriggerEnter2D(HitArea(*MakeHostage(h), 0));  // not the player
  EXPECT_FALSE(h.w.level->BattleEnded());
  // The player's collider is taken from the root object, which HitArea would not find.
  ink::Collider2D* body = player->Owner().GetComponent<ink::Collider2D>();
  way->OnTriggerEnter2D(*body);
  EXPECT_TRUE(Level::IsWin);
  EXPECT_EQ(brief->currentIndexBrief, 3);
  way->OnTriggerEnter2D(*body);  // back into the area after the win
  EXPECT_EQ(brief->currentIndexBrief, 3);
  // 230 frames are about 3.8 seconds and 250 about 4.2, on either side of the four-second delay.
  h.w.Frames(230);
  EXPECT_FALSE(h.w.level->TableShown());
  h.w.Frames(20);
  EXPECT_TRUE(h.w.level->TableShown());
}

TEST(HostageHouse, WayOutReachedAfterALossNeitherAdvancesTheBriefingNorWins) {
  HouseWorld h;
  auto [brief, way] = MakeWayOutScene(h);
  Player* player = h.w.MakePlayer({0, 0, 0});
  ASSERT_TRUE(h.w.level->ShowResultTable(GameResult::Lose, 0));
  ASSERT_TRUE(h.w.level->BattleEnded());
  // Read after the loss, since losing may itself move the briefing on.
  const int shownAfterTheLoss = brief->currentIndexBrief;
  way->OnTriggerEnter2D(*player->Owner().GetComponent<ink::Collider2D>());
  EXPECT_EQ(brief->currentIndexBrief, shownAfterTheLoss);
  // IsWin is static; HouseWorld clears it on construction, so a win in an earlier test cannot show
  // up here.
  EXPECT_FALSE(Level::IsWin);
}

}  // namespace
}  // namespace inkfront
