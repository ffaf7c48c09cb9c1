#pragma once
// A small synthesizer for the game's sound effects: one oscillator (square, saw, triangle, sine or
// noise) with an attack/sustain/decay envelope, pitch slide, vibrato, arpeggio, duty sweep, a
// resonant low-pass and a high-pass filter, and a repeat that restarts the pitch. Output is mono
// float samples in -1..1 at the asked rate; the same parameters always give the same samples.
#include <optional>
#include <string>
#include <vector>

namespace ink {

enum class Wave { Square, Saw, Triangle, Sine, Noise };

struct SynthParams {
  Wave wave = Wave::Square;
  // Envelope, seconds. Loudness rises over `attack`, holds over `sustain` (louder by `punch` at
  // its start) and falls to silence over `decay`.
  float attack = 0;
  float sustain = 0.1f;
  float punch = 0;          // 0..1
  float decay = 0.2f;
  // Pitch. For noise the frequency sets how fast the noise changes (low rumbles, high hisses).
  float frequency = 440;    // Hz at the start, > 0
  float minFrequency = 0;   // Hz; the sound ends when a slide takes the pitch below it (0: never)
  float slide = 0;          // semitones per second
  float deltaSlide = 0;     // semitones per second, per second
  float vibratoDepth = 0;   // semitones
  float vibratoRate = 0;    // Hz
  float arpeggio = 0;       // semitones the pitch jumps by ...
  float arpeggioDelay = 0;  // ... this many seconds in (0: no jump)
  float repeat = 0;         // seconds; restart pitch, slide, duty and arpeggio this often (0: never)
  // Square wave only: the fraction of each period spent high, and its change per second.
  float duty = 0.5f;        // strictly between 0 and 1
  float dutySweep = 0;
  // Filters, cutoffs in Hz (0: off). The low-pass cutoff moves by `lowPassSweep` octaves a second.
  float lowPass = 0;
  float lowPassSweep = 0;
  float resonance = 0;      // 0..<1
  float highPass = 0;
  float volume = 0.5f;      // 0..1
  float delay = 0;          // seconds of silence before this sound when layered with others
};

// The first impossible value, as "field: reason", or nothing when the parameters are sound.
std::optional<std::string> Validate(const SynthParams& params);

// Total length in seconds (envelope only; a minFrequency can end the sound sooner).
float Duration(const SynthParams& params);

// Renders valid parameters (see Validate) at `sampleRate` Hz.
std::vector<float> Synthesize(const SynthParams& params, int sampleRate);

// Sums sounds (each delayed by its `delay`) into one, limited to -1..1 (see SoftLimit).
std::vector<float> SynthesizeLayers(const std::vector<SynthParams>& layers, int sampleRate);

// Keeps a mix within -1..1: linear up to 0.8, then bends smoothly towards 1, so summed sounds
// that peak too high are squashed instead of clipped into a buzz.
void SoftLimit(std::vector<float>& samples);

}  // namespace ink
