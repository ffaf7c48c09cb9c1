#pragma once
// A run's input, recorded to be played back bit-exact. The file holds the scene, difficulty and
// seed, and for every frame its time step and the input events that arrived before it (what a
// person's devices or the bot sent, and the window's focus and minimise notices):
//   { "version": 1, "scene": "Destroyer 1", "difficulty": "easy", "seed": 7,
//     "start": { "Save.json": "...", "preferences.json": "..." },
//     "frames": [ { "dt": 0.0166667, "events": [ { "t": "key_down", "k": 100 } ] }, ... ] }
// "start" holds the data folder's files as the run began (the profile and the choices that shape
// the battle). A replay runs in a throw-away data folder made from them: the same profile, and the
// player's own save never credited a second time. Played back with the same build and assets,
// the run repeats frame for frame.
#include <cstdint>
#include <filesystem>
#include <map>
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
  std::map<std::string, std::string> start;  // data folder file name to contents
  std::vector<RecordedFrame> frames;

  // The data folder's files that shape a run, as they are now.
  static std::map<std::string, std::string> CurrentStart();
  // Writes `start` into `folder` (created); false, logged, when it cannot.
  bool WriteStart(const std::filesystem::path& folder) const;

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
