/*
 * Checks the path from sound JSON to playable clips: parsing with its error messages, loading
 * through ClipLibrary, the shipped sounds, WAV export and the asset folder boundary. Problems are
 * reported through the global Log rather than by exceptions, so the fixture clears it before each
 * test and the checks read it afterwards. A bad clip or field costs only itself, and the tests
 * confirm that by placing a good clip beside the broken one.
 */
#include "engine/object/assets.h"
#include "engine/audio/sound_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/clip_library.h"
#include "engine/base/log.h"
#include "support/temp_dir.h"

namespace ink {
namespace {

// A bare "name": value member without outer braces, so tests can splice it after another member or
// wrap it alone in a "clips" object.
const std::string kGoodClip = R"("good": {"wave": "sine", "frequency": 440, "sustain": 0.05, "decay": 0.05})";

class SoundFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::MuteEcho();
    Log::Clear();
  }
};

// Each row pairs one broken clip with the part of the message that names the field. Nested fields
// carry their full path with indexes from zero: the second layer's decay is reported as
// "layers[1].decay".
TEST_F(SoundFileTest, ABadClipIsNamedWithItsFileAndFieldAndOnlyItIsSkipped) {
  struct Case { const char* clip; const char* message; };
  const Case cases[] = {
      {R"({"wave": "sine", "frequncy": 440})", "frequncy: unknown field"},
      {R"({"wave": "sine", "attack": -0.1})", "attack: must not be negative"},
      {R"({"wave": "sine", "frequency": 0})", "frequency: must be above 0"},
      {R"({"wave": "sine", "volume": 1.5})", "volume: must be within 0..1"},
      {R"({"wave": "sine", "sustain": 0, "decay": 0})", "the sound has no length"},
      {R"({"wave": "sine", "duty": 1})", "duty"},
      {R"({"wave": "sine", "volume": "loud"})", "volume: must be a number"},
      {R"({"wave": "organ"})", "wave: must be one of"},
      {R"([1, 2])", "must be an object"},
      {R"({"layers": []})", "layers: must be a non-empty list"},
      {R"({"layers": [{"wave": "sine"}, {"decay": -1}]})", "layers[1].decay: must not be negative"},
      {R"({"layers": [{"wave": "sine"}], "volume": 0.5})", "volume: a clip with 'layers' has no other fields"},
      {R"({"tune": {"voices": []}})", "tune.tempo: missing"},
      {R"({"tune": {"tempo": 0, "voices": [{"instrument": {}, "notes": "A4"}]}})", "tune.tempo: must be above 0"},
      {R"({"tune": {"tempo": 120, "voices": [{"instrument": {}, "notes": "A4 H2"}]}})", "tune.voices[0].notes: cannot read note 'H2'"},
      {R"({"tune": {"tempo": 120, "voices": [{"instrument": {"frequency": 200}, "notes": "A4"}]}})", "tune.voices[0].instrument.frequency: set by the notes"},
      {R"({"tune": {"tempo": 120, "voices": [{"instrument": {"volume": 2}, "notes": "A4"}]}})", "tune.voices[0].instrument.volume"},
      {R"({"tune": {"tempo": 120, "voices": [{"instrument": {}, "notes": "A4", "pan": 1}]}})", "tune.voices[0].pan: unknown field"},
      {R"({"tune": {"tempo": 120, "loop": true, "voices": [{"instrument": {}, "notes": "A4"}, {"instrument": {}, "notes": "A4 A4"}]}})", "a loop needs voices of one length"},
  };
  for (const Case& c : cases) {
    // Needed for the exact count of one error below, which would otherwise add up over the rows.
    Log::Clear();
    // Gives {"clips": {"broken": ..., "good": {...}}}. The good clip comes second, so a parser
    // that stopped at the first bad clip would return nothing.
    const std::string json = std::string(R"({"clips": {"broken": )") + c.clip + ", " + kGoodClip + "}}";
    const auto clips = ParseSoundFile(json, "Sounds/test.json");
    ASSERT_EQ(clips.size(), 1u) << c.clip;
    EXPECT_EQ(clips[0].name, "good");
    // Exactly one error: a single mistake must not set off follow-up messages. The check is fatal
    // because the next line reads the last log entry, which needs to exist.
    ASSERT_EQ(Log::Count(LogLevel::Error), 1) << c.clip;
    const std::string& line = Log::Lines().back().text;
    EXPECT_NE(line.find("Sounds/test.json: clip 'broken': "), std::string::npos) << line;
    EXPECT_NE(line.find(c.message), std::string::npos) << line;
    EXPECT_NE(line.find("clip skipped"), std::string::npos) << line;
  }
}

