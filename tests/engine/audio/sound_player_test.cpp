/*
 * Plays one synthesized clip through SoundPlayer and checks the result against SDL_mixer's own
 * view of the channels. Play hands out a handle naming a channel, and the same handle later sets
 * the volume, stops the sound or asks whether it still plays. Channels are reused, so a handle
 * stands for one playback and not for whatever its channel holds now.
 */
#include "engine/audio/sound_player.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/synth.h"
#include "engine/base/log.h"
#include "support/web_skip.h"

namespace ink {
namespace {

class SoundPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    INK_SKIP_ON_WEB("node has no sound device, and SDL without threads has no dummy one");
    Log::MuteEcho();
    ASSERT_TRUE(device_.Open());
    SynthParams beep;
    beep.sustain = 2;  // long enough to still be playing when checked
    clip_ = std::make_unique<Clip>("beep", Synthesize(beep, AudioDevice::kSampleRate));
  }

  // Member order matters: the player is built on the device, and destruction runs backwards, so
  // the clip goes first and can still stop its channel while the device is open.
  AudioDevice device_;
  SoundPlayer player_{device_};
  std::unique_ptr<Clip> clip_;
};

TEST_F(SoundPlayerTest, SynthesizedClipPlaysAndStops) {
  const SoundHandle h = player_.Play(*clip_, 0.5f);
  ASSERT_TRUE(h);
  EXPECT_NE(h.channel, AudioDevice::kMusicChannel);
  EXPECT_TRUE(Mix_Playing(h.channel));
  EXPECT_EQ(Mix_GetChunk(h.channel), clip_->Chunk());
  EXPECT_TRUE(player_.IsPlaying(h));
  EXPECT_EQ(Mix_Volume(h.channel, -1), MIX_MAX_VOLUME / 2);

  player_.SetVolume(h, 0.25f);
  EXPECT_EQ(Mix_Volume(h.channel, -1), MIX_MAX_VOLUME / 4);
  player_.SetEffectsVolume(0.5f);
  // The sound's own volume and the effects volume multiply, also for a sound already playing: 0.25
  // x 0.5 x 128 = 16, an eighth of the maximum.
  EXPECT_EQ(Mix_Volume(h.channel, -1), MIX_MAX_VOLUME / 8);

  player_.Stop(h);
  EXPECT_FALSE(player_.IsPlaying(h));
  EXPECT_FALSE(Mix_Playing(h.channel));
}

// Both sounds share a channel number, so only something beyond that number can tell the old handle
// from the fresh one.
TEST_F(SoundPlayerTest, StaleHandlesDoNotTouchTheNextSoundOnTheirChannel) {
  const SoundHandle old = player_.Play(*clip_);
  player_.Stop(old);
  const SoundHandle fresh = player_.Play(*clip_);
  ASSERT_EQ(fresh.channel, old.channel) << "the freed channel is reused";
  player_.Stop(old);
  player_.SetVolume(old, 0);
  EXPECT_TRUE(player_.IsPlaying(fresh));
  EXPECT_FALSE(player_.IsPlaying(old));
  EXPECT_EQ(Mix_Volume(fresh.channel, -1), MIX_MAX_VOLUME);
  EXPECT_FALSE(player_.IsPlaying(SoundHandle{}));
}

TEST_F(SoundPlayerTest, BusyChannelsGiveWayToNewSoundsAndMusicKeepsItsOwn) {
  const SoundHandle music = player_.PlayMusic(*clip_, 0.8f);
  ASSERT_TRUE(music);
  EXPECT_EQ(music.channel, AudioDevice::kMusicChannel);

  std::vector<SoundHandle> effects;
  // Five more sounds than there are channels, so the last ones can start only by displacing
  // earlier ones.
  for (int i = 0; i < AudioDevice::kMixChannels + 5; ++i) effects.push_back(player_.Play(*clip_, 1, true));
  for (const SoundHandle& h : effects) ASSERT_TRUE(h);
  EXPECT_TRUE(player_.IsPlaying(effects.back()));
  EXPECT_FALSE(player_.IsPlaying(effects.front())) << "the oldest effect made room";
  EXPECT_TRUE(player_.IsPlaying(music)) << "effects never take the music channel";

  const SoundHandle next = player_.PlayMusic(*clip_);
  EXPECT_FALSE(player_.IsPlaying(music)) << "new music replaces the old";
  EXPECT_TRUE(player_.IsPlaying(next));
  player_.StopAll();
  EXPECT_FALSE(player_.IsPlaying(next));
  EXPECT_FALSE(player_.IsPlaying(effects.back()));
}

TEST_F(SoundPlayerTest, ClosedDeviceAndDestroyedClipsAreSafe) {
  const SoundHandle h = player_.Play(*clip_);
  ASSERT_TRUE(Mix_Playing(h.channel));
  // SDL_mixer plays straight from the chunk's memory, so freeing the samples under a playing
  // channel would leave it reading freed memory.
  clip_.reset();  // the clip stops its channel before its samples go
  EXPECT_FALSE(Mix_Playing(h.channel));

  SynthParams tick;
  Clip other("tick", Synthesize(tick, AudioDevice::kSampleRate));
  device_.Close();
  EXPECT_FALSE(player_.Play(other));
  // With the device closed, the player's calls must do nothing instead of failing.
  EXPECT_FALSE(player_.IsPlaying(h));
  player_.Stop(h);
  player_.SetPaused(true);
}

}  // namespace
}  // namespace ink
