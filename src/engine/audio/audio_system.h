#pragma once
// AudioSystem: the world's sound. Opens the device (silently on SDL's dummy driver when there is
// no sound device: the game never fails for want of sound), reads the clip library from
// assets/Sounds/*.json once, and keeps the global listener volume. Clips are synthesized when
// first played, and every clip left (tunes aside) when a scene other than the run's first loads,
// so a battle's first shot, hit or blast of a kind does not stall its frame on synthesis, while
// the first scene of a run shows without waiting for sounds it may never play.
#include <memory>
#include <string_view>

#include "engine/audio/audio_device.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/sound_player.h"
#include "engine/object/world.h"

namespace ink {

class AudioSystem final : public WorldSystem {
 public:
  // The world's audio, opened and loaded on first use.
  static AudioSystem& Of(World& world);
  AudioSystem();
  ~AudioSystem() override;

  SoundPlayer& Player() { return *player_; }
  ClipLibrary& Clips() { return clips_; }
  const Clip* FindClip(std::string_view name) const { return clips_.Find(name); }
  bool Silent() const { return device_.Silent(); }
  // A headless run on the dummy driver asks for sounds nobody can hear to be left out: sources
  // then start nothing, so no clip is ever synthesized. Windows and tests keep playing them.
  void SetSkipUnheard(bool skip) { skipUnheard_ = skip; }
  bool SkipsSounds() const { return skipUnheard_ && device_.Silent(); }

  void SceneLoaded(bool firstOfRun) override;

  float ListenerVolume() const { return device_.ListenerVolume(); }
  void SetListenerVolume(float volume) { device_.SetListenerVolume(volume); }
  // The listener volume of the run: the world's audio, if it is open, takes it at once, and audio
  // opened later starts with it (the player's "sound off" holds before the first sound plays).
  static void SetRunListenerVolume(World& world, float volume);

 private:
  static float& StartVolume();
  AudioDevice device_;
  std::unique_ptr<SoundPlayer> player_;
  ClipLibrary clips_;
  bool skipUnheard_ = false;
};

}  // namespace ink
