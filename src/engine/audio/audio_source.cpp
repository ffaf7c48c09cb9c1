/*
 * Plays a component's clip through the world's AudioSystem and keeps the handle of that sound,
 * which Stop, IsPlaying and SetVolume then act on. One-shots keep no handle, so those methods
 * don't reach them. Play and PlayOneShot create the audio system if the world has none.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/object/game_object.h"

namespace ink {

void AudioSource::Start() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

AudioSystem& AudioSource::Audio() {
  if (!audio_) audio_ = &AudioSystem::Of(Owner().GetWorld());
  return *audio_;
}

void AudioSource::Play() {
  AudioSystem& audio = Audio();
  if (audio.SkipsSounds()) return;
  const Clip* c = clipCache_.Get(audio.Clips(), clip);
  if (!c) return;  // the library has logged the unknown name once
  // The source tracks one sound, so the old one ends before its handle is overwritten. An unknown
  // clip returns earlier and leaves it playing.
  Stop();
  handle_ = audio.Player().Play(*c, std::clamp(volume, 0.0f, 1.0f), loop);
}

void AudioSource::PlayOneShot(const std::string& name, float volumeScale) {
  AudioSystem& audio = Audio();
  if (audio.SkipsSounds()) return;
  // The product is clamped: volume 0.8 with scale 1.5 gives 1.2 and plays at 1.
  if (const Clip* c = oneShotCache_.Get(audio.Clips(), name)) audio.Player().Play(*c, std::clamp(volume * volumeScale, 0.0f, 1.0f), false);
}

void AudioSource::Stop() {
  if (!handle_ || !OwnerPtr()) return;
  // Looks the system up without creating it, so stopping never opens a sound device.
  if (auto* audio = Owner().GetWorld().GetSystem<AudioSystem>()) audio->Player().Stop(handle_);
  handle_ = {};
}

bool AudioSource::IsPlaying() const {
  if (!handle_ || !OwnerPtr()) return false;
  auto* audio = Owner().GetWorld().GetSystem<AudioSystem>();
  return audio && audio->Player().IsPlaying(handle_);
}

void AudioSource::SetVolume(float v) {
  volume = std::clamp(v, 0.0f, 1.0f);
  if (!handle_ || !OwnerPtr()) return;
  if (auto* audio = Owner().GetWorld().GetSystem<AudioSystem>()) audio->Player().SetVolume(handle_, volume);
}

}  // namespace ink
