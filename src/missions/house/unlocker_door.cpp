/*
 * Counts enemy deaths while enabled and compares them with the target spawner's total in Check,
 * which opens the door found at start. Check runs after each counted death and when the component
 * is enabled with its door already known.
 */
#include "missions/house/unlocker_door.h"

#include "battle/spawner.h"
#include "creatures/enemy.h"
#include "engine/object/game_object.h"
#include "missions/house/door.h"
#include "missions/house/floor_passage.h"

namespace inkfront {

void UnlockerDoor::Describe(ink::TypeBuilder<UnlockerDoor>& t) {
  t.Field("targetSpawner", &UnlockerDoor::targetSpawner)
      .Field("doorLocker", &UnlockerDoor::doorLocker)
      .Field("countKill", &UnlockerDoor::countKill)
      .Method("Check", &UnlockerDoor::Check);
}

// Until this has run `door` is empty and Check does nothing, but deaths heard by then are still
// counted.
void UnlockerDoor::Start() { door = Owner().GetComponent<Door>(); }

void UnlockerDoor::OnEnable() {
  Listen(Creature::EventDie, [this](const DamagerArgs& args) {
    if (!dynamic_cast<Enemy*>(args.Owner.Get())) return;
    ++countKill;
    Check();
  });
  if (door) Check();  // enabled again: the deaths counted before still hold
}

void UnlockerDoor::Check() {
  // With a total of 6 the fifth death returns here and the sixth goes on to open the door. The
  // total is read anew each time, so a spawner whose total grows raises the bar.
  if (!targetSpawner || !door || countKill < KillsToClear(*targetSpawner)) return;
  door->OpenDoor();
  if (doorLocker) doorLocker->ClearRoom();
}

std::vector<std::string> UnlockerDoor::WiringProblems() const {
  std::vector<std::string> out;
  if (!targetSpawner) out.push_back("UnlockerDoor on '" + Owner().Name() + "' has no target spawner");
  if (!Owner().GetComponent<Door>()) out.push_back("UnlockerDoor on '" + Owner().Name() + "' has no Door beside it");
  return out;
}

}  // namespace inkfront
