/*
 * Synthesizes mono float samples from sets of parameters. Synthesize updates pitch, duty and
 * filter cutoff once per output sample, runs the oscillator and filters several times for it, then
 * averages the results and applies envelope and volume. SynthesizeLayers shifts each sound by its
 * delay, adds them up and passes the sum through SoftLimit. Synthesize relies on the ranges that
 * Validate enforces and does not call it, so parameters must be validated beforehand.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace ink {
namespace {

constexpr float kTwoPi = 6.28318530717958647692f;
constexpr int kOversample = 4;           // sub-samples per output sample, against aliasing
constexpr float kMaxSeconds = 30;
constexpr float kMaxFrequency = 20000;
constexpr float kEndFade = 0.004f;       // seconds of fade when a minFrequency cuts a sound short

// Small deterministic generator so noise is the same on every run and platform.
class Noise {
 public:
  // A xorshift step; its low 24 bits are scaled to roughly -1..1. The state must never be zero,
  // because it would then stay zero.
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ & 0xFFFFFF) / static_cast<float>(0x7FFFFF) - 1.0f;
  }

 private:
  std::uint32_t state_ = 0x9E3779B9u;
};

// Chamberlin state-variable low-pass; stable at the oversampled rate for cutoffs up to 20 kHz.
class LowPass {
 public:
  // Resonance 0 gives a damping of 2 and 0.9 gives 0.29. The factor 0.95 keeps damping above 0.1
  // for any resonance below 1, so the filter always loses some energy.
  LowPass(float resonance) : damping_(2.0f * (1.0f - 0.95f * resonance)) {}
  // Capping the cutoff at a sixth of the rate keeps the coefficient at or below 1, since 2 *
  // sin(pi / 6) is 1.
  void SetCutoff(float hz, float rate) { f_ = 2.0f * std::sin(kTwoPi * 0.5f * std::min(hz, rate / 6.0f) / rate); }
  float Process(float in) {
    low_ += f_ * band_;
    const float high = in - low_ - damping_ * band_;
    band_ += f_ * high;
    return low_;
  }

 private:
  float damping_, f_ = 0, low_ = 0, band_ = 0;
};

class HighPass {
 public:
  // `hz` is a divisor here and must be above zero.
  HighPass(float hz, float rate) {
    const float rc = 1.0f / (kTwoPi * hz), dt = 1.0f / rate;
    a_ = rc / (rc + dt);
  }
  // Feeds on the change from the previous input, so a constant input fades towards zero.
  float Process(float in) {
    out_ = a_ * (out_ + in - last_);
    last_ = in;
    return out_;
  }

 private:
  float a_ = 0, out_ = 0, last_ = 0;
};

std::optional<std::string> Check(bool ok, const char* message) {
  return ok ? std::nullopt : std::optional<std::string>(message);
}

// Frequency ratio of a pitch step: 12 semitones give 2, and -12 give 0.5.
float Semitones(float s) { return std::exp2(s / 12.0f); }

}  // namespace

float Duration(const SynthParams& p) { return p.attack + p.sustain + p.decay; }

// Returns the first fault found, or nullopt when there is none. slide, deltaSlide, dutySweep and
// lowPassSweep have no range of their own, so the finite test is the only one they must pass.
std::optional<std::string> Validate(const SynthParams& p) {
  const float values[] = {p.attack, p.sustain, p.punch, p.decay, p.frequency, p.minFrequency, p.slide,
                          p.deltaSlide, p.vibratoDepth, p.vibratoRate, p.arpeggio, p.arpeggioDelay, p.repeat,
                          p.duty, p.dutySweep, p.lowPass, p.lowPassSweep, p.resonance, p.highPass, p.volume, p.delay};
  for (float v : values)
    if (!std::isfinite(v)) return "a value is not a finite number";
  if (auto e = Check(p.attack >= 0, "attack: must not be negative")) return e;
  if (auto e = Check(p.sustain >= 0, "sustain: must not be negative")) return e;
  if (auto e = Check(p.decay >= 0, "decay: must not be negative")) return e;
  if (auto e = Check(Duration(p) > 0, "attack + sustain + decay: the sound has no length")) return e;
  if (auto e = Check(Duration(p) <= kMaxSeconds, "attack + sustain + decay: longer than 30 seconds")) return e;
  if (auto e = Check(p.punch >= 0 && p.punch <= 1, "punch: must be within 0..1")) return e;
  if (auto e = Check(p.frequency > 0 && p.frequency <= kMaxFrequency, "frequency: must be above 0 and at most 20000 Hz")) return e;
  if (auto e = Check(p.minFrequency >= 0 && p.minFrequency < p.frequency, "minFrequency: must be within 0 and frequency")) return e;
  if (auto e = Check(p.vibratoDepth >= 0 && p.vibratoDepth <= 24, "vibratoDepth: must be within 0..24 semitones")) return e;
  if (auto e = Check(p.vibratoRate >= 0 && p.vibratoRate <= 100, "vibratoRate: must be within 0..100 Hz")) return e;
  if (auto e = Check(std::fabs(p.arpeggio) <= 48, "arpeggio: must be within -48..48 semitones")) return e;
  if (auto e = Check(p.arpeggioDelay >= 0, "arpeggioDelay: must not be negative")) return e;
  if (auto e = Check(p.repeat >= 0, "repeat: must not be negative")) return e;
  if (auto e = Check(p.duty > 0 && p.duty < 1, "duty: must be strictly between 0 and 1")) return e;
  if (auto e = Check(p.lowPass >= 0 && p.lowPass <= kMaxFrequency, "lowPass: must be within 0..20000 Hz")) return e;
  if (auto e = Check(p.resonance >= 0 && p.resonance < 1, "resonance: must be within 0..1 (1 excluded)")) return e;
  if (auto e = Check(p.highPass >= 0 && p.highPass <= kMaxFrequency, "highPass: must be within 0..20000 Hz")) return e;
  // A lowPass of 0 means that the filter is off, so highPass then has no lowPass to stay below.
  if (auto e = Check(p.lowPass == 0 || p.highPass < p.lowPass, "highPass: at or above lowPass, nothing would be heard")) return e;
  if (auto e = Check(p.volume >= 0 && p.volume <= 1, "volume: must be within 0..1")) return e;
  if (auto e = Check(p.delay >= 0, "delay: must not be negative")) return e;
  return std::nullopt;
}

std::vector<float> Synthesize(const SynthParams& p, int sampleRate) {
  const float rate = static_cast<float>(sampleRate);
  const float subRate = rate * kOversample;
  const auto total = static_cast<std::size_t>(std::lround(Duration(p) * rate));
  std::vector<float> out;
  out.reserve(total);

  Noise random;
  std::array<float, 32> noise{};
  // One cycle of noise steps through these 32 values, and they are drawn afresh each time the
  // phase wraps, so a higher frequency gives finer noise.
  for (float& n : noise) n = random.Next();
  LowPass lowPass(p.resonance);
  // Raised to at least 1 Hz to avoid dividing by zero; with highPass at 0 the filter is built but
  // never run.
  HighPass highPass(std::max(p.highPass, 1.0f), subRate);
  float cutoff = p.lowPass;

  float frequency = p.frequency, slide = p.slide, duty = p.duty, sinceRestart = 0, phase = 0;
  bool arpeggioDone = false;
  // Keeps the pitch under half the output rate: 44100 Hz allows 19845 Hz, while 48000 Hz would
  // allow 21600 and is held to 20000.
  const float maxPitch = std::min(kMaxFrequency, rate * 0.45f);

  for (std::size_t i = 0; i < total; ++i) {
    const float t = static_cast<float>(i) / rate;
    // A repeat restores pitch, slide and duty and arms the arpeggio again. The envelope, phase,
    // vibrato and filters run on, because they do not depend on sinceRestart.
    if (p.repeat > 0 && sinceRestart >= p.repeat) {
      frequency = p.frequency;
      slide = p.slide;
      duty = p.duty;
      arpeggioDone = false;
      sinceRestart = 0;
    }
    if (p.arpeggioDelay > 0 && !arpeggioDone && sinceRestart >= p.arpeggioDelay) {
      frequency *= Semitones(p.arpeggio);
      arpeggioDone = true;
    }
    // slide is in semitones per second, spread evenly over the samples: a steady 12 doubles the
    // frequency in one second.
    frequency = std::min(frequency * Semitones(slide / rate), maxPitch);
    slide += p.deltaSlide / rate;
    sinceRestart += 1.0f / rate;
    if (p.minFrequency > 0 && frequency < p.minFrequency) {
      // The sound ends early, shorter than Duration says, and the samples already written are
      // faded to avoid a click. At 48000 Hz the last 192 are scaled from 192/192 down to 1/192; a
      // sound with fewer samples is faded over its whole length.
      const auto fade = std::min(out.size(), static_cast<std::size_t>(kEndFade * rate));
      for (std::size_t k = 0; k < fade; ++k) out[out.size() - fade + k] *= static_cast<float>(fade - k) / static_cast<float>(fade);
      break;
    }
    float pitch = frequency;
    if (p.vibratoDepth > 0) pitch *= Semitones(p.vibratoDepth * std::sin(kTwoPi * p.vibratoRate * t));
    pitch = std::clamp(pitch, 1.0f, maxPitch);
    duty = std::clamp(duty + p.dutySweep / rate, 0.02f, 0.98f);
    if (p.lowPass > 0) {
      // The sweep is in octaves per second, so -1 halves the cutoff each second until it reaches
      // 20 Hz.
      cutoff = std::clamp(cutoff * std::exp2(p.lowPassSweep / rate), 20.0f, kMaxFrequency);
      lowPass.SetCutoff(cutoff, subRate);
    }

    float sum = 0;
    for (int k = 0; k < kOversample; ++k) {
      phase += pitch / subRate;
      if (phase >= 1) {
        // Only the fraction is kept, so the waveform carries on without a jump in timing.
        phase -= std::floor(phase);
        if (p.wave == Wave::Noise)
          for (float& n : noise) n = random.Next();
      }
      float s = 0;
      switch (p.wave) {
        case Wave::Square: s = phase < duty ? 1.0f : -1.0f; break;
        case Wave::Saw: s = 1.0f - 2.0f * phase; break;
        case Wave::Triangle: s = phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase; break;
        case Wave::Sine: s = std::sin(kTwoPi * phase); break;
        case Wave::Noise: s = noise[static_cast<std::size_t>(phase * 32) & 31]; break;
      }
      if (p.lowPass > 0) s = lowPass.Process(s);
      if (p.highPass > 0) s = highPass.Process(s);
      sum += s;
    }

    float envelope;
    if (t < p.attack) {
      envelope = t / p.attack;
    } else if (t < p.attack + p.sustain) {
      // Punch lifts the start of the sustain: 0.5 begins at 1.5 and falls in a straight line to 1,
      // where the decay takes over. Sustain cannot be zero in this branch, so the division holds.
      envelope = 1.0f + p.punch * (1.0f - (t - p.attack) / p.sustain);
    } else {
      envelope = p.decay > 0 ? std::max(0.0f, 1.0f - (t - p.attack - p.sustain) / p.decay) : 0.0f;
    }
    out.push_back(std::clamp(sum / kOversample * envelope * p.volume, -1.0f, 1.0f));
  }
  return out;
}

std::vector<float> SynthesizeLayers(const std::vector<SynthParams>& layers, int sampleRate) {
  std::vector<float> mix;
  for (const SynthParams& layer : layers) {
    const std::vector<float> sound = Synthesize(layer, sampleRate);
    // A delay of 0.01 seconds at 44100 Hz shifts the layer by 441 samples.
    const auto offset = static_cast<std::size_t>(std::lround(layer.delay * static_cast<float>(sampleRate)));
    // The mix only ever grows, so a short layer after a long one does not cut it off.
    if (mix.size() < offset + sound.size()) mix.resize(offset + sound.size(), 0.0f);
    for (std::size_t i = 0; i < sound.size(); ++i) mix[offset + i] += sound[i];
  }
  // Limited once, after all layers are in, because it is their sum that can go beyond 1.
  SoftLimit(mix);
  return mix;
}

// Samples up to 0.8 in magnitude pass unchanged. Louder ones bend smoothly towards 1 with their
// sign kept: 1.0 becomes about 0.952.
void SoftLimit(std::vector<float>& samples) {
  constexpr float kKnee = 0.8f, kRoom = 1.0f - kKnee;
  for (float& s : samples) {
    const float magnitude = std::fabs(s);
    if (magnitude > kKnee) s = std::copysign(kKnee + kRoom * std::tanh((magnitude - kKnee) / kRoom), s);
  }
}

}  // namespace ink
