/*
 * Keeps the list of movables and walks it once per Update. For each one it picks a border pair,
 * lets it move if inside, then clamps the position. A removal sets a flag that makes the running
 * pass check the live list before touching an entry.
 */
#include "battle/gameplay_movement.h"

#include <algorithm>

#include "creatures/player_check.h"
#include "engine/object/transform.h"

namespace inkfront {

GameplayMovement* GameplayMovement::Instance = nullptr;

GameplayMovement::~GameplayMovement() {
  if (Instance == this) Instance = nullptr;
}

void GameplayMovement::Update() { MovePass(); }

void GameplayMovement::AddMovable(IMovable* movable) {
  if (movable) movebles_.push_back(movable);
}

void GameplayMovement::DelMovable(IMovable* movable) {
  auto it = std::find(movebles_.begin(), movebles_.end(), movable);
  if (it == movebles_.end()) return;
  movebles_.erase(it);
  removedDuringPass_ = true;
}

void GameplayMovement::MovePass() {
  // Iterating the copy keeps the loop valid when Move adds or removes entries; one added now first
  // moves in the next pass.
  pass_ = movebles_;
  removedDuringPass_ = false;
  for (IMovable* m : pass_) {
    // A movable removed by an earlier Move in this pass (it died) is not touched again.
    if (removedDuringPass_ && std::find(movebles_.begin(), movebles_.end(), m) == movebles_.end()) continue;
    ink::Transform* t = m->CurrentTransform();
    if (!t) continue;
    const bool player = CustomPlayerBorder && IsPlayerMovable(m);
    const float left = player ? leftBorderPlayer : leftBorder;
    const float right = player ? rightBorderPlayer : rightBorder;
    float x = t->Position().x;
    // Outside the borders Move is skipped: at x 43 with right border 42.7 it is only set back to
    // 42.7, and can move next frame.
    if (x >= left && x <= right) m->Move();
    if (removedDuringPass_ && std::find(movebles_.begin(), movebles_.end(), m) == movebles_.end()) continue;
    t = m->CurrentTransform();
    if (!t) continue;
    if (t->Position().x < left) t->SetPosition({left, 0, 0});
    if (t->Position().x > right) t->SetPosition({right, 0, 0});
  }
}

}  // namespace inkfront
