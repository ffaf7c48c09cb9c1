#pragma once
// Timer: a mission's countdown. It counts down while its object is active and shows the whole
// seconds left ("07" followed by the translated unit); in the first frame that begins below zero
// it hides itself and raises EndTimer, once. Missions show it with Enable and hide it with Disable.
#include <string>

#include "engine/object/event.h"
#include "engine/object/registry.h"

namespace ink {
class Text;
}

namespace inkfront {

class Timer : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<Timer>& t);  // fields in the .cpp: they need the full types

  static Timer* Instance;
  static ink::Event<> EndTimer;
  static constexpr const char* kUnitKey = "sec";

  ink::Ref<ink::Text> timer;
  float currentTime = 0;
  bool firstStartEnabled = false;  // hidden at creation: the mission shows it later
  std::string localizSec;

  Timer();
  ~Timer() override;

  void Enable();
  void Disable();
  void Reset(float value) { currentTime = value; }
  float CurrentValue() const { return currentTime; }

  void Awake() override;
  void Update() override;

 private:
  void ShowTime();
};

}  // namespace inkfront
