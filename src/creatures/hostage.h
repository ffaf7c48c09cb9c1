#pragma once
// Hostage: crouches where it was placed until the player comes within reach, is then announced
// once to the rescue missions and follows the player (or a set target) at a fixed distance.
#include "creatures/creature.h"

namespace inkfront {

class Player;

class Hostage : public Creature {
 public:
  static void Describe(ink::TypeBuilder<Hostage>& t) {
    DescribeCreature(t);
    t.Field("target", &Hostage::target);
  }

  static ink::Event<Hostage*> EventAssembled;

  ink::Ref<Player> player;
  bool IsPlayerCollection = false;
  ink::Ref<ink::GameObject> target;  // whom the hostage follows; the player when not set

  void Init() override;
  void Move() override;

  static bool GetStateDead(const Creature* creature);
};

}  // namespace inkfront
