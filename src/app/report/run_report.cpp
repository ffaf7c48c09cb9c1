/*
 * Assembles the run report as one JSON object and writes it to disk. The figures come from four
 * places: the facts the caller passes, the world's clock, the live Level if there is one, and the
 * battle log, with the player's balances added by ProfileJson. Since Level and profile are read as
 * they stand, the report must be made while the world still exists.
 */
#include "app/report/run_report.h"

#include <cmath>

#include "app/report/battle_log.h"
#include "battle/level.h"
#include "engine/base/log.h"
#include "engine/object/world.h"
#include "engine/storage/file_io.h"
#include "meta/gameplay_manager.h"

namespace inkfront {

nlohmann::json ProfileJson() {
  const UserSO& user = GameplayManager::User();
  // Grenades and medkits sit behind pointers that may be null; a missing one is reported as 0.
  return {{"money", user.Money},
          {"experience", user.Experience},
          {"grenades", user.GrenadeSO ? user.GrenadeSO->Amount : 0},
          {"medKits", user.MedSo ? user.MedSo->Amount : 0},
          {"keys", user.KeyCount},
          {"destroyerLevelsOpen", user.LevelDOpenedCount},
          {"missionLevelsOpen", user.LevelMOpenedCount}};
}

nlohmann::json MakeRunReport(const ink::World& world, const RunFacts& facts, const BattleLog& log) {
  nlohmann::json r;
  r["scene"] = facts.scene;
  r["difficulty"] = facts.difficulty;
  r["seed"] = facts.seed;
  r["frames"] = facts.frames;
  r["gameTime"] = std::round(world.GetClock().time * 1000.0) / 1000.0;
  r["result"] = log.Result().empty() ? "none" : log.Result();
  // Without a level, as in a menu, the battle keys below are absent rather than zero.
  if (const Level* level = Level::Instance) {
    // A mission ends its battle through the result table alone, without the wave battle's events.
    if (log.Result().empty() && level->BattleEnded())
      r["result"] = level->currentGameResult == GameResult::Win ? "win" : "lose";
    r["kills"] = level->countKills;
    r["score"] = level->score;
    r["comboPoints"] = level->comboPoint;
    const int times = level->RewardDoubled() ? 2 : 1;  // the advert credits the reward once more
    // With 150 earned and the reward doubled, this gives 2 * 150 = 300; undoubled it stays 150.
    r["moneyCredited"] = times * level->currentLevelMoney;
    r["experienceCredited"] = times * level->currentLevelExp;
    r["rewardDoubled"] = level->RewardDoubled();
    r["resultTableShown"] = level->TableShown();
  }
  r["profile"] = ProfileJson();
  r["counts"] = {{"spawns", log.Spawns()}, {"hits", log.Hits()}, {"deaths", log.Deaths()}};
  r["events"] = log.Events();
  return r;
}

bool WriteRunReport(const std::string& path, const nlohmann::json& report) {
  // The argument 1 puts each value on its own line, indented by one space per level, which keeps
  // text comparison of two reports readable.
  if (!ink::WriteFileAtomic(path, report.dump(1) + "\n")) {
    ink::Log::Error("report: cannot write " + path);
    return false;
  }
  return true;
}

}  // namespace inkfront
