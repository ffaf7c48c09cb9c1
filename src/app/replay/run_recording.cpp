/*
 * Records a run to JSON and plays it back. RunRecorder listens to the input system, gathers events
 * for the current frame and closes that frame with its time step in EndFrame; Save then writes the
 * whole recording. Load checks such a file before handing it out, and RunPlayer returns events and
 * steps by frame index. The seed, scene, difficulty and starting data files travel with the
 * frames, because the same input repeats a battle only from the same start.
 */
#include "app/replay/run_recording.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "core/constants.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/input/input_event_json.h"
#include "engine/input/input_system.h"
#include "engine/object/world.h"
#include "engine/storage/data_dir.h"
#include "engine/storage/file_io.h"
#include "engine/storage/preferences.h"

namespace inkfront {

namespace {
// A step longer than this is no frame of a run (a stalled window runs at most this much).
constexpr float kLongestStep = 1.0f;
// The data folder's files a run starts from. Only these names are ever written back, so a
// recording cannot place a file anywhere else.
const std::vector<std::string>& StartFiles() {
  static const std::vector<std::string> names{Constants::NAME_SAVE_FILE, std::string(ink::Preferences::kFileName)};
  return names;
}
}  // namespace

// Reads the folder as it is at the moment of the call, so it belongs before the run changes those
// files. A file that cannot be read, such as a save that does not exist yet, is left out.
std::map<std::string, std::string> RunRecording::CurrentStart() {
  std::map<std::string, std::string> out;
  for (const std::string& name : StartFiles()) {
    const ink::ReadResult read = ink::ReadWholeFile(ink::DataDir::Path(name));
    if (read.Ok()) out[name] = read.contents;
  }
  return out;
}

// A folder that could not be created shows up as a failed write. The first failure stops the loop
// and leaves files already written in place.
bool RunRecording::WriteStart(const std::filesystem::path& folder) const {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  for (const auto& [name, contents] : start)
    if (!ink::WriteFileAtomic(folder / name, contents)) return false;
  return true;
}

nlohmann::json RunRecording::ToJson() const {
  nlohmann::json frameList = nlohmann::json::array();
  for (const RecordedFrame& f : frames) {
    nlohmann::json j{{"dt", f.dt}};
    // Left out for a frame without input, which keeps idle stretches short; Load takes a missing
    // list as no events.
    if (!f.events.empty()) j["events"] = f.events;
    frameList.push_back(std::move(j));
  }
  return {{"version", kVersion}, {"scene", scene},   {"difficulty", difficulty},
          {"seed", seed},         {"start", start}, {"frames", frameList}};
}

std::optional<RunRecording> RunRecording::Load(const std::string& path) {
  const ink::ReadResult read = ink::ReadWholeFile(path);
  if (!read.Ok()) {
    ink::Log::Error("replay: " + read.error);
    return std::nullopt;
  }
  // Returns nullopt so that a header check can log and leave in one statement. The frame checks
  // ignore the result and clear good instead.
  auto fail = [&path](const std::string& where, const std::string& what) {
    ink::Log::Error("replay: " + path + (where.empty() ? "" : ": " + where) + ": " + what);
    return std::nullopt;
  };
  const nlohmann::json doc = nlohmann::json::parse(read.contents, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object()) return fail("", "not a JSON object");
  if (doc.value("version", 0) != kVersion) return fail("", "version must be " + std::to_string(kVersion));
  RunRecording r;
  if (!doc.contains("scene") || !doc["scene"].is_string()) return fail("", "\"scene\" must be a text");
  r.scene = doc["scene"].get<std::string>();
  // A missing difficulty becomes empty text, which the next check refuses, so the field is
  // required.
  r.difficulty = doc.contains("difficulty") && doc["difficulty"].is_string() ? doc["difficulty"].get<std::string>() : "";
  if (r.difficulty != "easy" && r.difficulty != "medium" && r.difficulty != "hard")
    return fail("", "\"difficulty\" must be easy, medium or hard");
  // Negative and fractional numbers are refused here, before the conversion could change them.
  if (!doc.contains("seed") || !doc["seed"].is_number_unsigned()) return fail("", "\"seed\" must be a whole number");
  r.seed = doc["seed"].get<std::uint64_t>();
  if (doc.contains("start")) {
    if (!doc["start"].is_object()) return fail("", "\"start\" must be an object");
    for (const auto& [name, contents] : doc["start"].items()) {
      const auto& names = StartFiles();
      if (std::find(names.begin(), names.end(), name) == names.end())
        return fail("start", "'" + name + "' is no file a run starts from");
      if (!contents.is_string()) return fail("start", "'" + name + "' must be a text");
      r.start[name] = contents.get<std::string>();
    }
  }
  if (!doc.contains("frames") || !doc["frames"].is_array()) return fail("", "\"frames\" must be a list");
  // From here on errors are gathered, not returned at once, so one load can report several bad
  // frames. Messages count from 1: index 0 is "frame 1".
  bool good = true;
  const auto& frames = doc["frames"];
  for (std::size_t f = 0; f < frames.size(); ++f) {
    const std::string where = "frame " + std::to_string(f + 1);
    const auto& frame = frames[f];
    RecordedFrame out;
    if (!frame.is_object() || !frame.contains("dt") || !frame["dt"].is_number()) {
      fail(where, "needs a time step \"dt\"");
      good = false;
      continue;
    }
    out.dt = frame["dt"].get<float>();
    // Both 0 and kLongestStep pass. The negated form also refuses a NaN, for which each comparison
    // is false.
    if (!(out.dt >= 0 && out.dt <= kLongestStep)) {
      fail(where, "time step out of range");
      good = false;
    }
    if (frame.contains("events")) {
      if (!frame["events"].is_array()) {
        fail(where, "\"events\" must be a list");
        good = false;
        continue;
      }
      for (std::size_t e = 0; e < frame["events"].size(); ++e) {
        std::string error;
        // Converted only as a check; the frame keeps the JSON, and Feed converts it again.
        if (!ink::EventFromJson(frame["events"][e], error)) {
          fail(where + ", event " + std::to_string(e + 1), error);
          good = false;
        }
      }
      out.events = frame["events"];
    }
    r.frames.push_back(std::move(out));
  }
  if (!good) return std::nullopt;  // a replay that diverges part way is worth nothing
  return r;
}

// The tap captures this, so the recorder must stay at one address while it is set. Events with no
// JSON form are skipped. Without an input system the error is logged and EndFrame still records
// time steps.
RunRecorder::RunRecorder(ink::World& world, RunRecording header) : world_(world), recording_(std::move(header)) {
  if (auto* input = world_.GetSystem<ink::InputSystem>())
    input->SetEventTap([this](const SDL_Event& e) {
      if (auto j = ink::EventToJson(e)) current_.events.push_back(std::move(*j));
    });
  else
    ink::Log::Error("record: the world has no input to record");
}

// Removes the tap before its captured pointer dangles; the world must therefore outlive the
// recorder.
RunRecorder::~RunRecorder() {
  if (auto* input = world_.GetSystem<ink::InputSystem>()) input->SetEventTap(nullptr);
}

// Call once per frame, after its input has arrived: events tapped since the previous call belong
// to this frame.
void RunRecorder::EndFrame(float dt) {
  current_.dt = dt;
  recording_.frames.push_back(std::move(current_));
  current_ = RecordedFrame{};
}

// Writes closed frames only; events tapped since the last EndFrame are not included.
bool RunRecorder::Save(const std::string& path) const {
  if (!ink::WriteFileAtomic(path, recording_.ToJson().dump() + "\n")) {
    ink::Log::Error("record: cannot write " + path);
    return false;
  }
  return true;
}

// Frames count from 0, so a recording of 3 frames answers to 0, 1 and 2; other numbers feed
// nothing.
void RunPlayer::Feed(ink::World& world, long long frame) const {
  if (frame < 0 || frame >= Frames()) return;
  for (const auto& j : recording_.frames[static_cast<std::size_t>(frame)].events) {
    std::string error;
    const auto e = ink::EventFromJson(j, error);  // checked when loaded
    if (!e) continue;
    // Minimise and focus changes notify the world directly, so a pause falls on the same frame as
    // in the recorded run. The event then goes on to Input like the others.
    if (e->type == SDL_WINDOWEVENT) {
      switch (e->window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: world.NotifyPause(true); break;
        case SDL_WINDOWEVENT_RESTORED: world.NotifyPause(false); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: world.NotifyFocus(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: world.NotifyFocus(true); break;
        default: break;
      }
    }
    ink::Input::HandleEvent(*e);
  }
}

// Gives 0 outside the recording, but 0 is also a valid recorded step, so compare with Frames() to
// find the end.
float RunPlayer::FrameTime(long long frame) const {
  if (frame < 0 || frame >= Frames()) return 0;
  return recording_.frames[static_cast<std::size_t>(frame)].dt;
}

}  // namespace inkfront
