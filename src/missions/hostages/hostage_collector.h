#pragma once
// HostageCollector: the area at the collection point. Each hostage that reaches it is counted and
// taken out of the scene; when enough have come in, the briefing's completion message is typed
// and the level is won.
#include <cstdint>

#include "engine/object/registry.h"
#include "missions/mission_wiring.h"

namespace ink {
class Text;
}

namespace inkfront {

class HostageCollector : public ink::Component, public MissionWiring {
 public:
  static void Describe(ink::TypeBuilder<HostageCollector>& t);  // in the .cpp: needs the text type

  static constexpr const char* kCounterKey = "rescued_hostages";
  static constexpr float kWinDelay = 3;

  ink::Ref<ink::Text> countCurrent;  // may be empty
  std::int32_t countHostage = 0;
  std::int32_t countHostageTotal = 4;

  void UpdateHostageView();
  void CheckWin();
  void UpdateHostage() { ++countHostage; }

  void Start() override;
  void OnTriggerEnter2D(ink::Collider2D& other) override;

  int BriefSteps() const override { return 1; }
  std::vector<std::string> TextKeys() const override { return {kCounterKey}; }

 private:
  bool won_ = false;
};

}  // namespace inkfront
