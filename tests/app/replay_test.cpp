// Recording a run's input and playing it back: the replay repeats the run's report event for
// event; a recording that cannot be played is refused with its file and place named; and the
// program points a missing runtime folder at a private one.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/replay/run_recording.h"
#include "engine/app/application.h"
#include "engine/base/log.h"
#include "engine/storage/file_io.h"
#include "support/temp_dir.h"
#include "support/web_skip.h"

namespace inkfront {
namespace {

nlohmann::json ReadJson(const std::filesystem::path& p) {
  // Text that is not JSON makes parse throw, so a report that was never written ends the test
  // here.
  return nlohmann::json::parse(ink::ReadWholeFile(p).contents);
}

// Three runs share one data folder: the first leaves a save, the second records a bot battle on
// top of it, and the third replays that recording. Their order matters, since each needs the files
// of the one before.
TEST(Replay, ARecordedBotBattlePlaysBackToTheSameReportFromTheRecordedProfileLeavingTheSaveAlone) {
  ink::test::TempDir dir;
  const std::string rec = (dir.Path() / "run.json").string();
  const std::string first = (dir.Path() / "first.json").string(), again = (dir.Path() / "again.json").string();
  const std::string data = dir.Path().string();  // the player's real folder stays out of it
  // A player with a save: the recording carries it, and the replay starts from it.
  ASSERT_EQ(RunProgram({"--headless", "--data-dir", data, "--scene", "Destroyer 1", "--frames", "1"}), 0);
  ASSERT_TRUE(ink::ReadWholeFile(dir.Path() / "Save.json").Ok());
  ASSERT_EQ(RunProgram({"--headless", "--data-dir", data, "--scene", "Destroyer 1", "--difficulty", "medium",
                        "--autoplay", "--frames", "900", "--seed", "11", "--record", rec, "--report", first}),
            0);
  const nlohmann::json recording = ReadJson(rec);
  EXPECT_EQ(recording["scene"], "Destroyer 1");
  EXPECT_EQ(recording["difficulty"], "medium");
  EXPECT_EQ(recording["seed"], 11);
  // One entry per frame asked for, so the replay has a time step for each of the 900.
  ASSERT_EQ(recording["frames"].size(), 900u);
  // Taken after the recorded battle, so the folder now holds a later profile than the one the
  // recording started from. A replay that began from this file would start with the earnings
  // already in it.
  const std::string saveAfterBattle = ink::ReadWholeFile(dir.Path() / "Save.json").contents;
  ASSERT_FALSE(saveAfterBattle.empty()) << "the battle's earnings were saved";
  // No scene, difficulty, seed or frame count is given: they have to come from the recording.
  ASSERT_EQ(RunProgram({"--headless", "--data-dir", data, "--replay", rec, "--report", again}), 0);
  EXPECT_EQ(ink::ReadWholeFile(dir.Path() / "Save.json").contents, saveAfterBattle)
      << "a replay credits nothing to the player's own save";
  nlohmann::json a = ReadJson(first), b = ReadJson(again);
  // Two reports without events would also compare equal, so a real battle is required first.
  ASSERT_GT(a["events"].size(), 5u) << "a battle took place";
  a.erase("bot");  // the bot's own tally; the replay has no bot
  EXPECT_EQ(a.dump(), b.dump()) << "the same battle from the same profile, to the same profile";
}

TEST(Replay, ARecordingThatCannotBePlayedIsRefusedNamingTheFileAndPlace) {
  struct Case {
    const char* name;
    const char* contents;
    const char* says;
  };
  // Places are counted from 1: the step of 50 is the second entry and is reported as "frame 2",
  // and the unknown event is the second in the first frame, hence "frame 1, event 2".
  const Case cases[] = {
      {"not JSON", "{ frames", "not a JSON object"},
      {"another version", R"({"version": 9, "scene": "Destroyer 1", "difficulty": "easy", "seed": 1, "frames": []})",
       "version must be 1"},
      {"no seed", R"({"version": 1, "scene": "Destroyer 1", "difficulty": "easy", "frames": []})", "\"seed\""},
      {"a bad time step",
       R"({"version": 1, "scene": "Destroyer 1", "difficulty": "easy", "seed": 1, "frames": [{"dt": 0.016}, {"dt": 50}]})",
       "frame 2: time step out of range"},
      {"an unknown event",
       R"({"version": 1, "scene": "Destroyer 1", "difficulty": "easy", "seed": 1,
           "frames": [{"dt": 0.016, "events": [{"t": "key_down", "k": 100}, {"t": "telepathy"}]}]})",
       "frame 1, event 2: unknown event type 'telepathy'"},
      {"a start file outside the data folder's own",
       R"({"version": 1, "scene": "Destroyer 1", "difficulty": "easy", "seed": 1, "start": {"../../x": ""}, "frames": []})",
       "start: '../../x' is no file a run starts from"},
      {"a key without its code",
       R"({"version": 1, "scene": "Destroyer 1", "difficulty": "easy", "seed": 1,
           "frames": [{"dt": 0.016, "events": [{"t": "key_up"}]}]})",
       "frame 1, event 1: \"k\" must be a number"},
  };
  ink::test::TempDir dir;
  for (const Case& c : cases) {
    const auto file = dir.Write("bad.json", c.contents);
    // Every case writes the same file name, so without clearing, an error left by the previous
    // case could satisfy the check for the path.
    ink::Log::Clear();
    EXPECT_FALSE(RunRecording::Load(file.string())) << c.name;
    EXPECT_TRUE(ink::Log::Contains(file.string(), ink::LogLevel::Error)) << c.name;
    EXPECT_TRUE(ink::Log::Contains(c.says, ink::LogLevel::Error)) << c.name << ": wanted " << c.says;
    // The same file is refused through the program too, with exit code 1 rather than a run that
    // starts and stops.
    EXPECT_EQ(RunProgram({"--headless", "--data-dir", dir.Path().string(), "--replay", file.string()}), 1) << c.name;
  }
  EXPECT_NE(RunProgram({"--headless", "--replay", "x.json", "--autoplay"}), 0) << "a replay plays no bot";
  // Drops the errors provoked on purpose, so that tests run later in this process do not find them
  // in the log.
  ink::Log::Clear();
}

