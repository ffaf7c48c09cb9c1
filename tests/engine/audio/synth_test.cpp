/*
 * Measures synthesized sound instead of comparing it with stored samples: pitch by zero crossings,
 * loudness by root mean square and peak, brightness by the step between samples. Synth tests start
 * from a plain tone, change a few parameters and compare time windows or whole renders. Tune tests
 * go from note text through ParseNotes and Validate to RenderTune, and measure the result the same
 * way. Windows are given in seconds and stay clear of the moments where the sound changes.
 */
#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/tune.h"

namespace ink {
namespace {

constexpr int kRate = 44100;

// Rising zero crossings per second over [from, to) seconds: the pitch of a simple wave.
float Pitch(const std::vector<float>& s, float from, float to) {
  // The end is clamped to the sound's length, but the division below uses the full window, so a
  // window reaching past the end reads too low.
  const auto a = static_cast<std::size_t>(from * kRate), b = std::min(s.size(), static_cast<std::size_t>(to * kRate));
  int crossings = 0;
  // Counting only the step from negative to non-negative gives one count per cycle. Over 0.4
  // seconds a single count is worth 2.5 Hz, which is why the pitch checks need a tolerance of
  // several hertz.
  for (std::size_t i = a + 1; i < b; ++i) crossings += s[i - 1] < 0 && s[i] >= 0;
  return static_cast<float>(crossings) / (to - from);
}

float Rms(const std::vector<float>& s, float from, float to) {
  const auto a = static_cast<std::size_t>(from * kRate), b = std::min(s.size(), static_cast<std::size_t>(to * kRate));
  double sum = 0;
  for (std::size_t i = a; i < b; ++i) sum += s[i] * s[i];
  // An empty window, such as one starting past the end, gives 0 instead of a division by zero. The
  // unsigned b - a is evaluated only when b is larger.
  return b > a ? static_cast<float>(std::sqrt(sum / static_cast<double>(b - a))) : 0;
}

float Peak(const std::vector<float>& s) {
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::fabs(v));
  return peak;
}

// Sustain and decay add up to 0.6 seconds, the length the tests below build on.
SynthParams Tone(Wave wave, float frequency) {
  SynthParams p;
  p.wave = wave;
  p.frequency = frequency;
  p.sustain = 0.5f;
  p.decay = 0.1f;
  p.volume = 0.8f;
  return p;
}

TEST(Synth, EveryWavePlaysItsPitchForTheEnvelopeLength) {
  for (Wave wave : {Wave::Square, Wave::Saw, Wave::Triangle, Wave::Sine}) {
    const std::vector<float> s = Synthesize(Tone(wave, 440), kRate);
    // 0.6 x 44100 = 26460 samples.
    EXPECT_EQ(s.size(), static_cast<std::size_t>(0.6 * kRate)) << static_cast<int>(wave);
    EXPECT_NEAR(Pitch(s, 0.05f, 0.45f), 440, 8) << static_cast<int>(wave);
    EXPECT_NEAR(Peak(s), 0.8f, 0.12f) << static_cast<int>(wave);
    EXPECT_LT(std::fabs(s.back()), 0.02f) << "decays to silence";
  }
  const std::vector<float> noise = Synthesize(Tone(Wave::Noise, 2000), kRate);
  // Noise has no steady pitch to count, so only its loudness is checked.
  EXPECT_GT(Rms(noise, 0.1f, 0.4f), 0.2f);
  EXPECT_EQ(noise, Synthesize(Tone(Wave::Noise, 2000), kRate)) << "noise is the same every run";
}

// The stages run 0 to 0.2 s for attack, 0.2 to 0.4 s for sustain and 0.4 to 0.6 s for decay. Each
// check compares an early and a late window within one stage.
TEST(Synth, EnvelopeShapesLoudness) {
  SynthParams p = Tone(Wave::Sine, 300);
  p.attack = 0.2f;
  p.sustain = 0.2f;
  p.punch = 1;
  p.decay = 0.2f;
  p.volume = 0.4f;
  const std::vector<float> s = Synthesize(p, kRate);
  EXPECT_LT(Rms(s, 0, 0.05f), Rms(s, 0.15f, 0.2f)) << "attack rises";
  EXPECT_GT(Rms(s, 0.2f, 0.25f), Rms(s, 0.35f, 0.4f) * 1.4f) << "punch starts the sustain louder";
  EXPECT_GT(Rms(s, 0.4f, 0.45f), Rms(s, 0.55f, 0.6f) * 2) << "decay falls";
}

TEST(Synth, SlideArpeggioRepeatAndMinFrequencyMoveThePitch) {
  SynthParams slide = Tone(Wave::Sine, 800);
  slide.slide = -12;  // an octave down per second
  std::vector<float> s = Synthesize(slide, kRate);
  // The windows lie 0.4 seconds apart, so at an octave per second the pitch ratio is 2 to the
  // power 0.4, about 1.32. Comparing a ratio cancels the slide that happens inside each window.
  EXPECT_NEAR(Pitch(s, 0.0f, 0.1f) / Pitch(s, 0.4f, 0.5f), std::exp2(0.4f), 0.06f);

  SynthParams jump = Tone(Wave::Sine, 400);
  // Twelve semitones double the frequency, so 400 Hz becomes 800 Hz after the 0.25 second delay.
  jump.arpeggio = 12;
  jump.arpeggioDelay = 0.25f;
  s = Synthesize(jump, kRate);
  EXPECT_NEAR(Pitch(s, 0.05f, 0.2f), 400, 10);
  EXPECT_NEAR(Pitch(s, 0.3f, 0.5f), 800, 10);

  jump.repeat = 0.3f;  // starts over at 400 Hz
  s = Synthesize(jump, kRate);
  // The second round starts at 0.3 s and would jump again at 0.55 s, so this window sees only the
  // base pitch. Without the repeat it would read 800.
  EXPECT_NEAR(Pitch(s, 0.32f, 0.5f), 400, 12);

  SynthParams cut = Tone(Wave::Sine, 800);
  cut.slide = -24;
  cut.minFrequency = 400;  // reached after half a second of two octaves a second
  s = Synthesize(cut, kRate);
  // The sound ends when the slide reaches the minimum, before the 0.6 seconds of its envelope are
  // over.
  EXPECT_NEAR(static_cast<float>(s.size()) / kRate, 0.5f, 0.01f);
  EXPECT_LT(std::fabs(s.back()), 0.01f) << "a cut sound fades instead of clicking";
}

TEST(Synth, FiltersTakeAwayHighsOrLows) {
  // Average absolute step between samples grows with high-frequency content.
  auto brightness = [](const std::vector<float>& s) {
    double sum = 0;
    for (std::size_t i = 1; i < s.size(); ++i) sum += std::fabs(s[i] - s[i - 1]);
    return sum / static_cast<double>(s.size());
  };
  SynthParams noise = Tone(Wave::Noise, 8000);
  const double open = brightness(Synthesize(noise, kRate));
  noise.lowPass = 500;
  // Noise is identical on every run, so the drop comes from the filter alone and not from a
  // different random sequence.
  EXPECT_LT(brightness(Synthesize(noise, kRate)), open * 0.3);

  SynthParams low = Tone(Wave::Sine, 60);
  const float full = Rms(Synthesize(low, kRate), 0.1f, 0.4f);
  low.highPass = 2000;
  EXPECT_LT(Rms(Synthesize(low, kRate), 0.1f, 0.4f), full * 0.1f);
}

TEST(Synth, LayersMixWithDelaysWithinFullScale) {
  SynthParams a = Tone(Wave::Square, 200), b = Tone(Wave::Square, 200);
  a.volume = b.volume = 1;
  b.delay = 0.25f;
  const std::vector<float> mix = SynthesizeLayers({a, b}, kRate);
  // The second layer starts at 0.25 s and lasts 0.6 s, so the mix ends at 0.85 s, which is 37485
  // samples.
  EXPECT_EQ(mix.size(), static_cast<std::size_t>(0.85 * kRate));
  // Two layers at full volume could add up to 2, so the mix has to be kept within range.
  EXPECT_LE(Peak(mix), 1.0f);
  EXPECT_GT(Rms(mix, 0.3f, 0.5f), Rms(mix, 0.05f, 0.2f)) << "both layers sound together after the delay";
}

TEST(Synth, ValidationNamesTheImpossibleField) {
  struct Case { void (*change)(SynthParams&); const char* field; };
  const Case cases[] = {
      {[](SynthParams& p) { p.attack = -1; }, "attack"},
      {[](SynthParams& p) { p.decay = -0.1f; }, "decay"},
      {[](SynthParams& p) { p.sustain = p.decay = 0; }, "attack + sustain + decay"},
      {[](SynthParams& p) { p.frequency = 0; }, "frequency"},
      {[](SynthParams& p) { p.frequency = -50; }, "frequency"},
      {[](SynthParams& p) { p.minFrequency = 500; }, "minFrequency"},
      {[](SynthParams& p) { p.volume = 1.5f; }, "volume"},
      {[](SynthParams& p) { p.volume = -0.1f; }, "volume"},
      {[](SynthParams& p) { p.duty = 1; }, "duty"},
      {[](SynthParams& p) { p.resonance = 1; }, "resonance"},
      {[](SynthParams& p) { p.lowPass = 300; p.highPass = 300; }, "highPass"},
      {[](SynthParams& p) { p.delay = -1; }, "delay"},
      {[](SynthParams& p) { p.attack = NAN; }, "finite"},
  };
  // The defaults must be valid, otherwise the cases below could fail for a reason other than the
  // one change each makes.
  EXPECT_FALSE(Validate(SynthParams{}).has_value());
  for (const Case& c : cases) {
    SynthParams p;
    c.change(p);
    const auto error = Validate(p);
    ASSERT_TRUE(error.has_value()) << c.field;
    EXPECT_NE(error->find(c.field), std::string::npos) << *error;
  }
}

TEST(Tune, NotesParseToPitchesAndLengths) {
  std::string error;
  // The bar line separates but is not a note, so five entries remain. A missing length means one
  // beat, and a rest is stored as frequency 0. C5 lies three semitones above A4: 440 x 2^(3/12) =
  // 523.25.
  const auto notes = ParseNotes("A4 C5:0.5 | R:2 F#3:1.5 Bb2", error);
  ASSERT_TRUE(notes.has_value()) << error;
  ASSERT_EQ(notes->size(), 5u);
  EXPECT_FLOAT_EQ((*notes)[0].frequency, 440);
  EXPECT_NEAR((*notes)[1].frequency, 523.25f, 0.01f);
  EXPECT_FLOAT_EQ((*notes)[1].beats, 0.5f);
  EXPECT_EQ((*notes)[2].frequency, 0);
  EXPECT_FLOAT_EQ((*notes)[2].beats, 2);
  EXPECT_NEAR((*notes)[3].frequency, 185.0f, 0.01f);
  EXPECT_NEAR((*notes)[4].frequency, 116.54f, 0.01f);

  for (const char* bad : {"H4", "C", "C#", "A4:0", "A4:-1", "A4:x", "Cb", "A44", ""}) {
    EXPECT_FALSE(ParseNotes(bad, error).has_value()) << bad;
  }
  EXPECT_FALSE(ParseNotes("A4 C5 X9", error).has_value());
  // The error holds just the word that could not be read, even when good notes precede it.
  EXPECT_EQ(error, "X9");
}

TEST(Tune, RendersEachNoteAtItsTimeAndLoopsWithoutASeam) {
  Tune tune;
  tune.tempo = 120;  // half a second a beat
  TuneVoice voice;
  voice.instrument.wave = Wave::Sine;
  voice.instrument.decay = 0.3f;
  std::string error;
  voice.notes = *ParseNotes("A4 R A5 R", error);
  tune.voices.push_back(voice);
  ASSERT_FALSE(Validate(tune).has_value());

  std::vector<float> s = RenderTune(tune, kRate);
  // Four beats of half a second make 2 seconds, 88200 samples. A5 is the third entry, so it starts
  // at 1.0 s.
  EXPECT_EQ(s.size(), static_cast<std::size_t>(2 * kRate)) << "a tune that does not loop still ends with its last tail";
  EXPECT_NEAR(Pitch(s, 0.05f, 0.45f), 440, 10);
  EXPECT_NEAR(Pitch(s, 1.05f, 1.45f), 880, 10);

  tune.loop = true;
  voice.notes = *ParseNotes("R:3 A4", error);  // the last note rings past the end of the loop
  // The list holds copies, so changing voice above does not reach the tune until it is assigned
  // again.
  tune.voices = {voice};
  s = RenderTune(tune, kRate);
  EXPECT_EQ(s.size(), static_cast<std::size_t>(2 * kRate));
  // A4 starts at beat three, 1.5 s, and the first three beats are rests, so sound at the very
  // start can only be its wrapped tail.
  EXPECT_GT(Rms(s, 0, 0.1f), 0.01f) << "the tail wraps to the start";

  TuneVoice shorter = voice;
  shorter.notes = *ParseNotes("A4", error);
  tune.voices.push_back(shorter);
  // One beat against four cannot loop together, and the message must name the second voice by its
  // zero-based index.
  const auto problem = Validate(tune);
  ASSERT_TRUE(problem.has_value());
  EXPECT_NE(problem->find("voices[1]"), std::string::npos) << *problem;
}

}  // namespace
}  // namespace ink
