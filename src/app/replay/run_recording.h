#pragma once
// A run's input, recorded to be played back bit-exact. The file holds the scene, difficulty and
// seed, and for every frame its time step and the input events that arrived before it (what a
// person's devices or the bot sent, and the window's focus and minimise notices):
//   { "version": 1, "scene": "Destroyer 1", "difficulty": "easy", "seed": 7,
//     "frames": [ { "dt": 0.0166667, "events": [ { "t": "key_down", "k": 100 } ] }, ... ] }
// Played back with the same build, the same start profile and the same data, the run repeats
// frame for frame.
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace ink {
class World;
}

namespace inkfront {

struct RecordedFrame {
  float dt = 0;
  nlohmann::json events = nlohmann::json::array();
};

struct RunRecording {
  static constexpr int kVersion = 1;
  std::string scene, difficulty;
  std::uint64_t seed = 0;
  std::vector<RecordedFrame> frames;

  nlohmann::json ToJson() const;
  // A recording read from a file; nothing, with every problem logged naming the file and the
  // frame and event, when it cannot be played.
  static std::optional<RunRecording> Load(const std::string& path);
};

// Listens to the world's input from Start on; each Step closes one frame.
class RunRecorder {
 public:
  RunRecorder(ink::World& world, RunRecording header);
  ~RunRecorder();
  RunRecorder(const RunRecorder&) = delete;
  RunRecorder& operator=(const RunRecorder&) = delete;

  // The time step the frame about to tick uses: closes that frame's record.
  void EndFrame(float dt);
  bool Save(const std::string& path) const;

 private:
  ink::World& world_;
  RunRecording recording_;
  RecordedFrame current_;
};

// Feeds a recording's frames to the world, one per call.
class RunPlayer {
 public:
  explicit RunPlayer(RunRecording recording) : recording_(std::move(recording)) {}
  // Hands frame `frame`'s events to the input and the window notices to the world.
  void Feed(ink::World& world, long long frame) const;
  float FrameTime(long long frame) const;
  long long Frames() const { return static_cast<long long>(recording_.frames.size()); }

 private:
  RunRecording recording_;
};

}  // namespace inkfront
