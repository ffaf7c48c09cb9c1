#pragma once
// Multi-touch bookkeeping: fingers go down, move and lift between frames; Commit() at the frame
// boundary turns that into one phase per touch for the frame. A touch is reported Began on its
// first frame and Ended (or Cancelled) on its last, even when it lifted before a frame saw it.
#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace ink {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  std::int64_t id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;       // window pixels
  Vec2 deltaPosition;  // pixels moved since the previous frame
  bool primary = false;  // began while no other finger was down
};

class TouchTracker {
 public:
  void Begin(std::int64_t id, Vec2 position);
  void Move(std::int64_t id, Vec2 position);
  void End(std::int64_t id, Vec2 position);
  // The system took the touches away (focus lost, app sent to the background).
  void CancelAll();
  void Commit();

  // This frame's touches, in the order they began.
  const std::vector<Touch>& Touches() const { return frame_; }
  // The newest primary touch of the frame (one may end and the next begin in the same frame).
  const Touch* Primary() const;
  bool PrimaryIn(TouchPhase phase) const;
  bool AnyLive() const;

 private:
  struct Record {
    Touch touch;
    Vec2 live;      // where the finger is now
    Vec2 reported;  // position at the last commit
    Vec2 landed;    // where it went down: its Began frame reports that, even if it moved since
    bool began = true, moved = false, ended = false, cancelled = false, gone = false;
  };
  Record* Live(std::int64_t id);

  std::vector<Record> records_;
  std::vector<Touch> frame_;
};

}  // namespace ink