TEST(ProgramEnvironment, AMissingOrSharedRuntimeFolderIsReplacedByAPrivateOneAndAGoodOneKept) {
  INK_SKIP_ON_WEB("a page has no runtime folder to prepare");
  const char* before = std::getenv("XDG_RUNTIME_DIR");
  // Copied because setenv below may invalidate the pointer getenv returned; afterwards the pointer
  // is only compared with null.
  const std::string saved = before ? before : "";
  ink::test::TempDir dir;
  // mkdir's mode is cut down by the umask (0777 under 022 becomes 0755), so chmod sets the shared
  // folder's mode outright.
  const std::string shared = (dir.Path() / "shared").string(), mine = (dir.Path() / "mine").string();
  ::mkdir(shared.c_str(), 0777);
  ::chmod(shared.c_str(), 0777);
  ::mkdir(mine.c_str(), 0700);
  // Three unusable settings: empty, a folder that does not exist, and one that exists but is open
  // to everyone.
  for (const char* value : {"", "/no/such/folder", shared.c_str()}) {
    setenv("XDG_RUNTIME_DIR", value, 1);
    ink::Application::PrepareEnvironment();
    const std::string now = std::getenv("XDG_RUNTIME_DIR");
    struct stat st {};
    ASSERT_EQ(::stat(now.c_str(), &st), 0) << value;
    EXPECT_TRUE(S_ISDIR(st.st_mode)) << value;
    // 077 masks the group and other bits: 0700 gives 0, while 0755 would leave 055.
    EXPECT_EQ(st.st_mode & 077, 0u) << value << ": closed to others";
    // The variable must name another folder; tightening the mode of the shared one in place would
    // not pass.
    EXPECT_NE(now, value);
  }
  // A folder with mode 0700 made by this user already qualifies, so its path must come through
  // unchanged.
  setenv("XDG_RUNTIME_DIR", mine.c_str(), 1);
  ink::Application::PrepareEnvironment();
  EXPECT_EQ(std::string(std::getenv("XDG_RUNTIME_DIR")), mine);
  // The environment belongs to the whole process, so it is put back for later tests. A variable
  // that was not set is removed, as an empty value is a different state.
  if (before)
    setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
  else
    unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
}  // namespace inkfront
