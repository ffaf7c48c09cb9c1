#pragma once
// AnimationState: what a skeleton plays, on numbered tracks applied in order, each overriding the
// bones it keys:
//   track 0  the whole body (idle, walk, run, crouch, jump, death...);
//   track 1  an upper-body overlay (shoot, reloads, grenade throw) that keys only arms and torso,
//            so the legs keep walking underneath.
// A track plays one TrackEntry at a time; SetAnimation replaces it at once (no cross-fade).
//
// Completion: an entry's Complete event (and the state's) fires when a non-looping entry reaches
// its end, once; a looping entry fires at the end of every loop. A non-looping entry then holds
// its last frame until it is replaced or cleared. A replaced or cleared entry never fires again,
// not even for an end it reached in the same Update. Handlers run inside Update, after every
// track has advanced, and may set animations.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/event.h"
#include "engine/skeleton/animation.h"
#include "engine/skeleton/skeleton_data.h"

namespace ink {

class Skeleton;

class TrackEntry {
 public:
  TrackEntry(const Animation& animation, int track, bool loop) : animation_(&animation), track_(track), loop_(loop) {}
  TrackEntry(const TrackEntry&) = delete;
  TrackEntry& operator=(const TrackEntry&) = delete;

  const Animation& GetAnimation() const { return *animation_; }
  const std::string& AnimationName() const { return animation_->name; }
  int Track() const { return track_; }

  // Multiplies game time for this entry; may change while it plays. Negative values count as 0.
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  // Plays the animation from its end towards its start.
  bool Reverse() const { return reverse_; }
  void SetReverse(bool reverse) { reverse_ = reverse; }

  // The animation's length, seconds.
  float EndTime() const { return animation_->duration; }
  // Seconds played since the entry started (scaled by TimeScale), not wrapped by loops.
  float TrackTime() const { return trackTime_; }
  void SetTrackTime(float seconds) { trackTime_ = seconds > 0 ? seconds : 0; }
  // The time inside the animation that is shown now, 0..EndTime().
  float AnimationTime() const;
  // A non-looping entry that has reached its end.
  bool IsComplete() const { return !loop_ && trackTime_ >= animation_->duration; }

  Event<TrackEntry&> Complete;

 private:
  friend class AnimationState;
  const Animation* animation_;
  int track_;
  bool loop_;
  bool reverse_ = false;
  float timeScale_ = 1;
  float trackTime_ = 0;
};

class AnimationState {
 public:
  static constexpr int kTracks = 4;

  explicit AnimationState(std::shared_ptr<const SkeletonData> data);

  // Starts `name` on `track` from its beginning, replacing what played there. An unknown name or
  // track logs a warning (once per name and skeleton file) and returns null, leaving the track
  // as it was. The pointer stays valid until the entry is replaced or cleared.
  TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
  // The entry playing on `track`, or null.
  TrackEntry* GetCurrent(int track) const;
  void ClearTrack(int track);
  void ClearTracks();

  // Advances every track by `deltaSeconds` of game time and raises completions.
  void Update(float deltaSeconds);
  // Poses the skeleton's locals: setup pose, then each track in order.
  void Apply(Skeleton& skeleton) const;

  // Raised for every completion on any track, after the entry's own Complete.
  Event<TrackEntry&> Complete;

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::array<std::shared_ptr<TrackEntry>, kTracks> tracks_;
  // Entries replaced during this Update, kept alive until the next so stale pointers held by
  // handlers of this frame do not dangle at once.
  std::vector<std::shared_ptr<TrackEntry>> retired_;
  std::vector<std::shared_ptr<TrackEntry>> completed_;
};

}  // namespace ink
