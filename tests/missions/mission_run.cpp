/*
 * Builds a world around one scene and advances it frame by frame, with the bot acting before each
 * world tick. The constructor resets state that outlives a world, then subscribes to mission steps
 * and loads the scene last, so steps announced while loading are recorded too. PlayToTable
 * advances one frame at a time so that it can poll the level between frames, and the Saw methods
 * search the recorded strings.
 */
#include "missions/mission_run.h"

#include <algorithm>

#include "app/registration.h"
#include "battle/level.h"
#include "core/grenade_so.h"
#include "core/med_so.h"
#include "core/user_so.h"
#include "engine/app/presentation.h"
#include "engine/base/random.h"
#include "engine/object/assets.h"
#include "engine/object/scene_loader.h"
#include "engine/time/clock.h"
#include "meta/game_data.h"
#include "meta/gameplay_manager.h"
#include "missions/mission_log.h"
#include "weapons/battle_layers.h"

namespace inkfront::test {

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// Every run starts with the profile the first one had, so a run is the same run whatever ran
// before it.
void RestockProfile() {
  UserSO& user = GameplayManager::User();
  // Initialised on the first call only, so these keep the amounts found before a run spent
  // anything.
  static const std::int32_t grenades = user.GrenadeSO ? user.GrenadeSO->Amount : 0;
  static const std::int32_t meds = user.MedSo ? user.MedSo->Amount : 0;
  if (user.GrenadeSO) user.GrenadeSO->Amount = grenades;
  if (user.MedSo) user.MedSo->Amount = meds;
}
}  // namespace

MissionRun::MissionRun(const std::string& scene, std::uint64_t seed, Bot::Tuning tuning) : bot(tuning) {
  ink::Assets::SetRoot({});
  RegisterAllComponents();
  LoadGameData();
  RestockProfile();
  GameplayManager::SetCurrentDifficultyType(DifficultyType::Easy);
  Level::LevelData = {};
  ink::Random::Seed(seed);
  ink::Presentation::Install(world);
  SetupBattleLayers(world);
  world.SetSceneLoader(ink::SceneLoader::LoadSceneLogged);
  // The handler captures this, so it must be disconnected before the object goes.
  stepListener = MissionLog::EventStep.Subscribe(
      [this](const std::string& step, const std::string& detail) { steps.push_back(step + ":" + detail); });
  loaded = world.LoadSceneNow(scene);
}

MissionRun::~MissionRun() {
  bot.ReleaseAll();
  stepListener.Disconnect();
  ink::Time::SetTimeScale(1);
}

void MissionRun::Play(int frames) {
  for (int i = 0; i < frames; ++i) {
    bot.Step(world);
    world.Tick(kFrame);
  }
}

bool MissionRun::PlayToTable(float seconds) {
  // The cast truncates: 240 s is about 14400 frames.
  const int frames = static_cast<int>(seconds / kFrame);
  for (int i = 0; i < frames; ++i) {
    Play(1);
    if (Level::Instance && Level::Instance->TableShown()) return true;
  }
  return false;
}

bool MissionRun::Saw(const std::string& entry) const { return std::find(steps.begin(), steps.end(), entry) != steps.end(); }

bool MissionRun::SawStep(const std::string& step) const {
  // rfind from position 0 matches only a prefix, and the colon keeps "wave" from matching "wave
  // started:1".
  return std::any_of(steps.begin(), steps.end(), [&](const std::string& s) { return s.rfind(step + ":", 0) == 0; });
}

}  // namespace inkfront::test
