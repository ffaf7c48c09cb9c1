#pragma once
// The run report written by --report at the end of a headless run: one JSON object with what was
// played, how it ended, what it earned and the battle's events in order. The same seed and the
// same inputs give the same report.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace ink {
class World;
}

namespace inkfront {

class BattleLog;

struct RunFacts {
  std::string scene;
  std::string difficulty;
  std::uint64_t seed = 0;
  long long frames = 0;
};

// The profile's balances, counts and progress, as the report shows them.
nlohmann::json ProfileJson();
nlohmann::json MakeRunReport(const ink::World& world, const RunFacts& facts, const BattleLog& log);
// False (logged, naming the path) when the file cannot be written.
bool WriteRunReport(const std::string& path, const nlohmann::json& report);

}  // namespace inkfront
