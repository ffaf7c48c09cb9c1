#pragma once
// ZonePlantBomb: the spot on the train where the charge goes. The first creature whose tag the
// zone lists plants the bomb the moment it walks in (no hold time): the charge shows, the hint
// goes, and the zone announces it once. Later entries are ignored.
#include <string>
#include <vector>

#include "engine/object/event.h"
#include "engine/object/registry.h"
#include "missions/mission_wiring.h"

namespace ink {
class Collider2D;
}

namespace inkfront {

class ZonePlantBomb : public ink::Component, public MissionWiring {
 public:
  static void Describe(ink::TypeBuilder<ZonePlantBomb>& t);

  static ink::Event<> EventTriggerZoneBomb;

  std::vector<std::string> zoneTagsTrgiggered;  // tags of the creatures that plant by entering
  ink::Ref<ink::GameObject> bombSprite;         // the planted charge, shown on planting
  ink::Ref<ink::GameObject> canvas;             // the zone's hint, hidden on planting
  bool isPlant = false;

  void PlantBomb();
  // The entry test; `state` (entered or left) is not used: only entries reach it.
  void OnTrigger(ink::Collider2D& collider, bool state);

  void OnTriggerEnter2D(ink::Collider2D& other) override { OnTrigger(other, true); }

  std::vector<std::string> WiringProblems() const override;
};

}  // namespace inkfront
