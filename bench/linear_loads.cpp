// Loads that must stay linear in their size: the preference store with 10,000 keys against 100,
// and a 32,000-line translation sheet with CRLF line ends against the same with LF. Each ratio
// should be near the size ratio (reported beside it); a quadratic step shows as far more.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/base/log.h"
#include "engine/storage/data_dir.h"
#include "engine/storage/file_io.h"
#include "engine/storage/preferences.h"
#include "engine/storage/preferences_json.h"
#include "localization/sheet_adapter.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// A data folder holding a preference file of `keys` values.
std::filesystem::path PreferenceFolder(int keys) {
  const auto folder = std::filesystem::temp_directory_path() / ("inkfront-bench-prefs-" + std::to_string(keys));
  std::filesystem::create_directories(folder);
  ink::PreferenceMap values;
  for (int i = 0; i < keys; ++i) {
    if (i % 2) values.emplace("key" + std::to_string(i), i);
    else values.emplace("key" + std::to_string(i), "text " + std::to_string(i));
  }
  ink::WriteFileAtomic(folder / ink::Preferences::kFileName, ink::SerializePreferences(values));
  return folder;
}

// Reads the store from the file and writes it back, as a change of one value does.
double LoadAndSave(const std::filesystem::path& folder) {
  ink::DataDir::Set(folder);
  ink::Preferences::Reload();
  const auto start = Clock::now();
  benchmark::DoNotOptimize(ink::Preferences::GetInt("key1"));
  ink::Preferences::Save();
  return Seconds(start);
}

void BM_PreferencesLoadAndSave(benchmark::State& state) {
  ink::Log::MuteEcho();
  constexpr int kFew = 100, kMany = 10000;
  const auto few = PreferenceFolder(kFew), many = PreferenceFolder(kMany);
  double fewSeconds = 0, manySeconds = 0;
  for (auto _ : state) {
    fewSeconds += LoadAndSave(few);
    manySeconds += LoadAndSave(many);
  }
  ink::Preferences::Reload();
  ink::DataDir::Set({});
  std::filesystem::remove_all(few);
  std::filesystem::remove_all(many);
  const double n = static_cast<double>(state.iterations());
  state.counters["ms_100_keys"] = fewSeconds / n * 1e3;
  state.counters["ms_10000_keys"] = manySeconds / n * 1e3;
  state.counters["ratio"] = manySeconds / fewSeconds;
  state.counters["size_ratio"] = static_cast<double>(kMany) / kFew;
}

std::string Sheet(int lines, const char* lineEnd) {
  std::string text = std::string("key,English,Russian,Arabic") + lineEnd;
  for (int i = 0; i < lines; ++i)
    text += "key" + std::to_string(i) + ",Text " + std::to_string(i) + ",\"Quoted, with a comma\",Plain" + lineEnd;
  return text;
}

double Read(const std::string& text) {
  const auto start = Clock::now();
  benchmark::DoNotOptimize(inkfront::SheetAdapter::ReadFrom(text, "bench.csv"));
  return Seconds(start);
}

void BM_SheetLineEnds(benchmark::State& state) {
  constexpr int kFew = 320, kMany = 32000;
  const std::string crlf = Sheet(kMany, "\r\n"), lf = Sheet(kMany, "\n"), small = Sheet(kFew, "\n");
  double crlfSeconds = 0, lfSeconds = 0, smallSeconds = 0;
  for (auto _ : state) {
    crlfSeconds += Read(crlf);
    lfSeconds += Read(lf);
    smallSeconds += Read(small);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["ms_32000_crlf"] = crlfSeconds / n * 1e3;
  state.counters["ms_32000_lf"] = lfSeconds / n * 1e3;
  state.counters["crlf_over_lf"] = crlfSeconds / lfSeconds;
  state.counters["crlf_size_ratio"] = static_cast<double>(crlf.size()) / static_cast<double>(lf.size());
  state.counters["lf_32000_over_320"] = lfSeconds / smallSeconds;
  state.counters["size_ratio"] = static_cast<double>(kMany) / kFew;
}

}  // namespace

BENCHMARK(BM_PreferencesLoadAndSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SheetLineEnds)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
