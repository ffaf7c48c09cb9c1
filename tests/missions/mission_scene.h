#pragma once
// A shipped mission scene in a prepared game world, on Easy, with a fresh data folder and start
// profile, the mission's steps as they are announced, and a hand that puts the player where a
// test needs it (showing the floor it stands on) and runs game time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "app/battle_world.h"
#include "app/registration.h"
#include "battle/level.h"
#include "creatures/player.h"
#include "engine/base/random.h"
#include "engine/object/assets.h"
#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/object/world.h"
#include "engine/storage/data_dir.h"
#include "engine/storage/preferences.h"
#include "meta/game_data.h"
#include "meta/gameplay_manager.h"
#include "meta/start_profile.h"
#include "missions/brief_mamager.h"
#include "missions/mission_log.h"

namespace inkfront::test {

struct MissionScene {
  static constexpr float kFrame = 1.0f / 60.0f;

  ink::test::TempDir data;
  ink::World world;
  std::vector<std::string> steps;  // "step:detail", in order
  ink::Connection stepsHeard;
  bool loaded = false;

  explicit MissionScene(const std::string& scene, std::uint64_t seed = 1) {
    ink::Assets::SetRoot({});
    RegisterAllComponents();
    LoadGameData();
    *StartProfile(PATH_START_PROFILE) = LoadUserSO(PATH_START_PROFILE);
    GameplayManager::User() = *StartProfile(PATH_START_PROFILE);
    GameplayManager::SetCurrentDifficultyType(DifficultyType::Easy);
    Level::LevelData = {};
    Level::IsWin = false;
    ink::DataDir::Set(data.Path());
    ink::Preferences::Reload();
    ink::Random::Seed(seed);
    PrepareGameWorld(world);
    stepsHeard = MissionLog::EventStep.Subscribe(
        [this](const std::string& step, const std::string& detail) { steps.push_back(step + ":" + detail); });
    loaded = world.LoadSceneNow(scene);
    Frames(2);  // the player is made and announced
  }
  ~MissionScene() {
    stepsHeard.Disconnect();
    Level::IsWin = false;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Tick(kFrame);
  }
  void Wait(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

  // Any object of the scene by name, shown or not.
  ink::GameObject* Object(const std::string& name) {
    for (ink::GameObject* root : world.ActiveScene().Roots())
      if (ink::GameObject* found = Within(*root, name)) return found;
    return nullptr;
  }
  static ink::GameObject* Within(ink::GameObject& o, const std::string& name) {
    if (o.Name() == name) return &o;
    for (ink::GameObject* child : o.Children())
      if (ink::GameObject* found = Within(*child, name)) return found;
    return nullptr;
  }
  template <class T>
  T* Component(const std::string& objectName) {
    ink::GameObject* o = Object(objectName);
    return o ? o->GetComponent<T>() : nullptr;
  }
  Player* ThePlayer() const { return world.FindObjectOfType<Player>(); }
  // Shows `floor` alone among `floors` (as its door would) and puts the player at x on it.
  void PutPlayer(float x, const std::string& floor = "", const std::vector<std::string>& floors = {}) {
    for (const std::string& f : floors)
      if (f != floor) Object(f)->SetActive(false);
    if (!floor.empty()) Object(floor)->SetActive(true);
    ThePlayer()->Teleport({x, 0, 0});
    Frames(3);  // the physics step sees it there
  }
  bool Heard(const std::string& stepAndDetail) const {
    return std::find(steps.begin(), steps.end(), stepAndDetail) != steps.end();
  }
  int BriefIndex() const { return BriefMamager::Instance ? BriefMamager::Instance->currentIndexBrief : -1; }
};

}  // namespace inkfront::test
