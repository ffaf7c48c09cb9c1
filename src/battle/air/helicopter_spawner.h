#pragma once
// HelicopterSpawner: helicopter raids on a random timer. A warning shows for one second, then an
// attack helicopter comes in from the spawner's place and leaves the battle 20 seconds later.
#include <string>

#include "engine/object/registry.h"
#include "engine/routine/routine.h"

namespace inkfront {

class HelicopterSpawner : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<HelicopterSpawner>& t);  // needs the full field types

  static constexpr float kWarningSeconds = 1;
  static constexpr float kLifeSeconds = 20;
  static ink::Event<> EventRaid;

  ink::TemplateRef helicopter;
  float randomLeftTime = 20, randomRightTime = 30;
  ink::Ref<ink::GameObject> Text;  // the warning
  std::string warningKey = "helicopter_warning";

  void Start() override;
  // No more raids, and a warning on screen goes (the battle is over); a helicopter already in
  // the air flies its course.
  void Stop();

 private:
  ink::Routine Spawn();
  bool over_ = false;
};

}  // namespace inkfront
