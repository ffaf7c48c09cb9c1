/*
 * Brings up a world's sound: the constructor opens the device, builds the player on it and loads
 * the clip files. Scene loads after the first then render the remaining clips in one go. The
 * starting volume is shared by the whole process, so it can be set before any audio system exists.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/base/log.h"
#include "engine/object/assets.h"

namespace ink {

AudioSystem& AudioSystem::Of(World& world) {
  if (auto* a = world.GetSystem<AudioSystem>()) return *a;
  return *world.AddSystem(std::make_unique<AudioSystem>());
}

float& AudioSystem::StartVolume() {
  static float volume = 1;
  return volume;
}

void AudioSystem::SetRunListenerVolume(World& world, float volume) {
  StartVolume() = std::clamp(volume, 0.0f, 1.0f);
  if (auto* a = world.GetSystem<AudioSystem>()) a->SetListenerVolume(volume);
}

AudioSystem::AudioSystem() {
  // The device keeps a volume set while closed and applies it in Open, so even the first sound has
  // the run's volume.
  device_.SetListenerVolume(StartVolume());
  device_.Open();
  player_ = std::make_unique<SoundPlayer>(device_);
  namespace fs = std::filesystem;
  // With an error code, a missing folder gives an empty loop instead of an exception.
  std::error_code ec;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(Assets::Root() / "Sounds", ec)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    try {
      // A symlink among the sounds may lead anywhere: keep to the asset folder.
      files.push_back(Assets::PathOf("Sounds/" + entry.path().filename().string(), ".json", "sounds"));
    } catch (const LoadError& e) {
      Log::Error(e.what());
    }
  }
  std::sort(files.begin(), files.end());  // a fixed order: a later file may not silently win by chance
  for (const auto& f : files) clips_.LoadFile(f);
}

void AudioSystem::SceneLoaded(bool firstOfRun) {
  if (firstOfRun || SkipsSounds()) return;
  while (clips_.RenderNext()) {
  }
}

AudioSystem::~AudioSystem() {
  player_->StopAll();
  // Members are destroyed in reverse order, which would take clips_ before player_; resetting here
  // makes the player go while clips and device still exist.
  player_.reset();
}

}  // namespace ink
