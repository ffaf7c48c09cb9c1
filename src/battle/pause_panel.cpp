/*
 * Toggles the battle's pause by comparing the key press with the pause state LateUpdate stored in
 * the previous frame.
 */
#include "battle/pause_panel.h"

#include "battle/level.h"
#include "engine/input/input.h"

namespace inkfront {

namespace {

bool CanPause() { return Level::Instance && !Level::Instance->TableShown(); }

}  // namespace

// Update runs while the time scale is 0, so the same key resumes.
void PausePanel::Update() {
  if (!ink::Input::GetActionDown("Pause") || !CanPause()) return;
  Level& level = *Level::Instance;
  if (pausedBefore_) {
    // If the menu has already resumed the battle this frame, IsPause is false and the key press
    // does nothing more.
    if (level.IsPause) level.UnPause();
  } else if (!level.IsPause) {
    level.Pause();
  }
}

// Stored after Update has used the old value.
void PausePanel::LateUpdate() { pausedBefore_ = Level::Instance && Level::Instance->IsPause; }

void PausePanel::OnApplicationFocus(bool focused) {
  if (!focused && CanPause() && !Level::Instance->IsPause) Level::Instance->Pause();
}

void PausePanel::OnApplicationPause(bool paused) {
  if (paused && CanPause() && !Level::Instance->IsPause) Level::Instance->Pause();
}

}  // namespace inkfront
