#pragma once
// BattleLog: the battle's events in order (spawns, hits with their hit records, deaths, the result),
// as the run report prints them. It listens to the class-wide creature events and the level's
// win and loss; creatures are named by their ids ("Enemy 3").
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/damager_args.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"

namespace inkfront {

class Creature;

class BattleLog {
 public:
  BattleLog();
  ~BattleLog();
  BattleLog(const BattleLog&) = delete;
  BattleLog& operator=(const BattleLog&) = delete;

  const nlohmann::json& Events() const { return events_; }
  int Spawns() const { return spawns_; }
  int Hits() const { return hits_; }
  int Deaths() const { return deaths_; }
  // "win", "lose" or "" while the battle goes on.
  const std::string& Result() const { return result_; }

 private:
  static std::string Label(const Creature* c);
  nlohmann::json Hit(const DamagerArgs& a);
  void Add(nlohmann::json event);

  nlohmann::json events_ = nlohmann::json::array();
  int spawns_ = 0, hits_ = 0, deaths_ = 0;
  std::string result_;
  std::vector<ink::Connection> subscriptions_;
};

}  // namespace inkfront
