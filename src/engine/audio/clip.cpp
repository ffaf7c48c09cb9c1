/*
 * Turns mono float samples into interleaved 16-bit PCM that SDL_mixer plays in place, and can
 * write the same buffer out as a WAV file. The constructor fills the buffer completely before
 * pointing the chunk at it, because a later reallocation would leave the chunk's pointer dangling.
 * The destructor halts the channels still reading that memory.
 */
#include "engine/audio/clip.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/audio/audio_device.h"

namespace ink {
namespace {

void PutLittle(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

Clip::Clip(std::string name, const std::vector<float>& mono) : name_(std::move(name)) {
  constexpr int channels = AudioDevice::kOutputChannels;
  samples_.reserve(mono.size() * channels);
  for (float s : mono) {
    // Clamping first keeps loud samples inside the 16-bit range: 0.5 becomes 16384 after rounding,
    // and 2.0 becomes 32767 instead of wrapping.
    const auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    for (int c = 0; c < channels; ++c) samples_.push_back(value);
  }
  chunk_.allocated = 0;  // the samples belong to this clip, not to SDL_mixer
  chunk_.abuf = reinterpret_cast<Uint8*>(samples_.data());
  chunk_.alen = static_cast<Uint32>(samples_.size() * sizeof(std::int16_t));
  chunk_.volume = MIX_MAX_VOLUME;
}

Clip::~Clip() {
  if (!AudioDevice::MixerOpen()) return;
  // A negative count changes nothing and just returns how many channels exist.
  const int channels = Mix_AllocateChannels(-1);
  for (int c = 0; c < channels; ++c)
    if (Mix_Playing(c) && Mix_GetChunk(c) == &chunk_) Mix_HaltChannel(c);
}

std::size_t Clip::Frames() const { return samples_.size() / AudioDevice::kOutputChannels; }

float Clip::Seconds() const { return static_cast<float>(Frames()) / static_cast<float>(AudioDevice::kSampleRate); }

bool Clip::WriteWav(const std::filesystem::path& file) const {
  std::ofstream out(file, std::ios::binary);
  if (!out) return false;
  const auto dataBytes = static_cast<std::uint32_t>(samples_.size() * 2);
  constexpr std::uint32_t channels = AudioDevice::kOutputChannels, rate = AudioDevice::kSampleRate;
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36, plus the samples.
  PutLittle(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  PutLittle(out, 16, 4);
  PutLittle(out, 1, 2);  // PCM
  PutLittle(out, channels, 2);
  PutLittle(out, rate, 4);
  PutLittle(out, rate * channels * 2, 4);
  PutLittle(out, channels * 2, 2);
  PutLittle(out, 16, 2);
  out.write("data", 4);
  PutLittle(out, dataBytes, 4);
  for (std::int16_t s : samples_) PutLittle(out, static_cast<std::uint16_t>(s), 2);
  return static_cast<bool>(out);
}

}  // namespace ink