TEST_F(SoundFileTest, BrokenFilesAreReportedWithTheirPlace) {
  // The line break after the opening of "clips" puts the stray comma on the second line, which is
  // the place the message has to give.
  EXPECT_TRUE(ParseSoundFile("{\"clips\": {\n  \"a\": {,}\n}}", "Sounds/broken.json").empty());
  EXPECT_TRUE(Log::Contains("Sounds/broken.json: not valid JSON", LogLevel::Error));
  EXPECT_TRUE(Log::Contains("line 2", LogLevel::Error));

  // An unknown field at the top level is logged as an error, yet the clips beside it are still
  // returned, unlike an unknown field inside a clip, which drops that clip.
  const auto clips = ParseSoundFile("{\"clip\": {}, \"clips\": {" + kGoodClip + "}}", "Sounds/typo.json");
  EXPECT_EQ(clips.size(), 1u);
  EXPECT_TRUE(Log::Contains("Sounds/typo.json: unknown field 'clip'", LogLevel::Error));

  ClipLibrary library;
  EXPECT_EQ(library.LoadFile("/nonexistent/sounds.json"), 0u);
  EXPECT_TRUE(Log::Contains("/nonexistent/sounds.json", LogLevel::Error));
}

// The table gives each shipped clip a range of plausible lengths in seconds. The ranges are wide
// enough for retuning a sound, but catch one that became far too long or short.
TEST_F(SoundFileTest, ShippedSoundsAllLoadAndSoundLikeTheirKind) {
  ClipLibrary library;
  const auto file = ink::Assets::SourceTree() / "Sounds" / "sounds.json";
  library.LoadFile(file);
  EXPECT_EQ(Log::Count(LogLevel::Error), 0);

  struct Expect { const char* name; float minSeconds, maxSeconds; };
  const Expect expected[] = {
      {"shot_pistol", 0.05f, 0.4f},     {"shot_submachine", 0.03f, 0.2f}, {"shot_rifle", 0.1f, 0.6f},
      {"shot_launcher", 0.2f, 1.0f},    {"shot_shotgun", 0.2f, 0.8f},     {"shot_bullpup", 0.05f, 0.4f},
      {"reload_pistol", 0.3f, 1.5f},    {"reload_submachine", 0.3f, 1.5f}, {"reload_rifle", 0.3f, 1.5f},
      {"reload_launcher", 0.3f, 1.5f},  {"reload_shotgun", 0.3f, 1.5f},   {"reload_bullpup", 0.3f, 1.5f},
      {"explosion", 0.6f, 3.0f},        {"zombie_bite", 0.15f, 1.0f},      {"ui_click", 0.005f, 0.1f},
      {"typing_tick", 0.003f, 0.05f},   {"win_jingle", 1.0f, 5.0f},       {"lose_jingle", 1.0f, 5.0f},
      {"music_loop", 8.0f, 40.0f},      {"airdrop_whistle", 0.5f, 2.0f},
      {"purchase", 0.1f, 0.8f},         {"chest_open", 0.5f, 3.0f},       {"engine_rumble", 1.0f, 4.0f},
  };
  for (const Expect& e : expected) {
    const Clip* clip = library.Find(e.name);
    ASSERT_NE(clip, nullptr) << e.name;
    EXPECT_GE(clip->Seconds(), e.minSeconds) << e.name;
    EXPECT_LE(clip->Seconds(), e.maxSeconds) << e.name;
    int peak = 0;
    // Samples are widened to int before taking the absolute value, because the magnitude of -32768
    // does not fit in 16 bits. The threshold of 3000 is about 9 percent of full scale.
    for (std::int16_t s : clip->Samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 3000) << e.name << " is audible";
  }
  // Together with the lookups above this makes the table complete: a clip added to sounds.json
  // needs a row here as well.
  EXPECT_EQ(library.Size(), std::size(expected));
  EXPECT_EQ(library.Find("shot_laser"), nullptr);
  EXPECT_TRUE(Log::Contains("shot_laser", LogLevel::Warning));

  // The loop's end runs into its start: no click where it repeats.
  const auto& loop = library.Find("music_loop")->Samples();
  // Samples are interleaved by channel, so stepping back kOutputChannels from the end lands on the
  // first channel of the last frame, the same channel as front(). With two channels and 2000
  // samples that compares index 1998 with index 0. Using back() would compare different channels.
  EXPECT_LT(std::abs(loop.front() - loop[loop.size() - AudioDevice::kOutputChannels]), 4000);
}

