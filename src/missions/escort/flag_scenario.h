#pragma once
// FlagScenario: the flag capture, on the flag. The player takes the flag by standing in its area
// until the capture time has run out; stepping away holds the progress where it is. Once taken,
// the timer starts and the enemies come; when the timer runs out the flag is raised and the win is
// declared a second later.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/event.h"
#include "engine/object/registry.h"
#include "missions/mission_wiring.h"

namespace ink {
class Animator;
class Image;
class Text;
}  // namespace ink

namespace inkfront {

class Creature;
class Spawner;

class FlagScenario : public ink::Component, public MissionWiring {
 public:
  static void Describe(ink::TypeBuilder<FlagScenario>& t);  // fields in the .cpp: they need the full types

  static constexpr float kBriefDelay = 1;  // seconds from the timer's end to the win
  static constexpr float kResultDelay = 3;

  ink::Ref<ink::GameObject> timerText;
  std::vector<std::int32_t> distanceFromPlayer;
  ink::Ref<ink::Image> image;  // the capture bar
  ink::Ref<ink::Text> text;    // the capture percentage
  float second = 10;           // capture time still needed
  float secondStart = 10;      // the full capture time
  ink::Ref<Spawner> enemySpawner;
  ink::Ref<Spawner> enemySpawnerCar;
  ink::Ref<ink::Animator> animator;  // the raising of the flag; waits, disabled, for the timer's end
  bool IsComplete = false;
  bool isTriggeredFlag = false;
  std::int32_t indexAlly = 0;

  FlagScenario();

  void OnActiveted(Creature* creature);
  void OnEndTimer();
  void DelayBrief();
  // Share of the capture done, 0..1.
  float Progress() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter2D(ink::Collider2D& other) override;
  void OnTriggerExit2D(ink::Collider2D& other) override;

  int BriefSteps() const override { return 2; }  // the capture, the win
  std::vector<std::string> WiringProblems() const override;

 private:
  void Capture();
  ink::Connection timerEnd_;  // only from the capture to the timer's end
  bool timerEnded_ = false;
};

}  // namespace inkfront
