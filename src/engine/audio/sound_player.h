#pragma once
// Plays clips on the mixer's channels and hands out handles to control them. A handle stays
// safe after its sound ends: once the channel is reused, the old handle reads as not playing and
// changing it does nothing. With the device closed, Play returns an empty handle.
#include <array>
#include <cstdint>

#include "engine/audio/audio_device.h"
#include "engine/audio/clip.h"

namespace ink {

struct SoundHandle {
  int channel = -1;
  std::uint32_t serial = 0;
  explicit operator bool() const { return channel >= 0; }
};

class SoundPlayer {
 public:
  explicit SoundPlayer(AudioDevice& device) : device_(device) {}

  // An effect at `volume` (0..1, times the effects volume). When every effect channel is busy,
  // the one playing longest is stopped for it.
  SoundHandle Play(const Clip& clip, float volume = 1, bool loop = false);
  // Music on its own channel, replacing what music was playing.
  SoundHandle PlayMusic(const Clip& clip, float volume = 1, bool loop = true);

  void Stop(SoundHandle handle);
  void SetVolume(SoundHandle handle, float volume);
  bool IsPlaying(SoundHandle handle) const;
  void StopMusic();
  void StopAll();
  // Pauses or resumes every channel, e.g. while the application is in the background.
  void SetPaused(bool paused);

  // Group volumes, 0..1, applied to playing and future sounds.
  void SetEffectsVolume(float volume);
  void SetMusicVolume(float volume);
  float EffectsVolume() const { return effectsVolume_; }
  float MusicVolume() const { return musicVolume_; }

 private:
  struct Channel {
    std::uint32_t serial = 0;
    float volume = 1;
  };
  SoundHandle Start(int channel, const Clip& clip, float volume, bool loop);
  bool Owns(SoundHandle handle) const;
  void ApplyVolume(int channel);

  AudioDevice& device_;
  std::array<Channel, AudioDevice::kMixChannels> channels_{};
  std::uint32_t nextSerial_ = 1;
  float effectsVolume_ = 1;
  float musicVolume_ = 1;
};

}  // namespace ink
