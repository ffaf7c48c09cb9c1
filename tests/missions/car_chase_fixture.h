#pragma once
// A car chase scene as shipped ("Mission 7" or "Mission 13"), loaded headless with the real
// registrations and assets, a data folder of its own, the run report's log and the mission's steps
// collected.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/registration.h"
#include "app/report/battle_log.h"
#include "battle/level.h"
#include "battle/level_fixture.h"
#include "core/grenade_so.h"
#include "core/med_so.h"
#include "core/user_so.h"
#include "creatures/player.h"
#include "engine/app/presentation.h"
#include "engine/base/random.h"
#include "engine/object/assets.h"
#include "engine/object/game_object.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "meta/game_data.h"
#include "meta/gameplay_manager.h"
#include "missions/brief_mamager.h"
#include "missions/car/car_scenario.h"
#include "missions/car/car_spawner.h"
#include "missions/mission_log.h"
#include "weapons/battle_layers.h"

namespace inkfront::test {

class ChaseScene {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  ChaseScene(const std::string& scene, std::uint64_t seed) : data_("inkfront-chase-") {
    ink::Assets::SetRoot({});
    RegisterAllComponents();
    LoadGameData();
    Restock();
    ink::Random::Seed(seed);
    GameplayManager::SetCurrentDifficultyType(DifficultyType::Easy);
    Level::LevelData = CurrentLevelData{};
    Level::IsWin = false;
    steps_ = MissionLog::EventStep.Subscribe([this](const std::string& step, const std::string& detail) {
      steps.push_back(step + ":" + detail);
    });
    ink::Presentation::Install(world);
    SetupBattleLayers(world);
    world.SetSceneLoader(ink::SceneLoader::LoadSceneLogged);
    loaded = world.LoadSceneNow(scene);
    world.Tick(kFrame);  // the player is made in the first frame
    ride = world.FindObjectOfType<CarScenario>(true);
    schedule = world.FindObjectOfType<CarSpawner>(true);
  }
  ~ChaseScene() {
    steps_.Disconnect();
    Level::IsWin = false;
  }

  // Every battle starts with the grenades and med-kits the first one had.
  static void Restock() {
    UserSO& user = GameplayManager::User();
    static const std::int32_t grenades = user.GrenadeSO ? user.GrenadeSO->Amount : 0;
    static const std::int32_t meds = user.MedSo ? user.MedSo->Amount : 0;
    if (user.GrenadeSO) user.GrenadeSO->Amount = grenades;
    if (user.MedSo) user.MedSo->Amount = meds;
  }

  Player* player() const { return world.FindObjectOfType<Player>(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Tick(kFrame);
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
  // Walks the player into the vehicle's trigger area, as a person does, and lets physics see it.
  void Board() {
    player()->GetTransform().SetPosition(ride->GetTransform().Position());
    Frames(2);
  }
  int Count(const std::string& step) const {
    return static_cast<int>(std::count_if(steps.begin(), steps.end(),
                                          [&](const std::string& s) { return s.rfind(step + ":", 0) == 0; }));
  }

  TestDataDir data_;
  BattleLog log;  // what the run report is made of, from the scene's first object on
  ink::World world;
  bool loaded = false;
  CarScenario* ride = nullptr;
  CarSpawner* schedule = nullptr;
  std::vector<std::string> steps;

 private:
  ink::Connection steps_;
};

}  // namespace inkfront::test
