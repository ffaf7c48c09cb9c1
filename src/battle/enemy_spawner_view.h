#pragma once
// EnemySpawnerView: the look of one door. It blinks its lamp (or plays its signal animation) when
// an enemy is announced at this door and plays the door animation when that enemy appears.
// Creatures of other doors or of explicit positions are ignored: their spawn point differs.
#include <string>

#include "engine/object/registry.h"
#include "engine/routine/routine.h"

namespace ink {
class Animator;
class SpriteRenderer;
}  // namespace ink

namespace inkfront {

class Creature;
class DoorEnemy;

class EnemySpawnerView : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<EnemySpawnerView>& t);  // in the .cpp: needs the renderers

  // States played on the two animators.
  static constexpr const char* kSignalState = "Signal";
  static constexpr const char* kOpenState = "Open";
  static constexpr float kRedSeconds = 1.0f, kYellowSeconds = 0.5f;

  ink::Ref<ink::Animator> animation;
  ink::Ref<ink::Animator> animationDoor;
  bool doorLamp = false;
  ink::Ref<ink::SpriteRenderer> spriteRenderer;
  std::string doorYellow;  // sprite names
  std::string doorRed;
  ink::Ref<DoorEnemy> doorEnemy;

  void OnEnable() override;

  void Signal(Creature* creature);
  void Spawn(Creature* creature);

 private:
  bool FromThisDoor(Creature* creature) const;
  void ShowLamp(const std::string& sprite);
  ink::Routine Lamp();
};

}  // namespace inkfront
