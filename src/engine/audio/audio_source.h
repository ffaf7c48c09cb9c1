#pragma once
// AudioSource: plays a named clip of the library at its object (no positional sound: a side view
// hears everything on screen alike). Volume 0..1, multiplied by the listener volume.
#include <string>

#include "engine/audio/clip_cache.h"
#include "engine/audio/sound_player.h"
#include "engine/object/registry.h"

namespace ink {

class AudioSystem;

class AudioSource : public Component {
 public:
  static void Describe(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
  }
  std::string clip;
  float volume = 1;
  bool loop = false;
  bool playOnAwake = false;

  void Start() override;
  void OnDisable() override;
  void Play();
  // Plays another clip once, leaving `clip` as it is.
  void PlayOneShot(const std::string& name, float volumeScale = 1);
  void Stop();
  bool IsPlaying() const;
  void SetVolume(float v);

 private:
  AudioSystem& Audio();

  SoundHandle handle_;
  AudioSystem* audio_ = nullptr;  // the world's, found on first use; it lives as long as the world
  ClipCache clipCache_;           // `clip`, re-resolved when it changes
  ClipCache oneShotCache_;        // the last clip played once
};

}  // namespace ink
