#pragma once
// SecretDocumentStepTwo: the escape area of the secret-documents house. Once the documents are
// complete, the player's arrival here starts the hold-out: the briefing moves on, the timer shows
// and the enemies keep coming from the camera's edge. When the timer runs out the evacuation plays
// and the mission is won. Before the documents, and again during the hold-out, arriving does nothing.
#include <string>
#include <vector>

#include "engine/object/registry.h"
#include "missions/mission_wiring.h"

namespace ink {
class Animator;
class Collider2D;
}  // namespace ink

namespace inkfront {

class Spawner;

class SecretDocumentStepTwo : public ink::Component, public MissionWiring {
 public:
  static void Describe(ink::TypeBuilder<SecretDocumentStepTwo>& t);  // in the .cpp: needs the full types

  static constexpr float kWinDelay = 3;

  bool isStep3 = false;               // the hold-out has started
  ink::Ref<ink::GameObject> text;     // the hold-out's label
  ink::Ref<inkfront::Spawner> enemySpawner;
  ink::Ref<ink::Animator> Animator;   // the evacuation, still until the timer ends

  ~SecretDocumentStepTwo() override { timerEnd_.Disconnect(); }

  void OnEndedTimer();

  void Awake() override;
  void OnTriggerEnter2D(ink::Collider2D& other) override;

  int BriefSteps() const override { return 2; }
  std::vector<std::string> WiringProblems() const override;

 private:
  ink::Connection timerEnd_;
};

}  // namespace inkfront
