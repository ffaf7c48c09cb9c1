// The save file through the real program: a headless bot battle in one run, its earnings read back
// by the next; and SIGTERM or Ctrl+C ending a run through its quit, so the file is written.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/temp_folder.h"
#include "meta/save_data.h"
#include "support/web_skip.h"

// Runs the built program as child processes and judges it by exit code, log and the files it
// leaves behind. Start launches a run and returns its id, Wait collects it or kills it once
// patience runs out, and the tests then parse the report and the save. The runs of one test append
// to a single log in the fixture's temporary folder, so a failure message shows the output of all
// of them so far. The children inherit this process's environment through the variable declared
// here.
extern char** environ;

namespace inkfront {
namespace {

using ink::testing::ReadText;

// Starts the program with `args`, its output going to `log`; returns its process id.
pid_t Start(const std::vector<std::string>& args, const std::filesystem::path& log) {
  std::vector<std::string> all{INKFRONT_PROGRAM};
  all.insert(all.end(), args.begin(), args.end());
  // These pointers lead into the strings held by `all`, which must not be changed or destroyed
  // until posix_spawn has returned.
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  // The argument list has to end with a null pointer.
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  // O_APPEND makes a second run add to the log of the first instead of writing over it.
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  // File actions run in the order they were added, so stderr is pointed at stdout only after
  // stdout has become the log.
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = -1;
  const int error = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  // posix_spawn returns its error number directly, and the id is not to be relied on when it
  // fails.
  return error == 0 ? pid : -1;
}

// The exit code; -1 when it did not exit by itself, or had not within `patience` (then it is killed).
int Wait(pid_t pid, std::chrono::seconds patience = std::chrono::seconds(300)) {
  const auto give_up = std::chrono::steady_clock::now() + patience;
  int status = 0;
  pid_t done = 0;
  // With WNOHANG, waitpid gives 0 while the child runs, its id once it has ended and -1 on an
  // error, so only 0 keeps the loop polling.
  while ((done = waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < give_up)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (done == 0) {
    kill(pid, SIGKILL);
    // This second wait blocks until the killed child is collected; without it a zombie would
    // remain.
    waitpid(pid, &status, 0);
    return -1;
  }
  // A child ended by a signal has no exit code and gives -1, which lets callers tell a clean quit
  // from a death by SIGTERM.
  if (done != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// The parser throws on text that is not valid JSON, so a broken report fails the test through the
// exception.
nlohmann::json Report(const std::filesystem::path& path) { return nlohmann::json::parse(ReadText(path)); }

class SaveFileProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    INK_SKIP_ON_WEB("a wasm program under node starts no processes and gets no signals");
  }
  std::vector<std::string> Headless(const std::string& scene) {
    // Runs started with this list share one data folder, which is how the second finds what the
    // first saved.
    return {"--headless", "--scene", scene, "--seed", "1", "--data-dir", folder_.path().string()};
  }
  std::string Log() const { return ReadText(folder_ / "log.txt"); }
  ink::testing::TempFolder folder_;
};

TEST_F(SaveFileProgram, WhatABotBattleCreditsIsReadBackByTheNextRun) {
  auto battle = Headless("Destroyer 1");
  battle.insert(battle.end(), {"--autoplay", "--frames", "3600", "--report", (folder_ / "battle.json").string()});
  pid_t pid = Start(battle, folder_ / "log.txt");
  ASSERT_GT(pid, 0);
  ASSERT_EQ(Wait(pid), 0) << Log();
  const nlohmann::json first = Report(folder_ / "battle.json");
  ASSERT_TRUE(first["result"] == "win" || first["result"] == "lose") << first["result"];
  const int money = first["profile"]["money"].get<int>();
  // 50 is what the signal test below finds in the save of a run stopped early, so only a larger
  // sum shows that the battle paid.
  EXPECT_GT(money, 50) << "the result table credits the battle";

  const SaveParse stored = ParseSaveData(ReadText(folder_ / "Save.json"));
  ASSERT_TRUE(stored.readable && stored.problems.empty());
  EXPECT_EQ(stored.data.Money, money);
  EXPECT_EQ(stored.data.Exp, first["profile"]["experience"].get<int>());
  EXPECT_EQ(stored.data.KeyCount, first["profile"]["keys"].get<int>());
  EXPECT_EQ(stored.data.CountGrenade, first["profile"]["grenades"].get<int>());

  auto next = Headless("Destroyer 1");
  // One frame and no autoplay: the profile in this report is the one that was loaded, with no
  // battle played on top.
  next.insert(next.end(), {"--frames", "1", "--report", (folder_ / "next.json").string()});
  pid = Start(next, folder_ / "log.txt");
  ASSERT_GT(pid, 0);
  ASSERT_EQ(Wait(pid), 0) << Log();
  EXPECT_EQ(Report(folder_ / "next.json")["profile"], first["profile"]) << "the second run starts where the first ended";
  // The log holds both runs, so this rules out a "Save: " line from either.
  EXPECT_EQ(Log().find("Save: "), std::string::npos) << Log();
}

TEST_F(SaveFileProgram, SigtermAndSigintEndARunThroughItsQuitAndTheSaveIsWritten) {
  for (const int signal : {SIGTERM, SIGINT}) {
    // A folder for each signal keeps the save written after SIGTERM from being taken for the one
    // after SIGINT.
    const std::filesystem::path data = folder_ / std::to_string(signal);
    std::filesystem::create_directories(data);
    // The frame limit is set so high that the signal, not the count, ends the run.
    const pid_t pid = Start({"--headless", "--scene", "Destroyer 1", "--frames", "100000000", "--data-dir", data.string()},
                            folder_ / "log.txt");
    ASSERT_GT(pid, 0);
    // The preferences are written while the run sets up, after the signal handlers are in place.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!std::filesystem::exists(data / "preferences.json") && std::chrono::steady_clock::now() < give_up)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(std::filesystem::exists(data / "preferences.json")) << Log();
    // With no save before the signal, the one read below must have been written on the way out.
    EXPECT_FALSE(std::filesystem::exists(data / "Save.json"));
    ASSERT_EQ(kill(pid, signal), 0);
    // Zero needs a normal exit: the default action of either signal would end the process and make
    // Wait return -1.
    EXPECT_EQ(Wait(pid, std::chrono::seconds(60)), 0) << "signal " << signal << ": it quit rather than died or ran on\n"
                                                      << Log();
    const SaveParse stored = ParseSaveData(ReadText(data / "Save.json"));
    EXPECT_TRUE(stored.readable && stored.problems.empty()) << "signal " << signal << "\n" << Log();
    EXPECT_EQ(stored.data.Money, 50);
  }
}

}  // namespace
}  // namespace inkfront
