#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/log.h"

namespace ink {
namespace {

constexpr int kChunkFrames = 1024;  // about 23 ms of latency at 44.1 kHz
bool g_mixerOpen = false;

// True when probing for a device can only fail: no driver was asked for, no sound server socket
// is there, and the kernel lists no sound card. Probing then makes ALSA print a dozen harmless
// errors; with a card or a server present the probe runs and real errors stay visible.
bool NothingToProbe() {
#ifdef __linux__
  if (const char* driver = std::getenv("SDL_AUDIODRIVER"); driver && *driver) return false;
  if (const char* server = std::getenv("PULSE_SERVER"); server && *server) return false;
  namespace fs = std::filesystem;
  std::error_code ec;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
    for (const char* socket : {"pulse/native", "pipewire-0"})
      if (fs::exists(fs::path(runtime) / socket, ec)) return false;
  std::ifstream cards("/proc/asound/cards");
  if (!cards) return true;
  std::string line;
  while (std::getline(cards, line))
    if (!line.empty() && line.find("no soundcards") == std::string::npos) return false;
  return true;
#else
  return false;
#endif
}

}  // namespace

bool AudioDevice::MixerOpen() { return g_mixerOpen; }

AudioDevice::~AudioDevice() { Close(); }

bool AudioDevice::TryOpen() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  subsystemStarted_ = true;
  // allowed_changes = 0: SDL converts to the hardware's format, so clips made at kSampleRate
  // play as they are on any device.
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kOutputChannels, kChunkFrames, nullptr, 0) != 0) {
    ShutDown();
    return false;
  }
  g_mixerOpen = true;
  return true;
}

void AudioDevice::ShutDown() {
  if (g_mixerOpen) {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    g_mixerOpen = false;
  }
  if (subsystemStarted_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystemStarted_ = false;
  }
}

bool AudioDevice::Open() {
  if (open_) return true;
  if (g_mixerOpen) {
    Log::Error("audio: another audio device is already open");
    return false;
  }
  const bool probe = !NothingToProbe();
  if (!probe || !TryOpen()) {
    const std::string reason = probe ? SDL_GetError() : "no sound card or sound server";
    // A driver list in SDL_AUDIODRIVER does not fall back by itself; the override priority beats
    // the environment variable.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    forcedDummy_ = true;
    if (!TryOpen()) {
      Log::Error("audio: no sound device (" + reason + ") and the dummy driver failed too (" + SDL_GetError() +
                 "); the game runs without sound");
      SDL_ResetHint(SDL_HINT_AUDIODRIVER);
      forcedDummy_ = false;
      return false;
    }
    Log::Warning("audio: no sound device (" + reason + "); running silently on the dummy driver");
  }
  Mix_AllocateChannels(kMixChannels);
  Mix_ReserveChannels(1);  // the music channel is never picked for an effect
  Mix_GroupChannels(kMusicChannel + 1, kMixChannels - 1, kEffectsGroup);
  open_ = true;
  SetListenerVolume(listenerVolume_);
  return true;
}

void AudioDevice::Close() {
  if (!open_) return;
  ShutDown();
  if (forcedDummy_) {
    // The next Open tries the real device again (it may have been plugged in since).
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    forcedDummy_ = false;
  }
  open_ = false;
}

bool AudioDevice::Silent() const {
  const char* driver = open_ ? SDL_GetCurrentAudioDriver() : nullptr;
  return !driver || std::string_view(driver) == "dummy" || std::string_view(driver) == "disk";
}

std::string AudioDevice::DriverName() const {
  const char* driver = open_ ? SDL_GetCurrentAudioDriver() : nullptr;
  return driver ? driver : "";
}

void AudioDevice::SetListenerVolume(float volume) {
  listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (open_) Mix_MasterVolume(static_cast<int>(std::lround(listenerVolume_ * MIX_MAX_VOLUME)));
}

}  // namespace ink
