#pragma once
// The sound device: SDL audio plus SDL_mixer. Without a usable sound device it opens SDL's
// "dummy" driver instead, so the game runs silently rather than failing. SDL_mixer is global, so
// one AudioDevice is open at a time; the SDL audio subsystem belongs to it (do not SDL_Init it
// elsewhere, or the fallback cannot restart it).
#include <string>

namespace ink {

class AudioDevice {
 public:
  // The mixer always runs in this format; SDL converts to whatever the hardware wants.
  static constexpr int kSampleRate = 44100;
  static constexpr int kOutputChannels = 2;
  static constexpr int kMixChannels = 32;   // channel 0 is music, the rest are effects
  static constexpr int kMusicChannel = 0;
  static constexpr int kEffectsGroup = 1;   // Mix_GroupChannels tag of the effect channels

  AudioDevice() = default;
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // True when sound (real or dummy) is running. Opening an open device does nothing. False only
  // when not even the dummy driver opens, or another AudioDevice is open; logged either way.
  bool Open();
  // Stops every sound and closes the device; closing a closed device does nothing.
  void Close();
  bool IsOpen() const { return open_; }
  // True when running on the dummy driver: everything works, nothing is heard.
  bool Silent() const;
  std::string DriverName() const;

  // Loudness of everything heard, 0..1 (clamped); kept while closed and applied when opened.
  void SetListenerVolume(float volume);
  float ListenerVolume() const { return listenerVolume_; }

  // Whether some AudioDevice has SDL_mixer open (clips check it before stopping channels).
  static bool MixerOpen();

 private:
  bool TryOpen();
  void ShutDown();

  bool open_ = false;
  bool subsystemStarted_ = false;
  bool forcedDummy_ = false;
  float listenerVolume_ = 1;
};

}  // namespace ink
