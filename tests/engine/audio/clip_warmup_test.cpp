/*
 * Counts how many clips of a small library have been rendered to samples after scene loads and
 * after plays. Each test builds a World over a temporary asset folder, installs a loader that
 * makes one speaker, and reads the library's Rendered count between steps. The counts are
 * cumulative, so the order of loads and plays decides every expected number.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/object/assets.h"
#include "engine/object/world.h"
#include "support/temp_dir.h"

namespace ink {
namespace {

// Three short sounds and a tune, in name order: "a_shot", "b_hit", "c_jingle" (the tune), "d_blast".
const std::string kSounds = R"({"clips": {
  "a_shot": {"wave": "noise", "frequency": 4000, "sustain": 0.02, "decay": 0.02},
  "b_hit": {"wave": "square", "frequency": 220, "sustain": 0.02, "decay": 0.02},
  "c_jingle": {"tune": {"tempo": 240, "voices": [{"instrument": {}, "notes": "A4 C5"}]}},
  "d_blast": {"wave": "sine", "frequency": 90, "sustain": 0.02, "decay": 0.02}
}})";

// The asset root and the driver variable are process-wide, so they are set before a test body
// creates its World, which then finds the four clips.
class ClipWarmup : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::MuteEcho();
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // the skip below needs a device nobody hears
    dir_.Write("assets/Sounds/test.json", kSounds);
    Assets::SetRoot(dir_.Path() / "assets");
  }
  // Resets the root so that later tests do not look in this fixture's temporary folder.
  void TearDown() override { Assets::SetRoot({}); }
  void Frames(World& world, int n) {
    for (int i = 0; i < n; ++i) world.Tick(1 / 60.f);
  }
  test::TempDir dir_;
};

// Stands for the game's scene loader: makes a speaker and succeeds.
bool LoadSpeaker(World& world, const std::string&) {
  world.CreateObject("speaker")->AddComponent<AudioSource>();
  return true;
}

TEST_F(ClipWarmup, ALaterSceneLoadRendersEveryClipButTunesAndTheRunsFirstLoadRendersNone) {
  World world;
  world.SetSceneLoader(LoadSpeaker);
  AudioSystem& audio = AudioSystem::Of(world);
  ASSERT_EQ(audio.Clips().Size(), 4u);
  ASSERT_TRUE(world.LoadSceneNow("Menu"));
  Frames(world, 3);
  EXPECT_EQ(audio.Clips().Rendered(), 0u) << "the first scene shows without waiting for sounds";

  // The speaker is looked up again after each load instead of keeping a pointer, because the
  // loader makes a new one every time.
  world.FindByName("speaker")->GetComponent<AudioSource>()->PlayOneShot("b_hit");
  EXPECT_EQ(audio.Clips().Rendered(), 1u) << "a clip played before is rendered when it plays";
  ASSERT_TRUE(world.LoadSceneNow("Battle"));
  // One clip was already rendered by its play, and the load adds two: 1 + 2 = 3. Counting b_hit
  // twice would give 4.
  EXPECT_EQ(audio.Clips().Rendered(), 3u) << "a_shot and d_blast as well; the tune stays a description";
  world.FindByName("speaker")->GetComponent<AudioSource>()->PlayOneShot("c_jingle");
  EXPECT_EQ(audio.Clips().Rendered(), 4u) << "a tune is rendered when it plays";
}

TEST_F(ClipWarmup, AHeadlessRunThatSkipsUnheardSoundsRendersNoClipAtAll) {
  World world;
  world.SetSceneLoader(LoadSpeaker);
  AudioSystem& audio = AudioSystem::Of(world);
  ASSERT_TRUE(audio.Silent());
  audio.SetSkipUnheard(true);
  // Three loads, so two come after the run's first one, where clips would otherwise be rendered.
  for (const char* scene : {"Menu", "Battle", "Battle"}) ASSERT_TRUE(world.LoadSceneNow(scene));
  AudioSource* source = world.FindByName("speaker")->GetComponent<AudioSource>();
  source->clip = "b_hit";
  source->Play();
  source->PlayOneShot("d_blast");
  Frames(world, 3);
  EXPECT_EQ(audio.Clips().Rendered(), 0u);
}

}  // namespace
}  // namespace ink
