#pragma once
// Zombie: walks at the player and, once within reach, bites every reaction time. Its armour is
// cut by 100 at set-up, so a lightly armoured zombie takes full damage from the first hit.
#include "creatures/creature.h"

namespace ink {
class AudioSource;
}

namespace inkfront {

class Player;

class Zombie : public Creature {
 public:
  static void Describe(ink::TypeBuilder<Zombie>& t);  // in zombie.cpp: needs AudioSource

  static constexpr std::int32_t kArmorCut = 100;

  float currentTimeAttack = 0;
  ink::Ref<Player> player;
  ink::TemplateRef bloodNormal;
  ink::Ref<ink::AudioSource> audioSource;  // the bite sound

  void Init() override;
  void Move() override;

  void UpdateModel(int direction);
  static bool GetStateDead(const Creature* creature);

 private:
  void Bite(int side);
};

}  // namespace inkfront
