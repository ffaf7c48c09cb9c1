#pragma once
// StateController: holds a creature's animation state and plays the matching animation on its
// skeleton. Track 0 carries the whole body; track 1 the upper-body overlays (shooting, reloading,
// throwing), so a creature can walk while it shoots. "Keep" rows do not restart an animation that
// already plays on their track.
#include <string>
#include <string_view>

#include "core/enums.h"
#include "engine/object/registry.h"

namespace ink {
class SkeletonAnimation;
class TrackEntry;
}  // namespace ink

namespace inkfront {

class Creature;

class StateController : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<StateController>& t) { t.Field("Owner", &StateController::owner); }

  ink::Ref<Creature> owner;  // the creature this controller animates; set on the template
  // The owner's skeleton; when absent the controller does nothing, not even record a state.
  ink::Ref<ink::SkeletonAnimation> SkeletonAnimation;

  StateCreature PastState() const { return pastState_; }
  void SetPastState(StateCreature state) { pastState_ = state; }

  void Awake() override;

  void ChangeState(StateCreature nextState);
  // Starts `name` on a track and returns the new entry, or null when it did nothing.
  ink::TrackEntry* ChangeAnimation(std::string_view name, int trackNumber, float timeScale, bool loop, bool isRepitable);
  bool CheckTrack(std::string_view trackName, int trackNumber) const;

  // The reload animation of a weapon family.
  static std::string_view ReloadAnimation(WeaponType type);

 private:
  void OnComplete(ink::TrackEntry&);
  void OnDestroy() override { completion_.Disconnect(); }
  void Died();
  float OwnerSpeed() const;

  StateCreature pastState_ = StateCreature::Idle;
  ink::Connection completion_;
};

}  // namespace inkfront
