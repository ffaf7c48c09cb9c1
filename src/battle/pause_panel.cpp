#include "battle/pause_panel.h"

#include "battle/level.h"
#include "battle/level_text.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "localization/localization_service.h"

namespace inkfront {

namespace {

bool CanPause() { return Level::Instance && !Level::Instance->TableShown(); }

}  // namespace

void PausePanel::Describe(ink::TypeBuilder<PausePanel>& t) {
  t.Field("title", &PausePanel::title)
      .Field("restartLabel", &PausePanel::restartLabel)
      .Field("menuLabel", &PausePanel::menuLabel);
}

void PausePanel::OnEnable() {
  Translate();
  Listen(LocalizationService::EventChangeLanguage(), [this] { Translate(); });
}

void PausePanel::Translate() {
  SetText(title.Get(), LevelText("paused", {title.Get()}));
  SetText(restartLabel.Get(), LevelText("restart", {restartLabel.Get()}));
  SetText(menuLabel.Get(), LevelText("menu", {menuLabel.Get()}));
}

void PausePanel::Toggle() {
  if (!CanPause()) return;
  if (Level::Instance->IsPause)
    Level::Instance->UnPause();
  else
    Level::Instance->Pause();
}

// Update runs while the time scale is 0, so the same key resumes.
void PausePanel::Update() {
  if (ink::Input::GetActionDown("Pause")) Toggle();
}

void PausePanel::OnApplicationFocus(bool focused) {
  if (!focused && CanPause() && !Level::Instance->IsPause) Level::Instance->Pause();
}

void PausePanel::OnApplicationPause(bool paused) {
  if (paused && CanPause() && !Level::Instance->IsPause) Level::Instance->Pause();
}

}  // namespace inkfront
