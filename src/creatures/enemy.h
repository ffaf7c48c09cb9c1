#pragma once
// Enemy: a computer soldier. It keeps shooting range from the player, backs off when too close,
// walks away once the player is dead, regenerates when its configuration says so, and fires at
// allies, the player and hostages that stay in its sight area longer than its reaction time.
#include <memory>
#include <vector>

#include "creatures/creature.h"

namespace inkfront {

class Player;

class Enemy : public Creature {
 public:
  static void Describe(ink::TypeBuilder<Enemy>& t) {
    DescribeCreature(t);
    t.Field("masksRandom", &Enemy::masksRandom);
  }

  static constexpr float kCloseDistance = 5.0f;
  static constexpr float kStepBackDistance = 0.5f;
  static constexpr int kMaskChance = 34;  // in 100, for a bare-headed enemy

  float currentTime = 0;
  ink::Ref<Player> player;
  bool isRegened = false;
  std::vector<std::shared_ptr<ClothSO>> masksRandom;
  bool IsClose = false;

  void Init() override;
  void Move() override;
  void Update() override;
  void OnTriggerStay2D(ink::Collider2D& other) override;
  void OnTriggerExit2D(ink::Collider2D& other) override;

  void Walk(int direction);
  void UpdateModel(int direction);
  static bool GetStateDead(const Creature* creature);
};

}  // namespace inkfront
