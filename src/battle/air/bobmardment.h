#pragma once
// Bobmardment: an air strike on a random timer. A warning shows for exactly two seconds, then a
// salvo of explosives falls at random places across a stretch of the level, 0.1 s apart.
#include <cstdint>
#include <string>

#include "engine/object/registry.h"
#include "engine/routine/routine.h"

namespace inkfront {

class Bobmardment : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<Bobmardment>& t);  // needs the full field types

  static constexpr float kWarningSeconds = 2;
  static constexpr float kDropInterval = 0.1f;
  // A salvo starts (after its warning): how many explosives it drops.
  static ink::Event<std::int32_t> EventSalvo;

  ink::TemplateRef _explosivePrefab;
  float randomLeftTime = 15, randomRightTime = 25;
  float LeftBorder = -10, RightBorder = 10;
  std::int32_t countDrop = 6;
  ink::Ref<ink::GameObject> notif;  // the warning
  std::string warningKey = "air_strike_warning";  // its text, in the player's language

  void Start() override;
  // No more strikes, and a warning on screen goes (the battle is over).
  void Stop();

 private:
  ink::Routine Spawn();
  bool over_ = false;
};

}  // namespace inkfront
