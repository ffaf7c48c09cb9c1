#pragma once
// SeriesNotification: the banner of one kill series. It holds one skeletal figure per series
// (indexed by the series' value) and shows the one asked for: its starting animation, then
// "<name>-idle", then "<name>-appear" played backwards to leave, then it removes itself. A newer
// banner cuts the exit short (ClearTrack).
#include <cstdint>
#include <string>
#include <vector>

#include "core/enums.h"
#include "engine/object/registry.h"
#include "engine/routine/routine.h"

namespace ink {
class SkeletonGraphic;
class TrackEntry;
class Text;
}  // namespace ink

namespace inkfront {

class SeriesNotification : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<SeriesNotification>& t);  // needs the full field types

  static constexpr float kClearSpeed = 4;  // how much faster a replaced banner leaves

  std::vector<ink::Ref<ink::SkeletonGraphic>> skeletonGraphics;  // one per series value
  std::int32_t currentIndex = 0;
  std::string animationName;
  ink::TrackEntry* currentTrack = nullptr;

  void Init(TypeNotificationSeries type);
  // Another banner replaces this one: leave at four times the speed and go.
  void ClearTrack();

 private:
  ink::Routine Show();
  ink::SkeletonGraphic* Current() const;
};

}  // namespace inkfront
