#pragma once
// UnlockerDoor: opens the door on its own object once as many enemies have died (anywhere in the
// scene, while it is enabled) as its spawner brings, and marks the door the room was entered by as
// cleared. Enabled again after enough deaths, it opens the door at once.
#include <cstdint>

#include "engine/object/registry.h"
#include "missions/mission_wiring.h"

namespace inkfront {

class Door;
class Spawner;

class UnlockerDoor : public ink::Component, public MissionWiring {
 public:
  static void Describe(ink::TypeBuilder<UnlockerDoor>& t);

  ink::Ref<Spawner> targetSpawner;
  ink::Ref<Door> doorLocker;  // may be empty
  ink::Ref<Door> door;        // the door on this object, found when it first runs
  std::int32_t countKill = 0;

  void Check();

  void Start() override;
  void OnEnable() override;

  std::vector<std::string> WiringProblems() const override;
};

}  // namespace inkfront
