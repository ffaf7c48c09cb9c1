// Doors of a house through the real door template: the prompt follows the player in and out of
// the door's area, a tap passes only an open door with the player at it, a shut door shows its
// notice, and a cleared room's door is shut for good.
#include <gtest/gtest.h>

#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "house_fixture.h"
#include "missions/house/door.h"
#include "missions/house/unlocker_door.h"
#include "missions/mission_log.h"

namespace inkfront {
namespace {

using test::HouseWorld;

struct DoorScene : HouseWorld {
  DoorScene() {
    door = MakeDoor({10, 0, 0});
    exit = w.world.CreateObject("Exit");
    exit->GetTransform().SetPosition({42.5f, 3, 0});
    door->ExitPoint = exit;
    next = w.world.CreateObject("Next Floor");
    next->SetActive(false);
    behind = w.world.CreateObject("This Floor");
    door->showObjects = {next};
    door->disableObjects = {behind};
    passages = Door::EventEnterDoor.Subscribe([this](const EnterExitPoint& p) {
      ++passed;
      last = p;
      nextShownBeforeListeners = next->ActiveSelf();
    });
  }
  ~DoorScene() { passages.Disconnect(); }
  void PlayerAtDoor(bool at) { door->icon->SetActive(at); }

  Door* door = nullptr;
  ink::GameObject* exit = nullptr;
  ink::GameObject* next = nullptr;
  ink::GameObject* behind = nullptr;
  ink::Connection passages;
  int passed = 0;
  EnterExitPoint last;
  bool nextShownBeforeListeners = true;
};

TEST(HouseDoor, TapPassesOnlyAnOpenDoorWithThePlayerAtIt) {
  struct Case {
    bool open, atDoor;
    bool passes, notice;
  };
  for (const Case c : {Case{true, true, true, false}, Case{false, true, false, true}, Case{true, false, false, false},
                       Case{false, false, false, false}}) {
    SCOPED_TRACE(testing::Message() << "open " << c.open << ", at door " << c.atDoor);
    DoorScene s;
    if (c.open) s.door->OpenDoor();
    s.PlayerAtDoor(c.atDoor);
    s.door->OnPointerDown();
    EXPECT_EQ(s.passed, c.passes ? 1 : 0);
    EXPECT_EQ(s.next->ActiveSelf(), c.passes);
    EXPECT_EQ(s.behind->ActiveSelf(), !c.passes);
    EXPECT_EQ(!s.bannerText->text.empty(), c.notice);
  }
}

TEST(HouseDoor, PassageIsAnnouncedOnTheGroundAtTheExitBeforeTheNextFloorShows) {
  DoorScene s;
  s.door->OpenDoor();
  s.PlayerAtDoor(true);
  s.door->Tap();
  ASSERT_EQ(s.passed, 1);
  EXPECT_EQ(s.last.Enter, (ink::Vec3{10, 0, 0}));
  EXPECT_EQ(s.last.Exit, (ink::Vec3{42.5f, 0, 0}));
  EXPECT_FALSE(s.nextShownBeforeListeners);
  // Without an exit point the creatures come out at the door itself.
  s.door->ExitPoint.Reset();
  EXPECT_EQ(s.door->EnterExitPoint().Exit, (ink::Vec3{10, 0, 0}));
}

TEST(HouseDoor, ShutDoorShowsItsNoticeTranslatedWhenItIsASheetKeyAndAsWrittenOtherwise) {
  DoorScene s;
  s.PlayerAtDoor(true);
  s.door->Tap();
  EXPECT_EQ(s.bannerText->text, "Clear the room first");  // the template's key, in English
  s.notifications->Hide();
  s.notifications->CancelInvoke();
  s.door->messageNotification = "Locked from the inside";
  s.door->Tap();
  EXPECT_EQ(s.bannerText->text, "Locked from the inside");
}

TEST(HouseDoor, ExitSignIsGreenWhenOpenAndGreyWhenShut) {
  DoorScene s;
  auto sign = [&] { return s.door->exitIcon->sprite; };
  EXPECT_EQ(sign(), "Sprites/missions/exit_gray");
  s.door->OpenDoor();
  EXPECT_TRUE(s.door->StartIsOpened);
  EXPECT_EQ(sign(), "Sprites/missions/exit_green");
  s.door->CloseDoor();
  EXPECT_FALSE(s.door->StartIsOpened);
  EXPECT_EQ(sign(), "Sprites/missions/exit_gray");

  // A door authored open shows green from its first frame.
  HouseWorld h;
  Door* open = h.MakeDoor({0, 0, 0});
  open->StartIsOpened = true;
  h.w.Frames(1);
  EXPECT_EQ(open->exitIcon->sprite, "Sprites/missions/exit_green");
}

TEST(HouseDoor, PromptShowsWhileThePlayerStandsInTheDoorArea) {
  DoorScene s;
  Player* player = s.w.MakePlayer({4, 0, 0});
  s.w.Frames(30);
  EXPECT_FALSE(s.door->isEnterCollision());
  player->Teleport({10, 0, 0});
  s.w.Frames(5);
  EXPECT_TRUE(s.door->isEnterCollision());
  // An enemy at the door changes nothing once the player has gone.
  s.Make("Prefabs/Creatures/Enemy", {10, 0, 0});
  player->Teleport({2, 0, 0});
  s.w.Frames(5);
  EXPECT_FALSE(s.door->isEnterCollision());
}

TEST(HouseDoor, ClearedRoomDoorIsShutForGood) {
  DoorScene s;
  s.door->OpenDoor();
  s.door->ClearRoom();
  EXPECT_FALSE(s.door->StartIsOpened);
  EXPECT_EQ(s.door->exitIcon->sprite, "Sprites/missions/exit_gray");
  EXPECT_TRUE(s.door->clearText->ActiveSelf());
  EXPECT_FALSE(s.door->Owner().GetComponent<ink::BoxCollider2D>()->Enabled());
}

TEST(HouseDoor, UnlockerOpensItsDoorWhenAsManyEnemiesDiedAsItsSpawnerBrings) {
  HouseWorld h;
  Door* entered = h.MakeDoor({0, 0, 0});
  entered->OpenDoor();
  Door* door = h.MakeDoor({20, 0, 0});
  Spawner* spawner = h.MakeSpawner(3);
  auto* unlocker = door->Owner().AddComponent<UnlockerDoor>();
  unlocker->targetSpawner = spawner;
  unlocker->doorLocker = entered;
  h.w.Frames(1);
  Creature* enemy = h.Make("Prefabs/Creatures/Enemy");
  Creature* ally = h.Make("Prefabs/Creatures/Ally");
  HouseWorld::Die(enemy);
  HouseWorld::Die(ally);  // not an enemy
  HouseWorld::Die(enemy);
  EXPECT_FALSE(door->StartIsOpened);
  // Deaths while it is disabled do not count; enabled again it checks at once.
  unlocker->SetEnabled(false);
  HouseWorld::Die(enemy);
  unlocker->SetEnabled(true);
  EXPECT_FALSE(door->StartIsOpened);
  HouseWorld::Die(enemy);
  EXPECT_TRUE(door->StartIsOpened);
  EXPECT_FALSE(entered->StartIsOpened);
  EXPECT_TRUE(entered->clearText->ActiveSelf());

  // Once enough have died, a disable and enable opens it again at once.
  door->CloseDoor();
  unlocker->SetEnabled(false);
  unlocker->SetEnabled(true);
  EXPECT_TRUE(door->StartIsOpened);
}

TEST(HouseDoor, RefusalOpeningAndUseAreMissionSteps) {
  DoorScene s;
  std::vector<std::string> steps;
  ink::Connection c = MissionLog::EventStep.Subscribe([&](const std::string& step, const std::string&) { steps.push_back(step); });
  s.PlayerAtDoor(true);
  s.door->Tap();
  s.door->OpenDoor();
  s.door->Tap();
  c.Disconnect();
  EXPECT_EQ(steps, (std::vector<std::string>{"door shut", "door opened", "door used"}));
}

}  // namespace
}  // namespace inkfront
