#pragma once
// Car: an armed vehicle. It drives in its configured direction until another car or the player
// blocks its sight area, and its gun fires backwards at allies, the player and hostages.
#include "creatures/creature.h"

namespace inkfront {

class Player;

class Car : public Creature {
 public:
  static void Describe(ink::TypeBuilder<Car>& t) {
    DescribeCreature(t);
    t.Field("model", &Car::model);
  }

  float currentTime = 0;
  ink::Ref<Player> player;
  ink::Ref<ink::GameObject> model;  // the body, turned to the driving direction
  bool isStop = false;

  void Init() override;
  void Move() override;
  void OnTriggerStay2D(ink::Collider2D& other) override;
  void OnTriggerExit2D(ink::Collider2D& other) override;

  static bool GetStateDead(const Creature* creature);
};

}  // namespace inkfront
