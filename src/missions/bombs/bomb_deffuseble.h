#pragma once
// BombDeffuseble: the bomb of the bomb house. The player defuses it by standing at it for
// TimeDiffuse seconds without leaving; stepping out even for a frame starts the count again. The
// bar shows the time still needed, from full to empty. A defuse stops the mission timer (so it
// never ends) and wins; if the timer runs out first, the bomb goes off and the mission is lost.
#include <string>
#include <vector>

#include "engine/object/registry.h"
#include "missions/mission_wiring.h"

namespace ink {
class AudioSource;
class Collider2D;
class Image;
}  // namespace ink

namespace inkfront {

class BombDeffuseble : public ink::Component, public MissionWiring {
 public:
  static void Describe(ink::TypeBuilder<BombDeffuseble>& t);  // in the .cpp: needs the full types

  static constexpr float TimeDiffuse = 10.0f;  // seconds at the bomb that defuse it
  static constexpr float kWinDelay = 3;

  float timeDiffuse = 0;               // seconds at the bomb in this attempt
  ink::Ref<ink::Image> progressBar;    // fill: the share of the time still needed
  ink::Ref<ink::GameObject> progress;  // the display, up while the player is at the bomb
  bool isDef = false;                  // the player is at the bomb
  ink::Ref<ink::AudioSource> sound;
  std::string def, undef;              // clips: reaching the bomb, the defuse done
  ink::TemplateRef explosion;          // goes off where the bomb stands when the timer runs out

  void OnEndTimer();
  bool Defused() const { return defused_; }
  bool Exploded() const { return exploded_; }

  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter2D(ink::Collider2D& other) override;
  void OnTriggerExit2D(ink::Collider2D& other) override;

  int BriefSteps() const override { return 1; }
  std::vector<std::string> WiringProblems() const override;

 private:
  void Defuse();
  bool defused_ = false;
  bool exploded_ = false;
};

}  // namespace inkfront
