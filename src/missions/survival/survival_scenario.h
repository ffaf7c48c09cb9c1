#pragma once
// SurvivalScenario: zombie waves, one after another. Each wave is one full run of the zombie
// spawner; its zombies are counted down, and when the last one falls a window announces the next
// wave. The player confirms, then starts the next wave, which the spawner makes larger by its
// `enemyAddFactor`. With `wavesToWin` set, clearing that many waves wins the level (the scene
// sets the level's `additionalVictoryConditions`, so the first cleared wave does not end it);
// without it the waves never end.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/registry.h"
#include "missions/mission_wiring.h"

namespace ink {
class Text;
}

namespace inkfront {

class Spawner;
struct DamagerArgs;

class SurvivalScenario : public ink::Component, public MissionWiring {
 public:
  static void Describe(ink::TypeBuilder<SurvivalScenario>& t);  // in the .cpp: needs the full types

  static constexpr const char* kWaveKey = "zombie_wave";
  static constexpr float kResultDelay = 3;

  ink::Ref<Spawner> enemySpawner;
  ink::Ref<ink::Text> numberWave;    // the current wave's number
  ink::Ref<ink::Text> numberWave2;   // the wave-cleared window's message
  ink::Ref<ink::Text> amountZombie;  // zombies left in the wave
  ink::Ref<ink::GameObject> windowInfo, butOk, buttonNext;
  std::int32_t amountZ = 0;  // zombies left in the wave
  std::int32_t numberW = 1;  // the current wave, from 1
  std::int32_t wavesToWin = 0;  // waves to clear for the win; 0: endless

  void UpdateText();
  void UpdateAmount();
  void OnDieZombie(const DamagerArgs& args);
  // The confirm button: swaps itself for the next-wave button.
  void ShowAds();
  // The next-wave button: hides the window and starts the next, larger wave.
  void NextWave();

  void OnEnable() override;
  void Start() override;

  int BriefSteps() const override { return wavesToWin > 0 ? 1 : 0; }
  std::vector<std::string> TextKeys() const override { return {kWaveKey}; }
  std::vector<std::string> WiringProblems() const override;

 private:
  bool won_ = false;
};

}  // namespace inkfront
