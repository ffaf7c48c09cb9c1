#pragma once
// GameplayMovement: the battle's movement driver. Every frame it calls Move on each registered
// movable inside the level's horizontal borders, and puts a movable that has left them back on the
// border line (at height and depth 0). A creature registers when it is initialised and unregisters
// when it dies; one may die inside another's Move, so the pass walks a snapshot of the list and
// skips whatever was removed meanwhile.
#include <vector>

#include "core/movable.h"
#include "engine/object/registry.h"

namespace inkfront {

class GameplayMovement : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<GameplayMovement>& t) {
    t.Field("leftBorder", &GameplayMovement::leftBorder)
        .Field("rightBorder", &GameplayMovement::rightBorder)
        .Field("CustomPlayerBorder", &GameplayMovement::CustomPlayerBorder)
        .Field("leftBorderPlayer", &GameplayMovement::leftBorderPlayer)
        .Field("rightBorderPlayer", &GameplayMovement::rightBorderPlayer);
  }

  static GameplayMovement* Instance;

  float leftBorder = -33.5f;
  float rightBorder = 42.7f;
  bool CustomPlayerBorder = false;
  float leftBorderPlayer = -33.5f;
  float rightBorderPlayer = 42.7f;

  // Published at creation, so components of the same scene find it whatever their order.
  GameplayMovement() { Instance = this; }
  ~GameplayMovement() override;
  void Update() override;

  void AddMovable(IMovable* movable);
  void DelMovable(IMovable* movable);
  const std::vector<IMovable*>& Movables() const { return movebles_; }

  // One movement pass (what Update does each frame).
  void MovePass();

 private:
  std::vector<IMovable*> movebles_;
  std::vector<IMovable*> pass_;
  bool removedDuringPass_ = false;
};

}  // namespace inkfront
