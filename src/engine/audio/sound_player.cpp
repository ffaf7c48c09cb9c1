/*
 * Starts clips on mixer channels and controls them through handles that pair a channel with a
 * serial number. Start stamps the channel with a new serial, and Owns compares it with the
 * handle's, so a handle to a replaced sound has no effect. Each channel's own volume is stored
 * apart from the two group volumes, and ApplyVolume multiplies them again when either changes.
 */
#include "engine/audio/sound_player.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace ink {

// The channel bounds are tested before the array is indexed, which also turns away a default
// handle. A finished sound still matches until its channel is reused, so IsPlaying asks the mixer
// as well.
bool SoundPlayer::Owns(SoundHandle h) const {
  return device_.IsOpen() && h.channel >= 0 && h.channel < AudioDevice::kMixChannels &&
         channels_[static_cast<std::size_t>(h.channel)].serial == h.serial;
}

void SoundPlayer::ApplyVolume(int channel) {
  const float group = channel == AudioDevice::kMusicChannel ? musicVolume_ : effectsVolume_;
  const float volume = channels_[static_cast<std::size_t>(channel)].volume * group;
  // SDL_mixer's scale ends at 128: a sound at 0.5 in a group at 0.5 gives 0.25, which is set as
  // 32.
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

SoundHandle SoundPlayer::Start(int channel, const Clip& clip, float volume, bool loop) {
  // Volume first, so the first mixed samples are already at the right level.
  auto& state = channels_[static_cast<std::size_t>(channel)];
  state.volume = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume(channel);
  if (Mix_PlayChannel(channel, clip.Chunk(), loop ? -1 : 0) < 0) return {};
  // A serial is taken only once the mixer has accepted the clip, so a failed start uses none up.
  state.serial = nextSerial_++;
  return {channel, state.serial};
}

SoundHandle SoundPlayer::Play(const Clip& clip, float volume, bool loop) {
  if (!device_.IsOpen() || clip.Frames() == 0) return {};
  int channel = Mix_GroupAvailable(AudioDevice::kEffectsGroup);
  if (channel < 0) {
    // Serials grow with every start, so the smallest is the oldest sound. (Mix_GroupOldest goes
    // by millisecond ticks and picks the newest of sounds started in the same millisecond.)
    for (int c = 0; c < AudioDevice::kMixChannels; ++c)
      if (c != AudioDevice::kMusicChannel &&
          (channel < 0 || channels_[static_cast<std::size_t>(c)].serial < channels_[static_cast<std::size_t>(channel)].serial))
        channel = c;
    Mix_HaltChannel(channel);
  }
  return Start(channel, clip, volume, loop);
}

SoundHandle SoundPlayer::PlayMusic(const Clip& clip, float volume, bool loop) {
  if (!device_.IsOpen() || clip.Frames() == 0) return {};
  Mix_HaltChannel(AudioDevice::kMusicChannel);
  return Start(AudioDevice::kMusicChannel, clip, volume, loop);
}

void SoundPlayer::Stop(SoundHandle h) {
  if (Owns(h)) Mix_HaltChannel(h.channel);
}

void SoundPlayer::SetVolume(SoundHandle h, float volume) {
  if (!Owns(h)) return;
  channels_[static_cast<std::size_t>(h.channel)].volume = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume(h.channel);
}

bool SoundPlayer::IsPlaying(SoundHandle h) const { return Owns(h) && Mix_Playing(h.channel) != 0; }

void SoundPlayer::StopMusic() {
  if (device_.IsOpen()) Mix_HaltChannel(AudioDevice::kMusicChannel);
}

void SoundPlayer::StopAll() {
  // Channel -1 addresses every channel, music included.
  if (device_.IsOpen()) Mix_HaltChannel(-1);
}

void SoundPlayer::SetPaused(bool paused) {
  if (!device_.IsOpen()) return;
  if (paused) Mix_Pause(-1);
  else Mix_Resume(-1);
}

void SoundPlayer::SetEffectsVolume(float volume) {
  // Stored even while the device is closed; Start picks it up through ApplyVolume for later
  // sounds.
  effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (!device_.IsOpen()) return;
  for (int c = 0; c < AudioDevice::kMixChannels; ++c)
    if (c != AudioDevice::kMusicChannel) ApplyVolume(c);
}

void SoundPlayer::SetMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (device_.IsOpen()) ApplyVolume(AudioDevice::kMusicChannel);
}

}  // namespace ink
