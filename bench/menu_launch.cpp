// Launch to the first interactive menu frame, headless, from process start (target: at most
// 0.5 s). Each iteration starts the real program as a new process, as a player's tap on the icon
// would, and reads the figure it prints once the menu's first frame has run ("menu interactive N
// ms after launch", timed from the start of main). The wall time of the whole process (exec,
// dynamic loading, the frame and the exit) is reported beside it.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::filesystem::path Program() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "inkfront";
}

// Runs the program once; the printed figure in ms, or a negative number when it failed.
double LaunchOnce(const std::filesystem::path& dataDir) {
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  const std::string program = Program().string(), data = dataDir.string();
  std::vector<std::string> args{program, "--headless", "--frames", "1", "--data-dir", data};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  close(out[0]);
  if (spawned != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  const auto at = text.find("menu interactive ");
  if (at == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::atof(text.c_str() + at + 17);
}

void BM_MenuLaunch(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  // A player who has started before: the menu stays up rather than sending them to training.
  const auto data = std::filesystem::temp_directory_path() / ("inkfront-bench-launch-" + std::to_string(getpid()));
  std::filesystem::create_directories(data);
  std::ofstream(data / "preferences.json") << R"({"version": 1, "values": {"flTrainMap": 1}})";
  double interactive = 0, worst = 0;
  long runs = 0;
  for (auto _ : state) {
    const double ms = LaunchOnce(data);
    if (ms < 0) {
      state.SkipWithError("the program did not reach the menu");
      break;
    }
    interactive += ms;
    worst = std::max(worst, ms);
    ++runs;
  }
  std::filesystem::remove_all(data);
  if (runs == 0) return;
  state.counters["interactive_ms"] = interactive / static_cast<double>(runs);
  state.counters["worst_interactive_ms"] = worst;
  state.counters["target_ms"] = 500;
}
BENCHMARK(BM_MenuLaunch)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
