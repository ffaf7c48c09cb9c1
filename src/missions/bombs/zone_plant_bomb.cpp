/*
 * Turns a creature's entry into a single mission event: the trigger callback filters the collider
 * by creature and tag, then PlantBomb switches the scene objects and raises the static event that
 * TrainScenario listens to.
 */
#include "missions/bombs/zone_plant_bomb.h"

#include "creatures/creature.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "missions/mission_log.h"

namespace inkfront {

ink::Event<> ZonePlantBomb::EventTriggerZoneBomb;

void ZonePlantBomb::Describe(ink::TypeBuilder<ZonePlantBomb>& t) {
  t.Field("zoneTagsTrgiggered", &ZonePlantBomb::zoneTagsTrgiggered)
      .Field("bombSprite", &ZonePlantBomb::bombSprite)
      .Field("canvas", &ZonePlantBomb::canvas)
      .Field("isPlant", &ZonePlantBomb::isPlant)
      .Method("PlantBomb", &ZonePlantBomb::PlantBomb);
}

void ZonePlantBomb::OnTrigger(ink::Collider2D& collider, bool /*state*/) {
  if (isPlant) return;
  // Only a creature's own body plants: its hit areas carry no Creature.
  const Creature* creature = collider.Owner().GetComponent<Creature>();
  if (!creature) return;
  // Tags are compared exactly, and the return after the first match keeps a tag listed twice from
  // planting twice.
  for (const std::string& tag : zoneTagsTrgiggered) {
    if (creature->Owner().Tag() != tag) continue;
    MissionLog::Step("bomb planted", creature->Id());
    PlantBomb();
    return;
  }
}

// Does not test isPlant itself; OnTrigger does. The event comes last, so its listeners find the
// zone already marked and redrawn.
void ZonePlantBomb::PlantBomb() {
  isPlant = true;
  if (bombSprite) bombSprite->SetActive(true);
  if (canvas) canvas->SetActive(false);
  EventTriggerZoneBomb();
}

std::vector<std::string> ZonePlantBomb::WiringProblems() const {
  std::vector<std::string> out;
  const std::string name = "bomb zone '" + Owner().Name() + "'";
  if (zoneTagsTrgiggered.empty()) out.push_back(name + " lists no tag: nobody can plant the bomb");
  if (!Owner().GetComponent<ink::Collider2D>()) out.push_back(name + " has no trigger area");
  return out;
}

}  // namespace inkfront
