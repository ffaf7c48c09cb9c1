#pragma once
// Ally: a computer soldier on the player's side. It keeps a fixed whole-number distance to the
// right of whom it follows (the player unless told otherwise) and fires at enemies that stay in
// its sight area longer than its reaction time.
#include "creatures/creature.h"

namespace inkfront {

class Ally : public Creature {
 public:
  static void Describe(ink::TypeBuilder<Ally>& t) {
    DescribeCreature(t);
    t.Field("target", &Ally::target).Field("distanceFromThePlayer", &Ally::distanceFromThePlayer);
  }

  float currentTime = 0;
  ink::Ref<ink::GameObject> target;  // whom the ally follows; the player when not set
  float distanceFromThePlayer = 3;

  void Init() override;
  void Move() override;
  void OnTriggerStay2D(ink::Collider2D& other) override;

  void End();
  static bool GetStateDead(const Creature* creature);
};

}  // namespace inkfront
