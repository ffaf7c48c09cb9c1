/*
 * Moves the entries on each track through time, reports the ones that finish and poses a skeleton
 * from them. Update works in two passes: it advances every track and collects completions, then
 * calls the handlers, which may change tracks freely. An entry taken off its track moves to
 * retired_ and lives until the next Update begins. Apply only reads the track times, so it can be
 * called repeatedly or after SetTrackTime alone.
 */
#include "engine/skeleton/animation_state.h"

#include <cmath>
#include <mutex>
#include <set>

#include "engine/base/log.h"
#include "engine/skeleton/skeleton.h"

namespace ink {
namespace {
// Unknown names already reported, by skeleton file, so a state machine asking every frame logs once.
bool FirstReport(const std::string& source, std::string_view name) {
  // Shared by every AnimationState in the process, hence the lock.
  static std::mutex mutex;
  static std::set<std::pair<std::string, std::string>> reported;
  std::lock_guard lock(mutex);
  return reported.emplace(source, std::string(name)).second;
}
}  // namespace

// With a duration of 0.8 and a track time of 1.8, a looping entry shows 0.2, or 0.6 in reverse; a
// non-looping one holds 0.8, or 0 in reverse. The duration must be above 0, or fmod has no valid
// result.
float TrackEntry::AnimationTime() const {
  const float d = animation_->duration;
  float t = trackTime_;
  if (loop_) {
    t = std::fmod(t, d);
  } else if (t > d) {
    t = d;
  }
  return reverse_ ? d - t : t;
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
  if (track < 0 || track >= kTracks) {
    Log::Warning("animation track " + std::to_string(track) + " does not exist (0.." + std::to_string(kTracks - 1) + ")");
    return nullptr;
  }
  const Animation* animation = data_->FindAnimation(name);
  if (!animation) {
    if (FirstReport(data_->Source(), name))
      Log::Warning(data_->Source() + ": no animation named '" + std::string(name) + "'");
    return nullptr;
  }
  if (tracks_[static_cast<std::size_t>(track)]) retired_.push_back(std::move(tracks_[static_cast<std::size_t>(track)]));
  tracks_[static_cast<std::size_t>(track)] = std::make_shared<TrackEntry>(*animation, track, loop);
  return tracks_[static_cast<std::size_t>(track)].get();
}

TrackEntry* AnimationState::GetCurrent(int track) const {
  if (track < 0 || track >= kTracks) return nullptr;
  return tracks_[static_cast<std::size_t>(track)].get();
}

void AnimationState::ClearTrack(int track) {
  if (track < 0 || track >= kTracks || !tracks_[static_cast<std::size_t>(track)]) return;
  retired_.push_back(std::move(tracks_[static_cast<std::size_t>(track)]));
}

void AnimationState::ClearTracks() {
  for (int t = 0; t < kTracks; ++t) ClearTrack(t);
}

void AnimationState::Update(float deltaSeconds) {
  retired_.clear();
  completed_.clear();
  for (auto& entry : tracks_) {
    if (!entry) continue;
    const float d = entry->animation_->duration;
    const float before = entry->trackTime_;
    const float after = before + deltaSeconds * entry->timeScale_;
    entry->trackTime_ = after;
    // A time scale or step of 0 finishes nothing, even for an entry standing exactly at its end.
    if (after <= before) continue;
    if (entry->loop_) {
      // One notice per loop finished in this step.
      const long loops = static_cast<long>(std::floor(after / d)) - static_cast<long>(std::floor(before / d));
      for (long i = 0; i < loops; ++i) completed_.push_back(entry);
    } else if (before < d && after >= d) {
      completed_.push_back(entry);
    }
  }
  for (std::size_t i = 0; i < completed_.size(); ++i) {
    // The copy keeps the entry alive while its handlers run, even if they take it off the track.
    std::shared_ptr<TrackEntry> entry = completed_[i];
    // Skipped when an earlier handler replaced or cleared it.
    if (tracks_[static_cast<std::size_t>(entry->track_)] != entry) continue;
    entry->Complete(*entry);
    // The entry's own handler may have replaced it, in which case the state's event is not raised.
    if (tracks_[static_cast<std::size_t>(entry->track_)] != entry) continue;
    Complete(*entry);
  }
}

void AnimationState::Apply(Skeleton& skeleton) const {
  // Without this reset, bones keyed by an animation that has since been replaced would keep its
  // last pose. Later tracks overwrite earlier ones per channel and do not add to them, as each
  // starts from the setup values.
  skeleton.SetToSetupPose();
  const BonePose* setup = skeleton.SetupPose().data();
  BonePose* pose = skeleton.Locals().data();
  for (const auto& entry : tracks_)
    if (entry) entry->animation_->Apply(setup, pose, entry->AnimationTime());
}

}  // namespace ink
