// One write of the save file as the game makes it on every pause: the profile turned into text, the
// file it replaces kept as the backup, the new one written beside it, flushed to the disk and
// renamed into place. Target: at most 5 ms on the machine's own disk. The folder is made beside the
// program (not in a RAM-backed /tmp), or in $INKFRONT_BENCH_DIR.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/registration.h"
#include "core/item_repository.h"
#include "engine/base/log.h"
#include "engine/storage/data_dir.h"
#include "meta/game_data.h"
#include "meta/gameplay_manager.h"
#include "meta/save_data.h"
#include "meta/save_manager.h"
#include "meta/save_profile.h"

namespace {

std::filesystem::path MakeFolder() {
  // Beside the program, in the build folder: on the disk, and out of the source tree.
  std::error_code ignored;
  std::filesystem::path base = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
  if (const char* chosen = std::getenv("INKFRONT_BENCH_DIR"); chosen && *chosen) base = chosen;
  if (base.empty()) base = ".";
  std::string pattern = (base / "bench-save-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  return std::filesystem::absolute(pattern);
}

void BM_SaveWriteWithFlush(benchmark::State& state) {
  ink::Log::MuteEcho();
  inkfront::RegisterAllComponents();
  if (!inkfront::LoadGameData()) {
    state.SkipWithError("the catalogue does not load");
    return;
  }
  const std::filesystem::path folder = MakeFolder();
  if (folder.empty()) {
    state.SkipWithError("cannot make a folder to write in");
    return;
  }
  ink::DataDir::Set(folder);
  inkfront::SaveManager::Load();
  bool ok = true;
  for (auto _ : state) {
    inkfront::GameplayManager::AddMoney(1);  // a change, so every write really writes
    ok = inkfront::SaveManager::SaveToFile() && ok;
  }
  if (!ok) state.SkipWithError("a write failed");
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(folder / "Save.json"));
  state.SetLabel(folder.string());
  ink::DataDir::Set({});
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_SaveWriteWithFlush)->Unit(benchmark::kMillisecond)->Iterations(200);

// What the disk alone asks for the same bytes: write, flush, rename, flush the folder, with no
// text made and no backup kept. The gap to the benchmark above is the game's own cost.
void BM_BareFlushedWrite(benchmark::State& state) {
  const std::filesystem::path folder = MakeFolder();
  if (folder.empty()) {
    state.SkipWithError("cannot make a folder to write in");
    return;
  }
  const std::string bytes(827, 'x');
  const std::filesystem::path file = folder / "Save.json", temporary = folder / "Save.json.tmp";
  bool ok = true;
  for (auto _ : state) {
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ok = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ::fsync(fd) == 0 && ok;
    if (fd >= 0) ::close(fd);
    ok = ::rename(temporary.c_str(), file.c_str()) == 0 && ok;
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
  }
  if (!ok) state.SkipWithError("a write failed");
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_BareFlushedWrite)->Unit(benchmark::kMillisecond)->Iterations(200);

// The part that is not the disk: profile to text, and text back to a record.
void BM_SaveTextRoundTrip(benchmark::State& state) {
  inkfront::RegisterAllComponents();
  inkfront::LoadGameData();
  const inkfront::ItemRepository& catalogue = *inkfront::ItemRepository::Instance();
  for (auto _ : state) {
    const std::string text = inkfront::SerializeSaveData(
        inkfront::SaveDataFromProfile(inkfront::GameplayManager::User(), catalogue, inkfront::SurplusFlags{}));
    benchmark::DoNotOptimize(inkfront::ParseSaveData(text));
  }
}
BENCHMARK(BM_SaveTextRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
