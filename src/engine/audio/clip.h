#pragma once
// A sound ready for the mixer: 16-bit PCM in the device's format (AudioDevice::kSampleRate,
// AudioDevice::kOutputChannels), wrapped as a Mix_Chunk that does not copy it.
#include <SDL_mixer.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ink {

class Clip {
 public:
  // `mono` in -1..1 at AudioDevice::kSampleRate; copied out to every output channel.
  Clip(std::string name, const std::vector<float>& mono);
  // Stops any channel still playing this clip, so the mixer never reads freed samples.
  ~Clip();
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

  const std::string& Name() const { return name_; }
  Mix_Chunk* Chunk() const { return &chunk_; }
  float Seconds() const;
  std::size_t Frames() const;
  const std::vector<std::int16_t>& Samples() const { return samples_; }  // interleaved

  // Writes a 16-bit WAV file, to listen to or inspect a clip outside the game. False on error.
  bool WriteWav(const std::filesystem::path& file) const;

 private:
  std::string name_;
  std::vector<std::int16_t> samples_;
  mutable Mix_Chunk chunk_{};
};

}  // namespace ink