TEST_F(SoundFileTest, ClipsWriteWavFilesSdlCanRead) {
  ClipLibrary library;
  ASSERT_EQ(library.LoadText("{\"clips\": {" + kGoodClip + "}}", "inline"), 1u);
  const Clip& clip = *library.Find("good");
  const auto file = std::filesystem::temp_directory_path() / "inkfront_clip_test.wav";
  ASSERT_TRUE(clip.WriteWav(file));
  SDL_AudioSpec wav{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  // SDL allocates the buffer and reports its length in bytes. The check is fatal since the
  // comparison below reads that buffer.
  ASSERT_NE(SDL_LoadWAV(file.c_str(), &wav, &buffer, &length), nullptr) << SDL_GetError();
  EXPECT_EQ(wav.freq, AudioDevice::kSampleRate);
  EXPECT_EQ(wav.channels, AudioDevice::kOutputChannels);
  // WAV data is little-endian by format, so the file's type is fixed, while the device test
  // expects the machine's own byte order.
  EXPECT_EQ(wav.format, AUDIO_S16LSB);
  // Two bytes per 16-bit sample. A fatal check, because memcmp would read past the clip's samples
  // if the file were longer.
  ASSERT_EQ(length, clip.Samples().size() * 2);
  EXPECT_EQ(std::memcmp(buffer, clip.Samples().data(), length), 0);
  // Memory from SDL_LoadWAV has to go back through SDL_FreeWAV.
  SDL_FreeWAV(buffer);
  std::filesystem::remove(file);
}

// The game reads every file in its sounds folder: one there that is a symlink out of the asset
// folder is not followed.
TEST_F(SoundFileTest, ASoundFileLinkedFromOutsideTheAssetFolderIsNotRead) {
  test::TempDir dir;
  dir.Write("assets/Sounds/own.json", "{\"clips\": {" + kGoodClip + "}}");
  dir.Write("outside/theirs.json", R"({"clips": {"theirs": {"wave": "sine", "frequency": 440, "sustain": 0.05}}})");
  std::filesystem::create_symlink(dir.Path() / "outside/theirs.json", dir.Path() / "assets/Sounds/theirs.json");
  // Must come before the AudioSystem is created, which looks for its sounds under this root.
  Assets::SetRoot(dir.Path() / "assets");
  {
    // The inner scope ends the audio system before the root is reset.
    AudioSystem audio;
    EXPECT_NE(audio.FindClip("good"), nullptr);
    EXPECT_EQ(audio.FindClip("theirs"), nullptr);
  }
  Assets::SetRoot({});
  EXPECT_TRUE(Log::Contains("sounds: asset 'Sounds/theirs.json': leads outside the asset folder", LogLevel::Error));
}

}  // namespace
}  // namespace ink
