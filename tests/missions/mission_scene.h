#pragma once
// A shipped mission scene in a prepared game world, on Easy, with a fresh data folder and start
// profile, the mission's steps as they are announced, and a hand that puts the player where a
// test needs it (showing the floor it stands on) and runs game time.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "support/menu_world.h"
#include "creatures/player.h"
#include "engine/base/random.h"
#include "engine/object/scene.h"
#include "missions/brief_mamager.h"
#include "missions/mission_log.h"

namespace inkfront::test {

// The menu's fresh run (data folder, start profile, prepared world), with a level loaded instead.
struct MissionScene : MenuWorld {
  std::vector<std::string> steps;  // "step:detail", in order
  ink::Connection stepsHeard;
  bool loaded = false;

  explicit MissionScene(const std::string& scene, std::uint64_t seed = 1) {
    // A level started directly plays with the start profile's grenades and med-kits, whatever
    // an earlier test spent.
    GameplayManager::User() = *StartProfile(PATH_START_PROFILE);
    GameplayManager::SetCurrentDifficultyType(DifficultyType::Easy);
    Level::IsWin = false;
    ink::Random::Seed(seed);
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
