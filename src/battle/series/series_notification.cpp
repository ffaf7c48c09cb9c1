/*
 * Plays one kill series' banner from entry to removal. Init picks the figure and starts the Show
 * routine, which waits out each animation in turn and finally destroys the object. ClearTrack may
 * come at any moment: it stops that routine and takes over both the exit animation and the
 * removal.
 */
#include "battle/series/series_notification.h"

#include "battle/level_text.h"
#include "engine/base/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/text.h"

namespace inkfront {

namespace {
constexpr const char* kRoutine = "banner";
}

void SeriesNotification::Describe(ink::TypeBuilder<SeriesNotification>& t) {
  t.Field("skeletonGraphics", &SeriesNotification::skeletonGraphics);
}

ink::SkeletonGraphic* SeriesNotification::Current() const {
  // The index comes from an enum value, so it is checked against the list, which may be shorter.
  if (currentIndex < 0 || static_cast<std::size_t>(currentIndex) >= skeletonGraphics.size()) return nullptr;
  return skeletonGraphics[static_cast<std::size_t>(currentIndex)].Get();
}

void SeriesNotification::Init(TypeNotificationSeries type) {
  currentIndex = ToInt(type);
  animationName = std::string(ink::EnumName(type));
  ink::SkeletonGraphic* figure = Current();
  if (!figure) {
    ink::Log::Error("series banner '" + Owner().Name() + "' has no figure for " + animationName);
    // Without a figure Show would never run, and nothing else would remove this object.
    ink::Destroy(&Owner());
    return;
  }
  figure->Owner().SetActive(true);
  // The series' name rides on the figure, in the player's language.
  if (auto* label = figure->Owner().GetComponentInChildren<ink::Text>()) SetText(label, LevelText(animationName, {label}));
  StartRoutine(kRoutine, Show());
}

ink::Routine SeriesNotification::Show() {
  ink::SkeletonGraphic* figure = Current();
  currentTrack = figure->GetCurrent(0);
  // A missing track skips its wait, so the routine still reaches the removal at its end.
  if (currentTrack) co_await ink::WaitForSeconds(currentTrack->EndTime());
  currentTrack = figure->SetAnimation(0, animationName + "-idle", false);
  if (currentTrack) co_await ink::WaitForSeconds(currentTrack->EndTime());
  currentTrack = figure->SetAnimation(0, animationName + "-appear", false);
  if (currentTrack) {
    currentTrack->SetReverse(true);
    co_await ink::WaitForSeconds(currentTrack->EndTime());
  }
  currentTrack = nullptr;
  ink::Destroy(&Owner());
}

void SeriesNotification::ClearTrack() {
  // Must come first: a running Show would otherwise set its next animation over the fast exit.
  StopRoutine(kRoutine);
  float wait = 0;
  if (ink::SkeletonGraphic* figure = Current()) {
    currentTrack = figure->SetAnimation(0, animationName + "-appear", false);
    if (currentTrack) {
      currentTrack->SetReverse(true);
      currentTrack->SetTimeScale(kClearSpeed);
      // Removal is timed to the sped-up exit: a 2 second animation is gone after 0.5 seconds. With
      // no figure or track the wait stays 0.
      wait = currentTrack->EndTime() / kClearSpeed;
    }
  }
  currentTrack = nullptr;
  ink::Destroy(&Owner(), wait);
}

}  // namespace inkfront
