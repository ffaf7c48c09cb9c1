#pragma once
// Every clip of the game by name, from the sound description files read at start. A described clip
// is synthesized the first time it is asked for, or ahead of that by RenderNext (the audio system
// renders the rest when a later scene loads); nothing is rendered up front, so start-up does not
// wait for sounds and a headless run with the dummy driver renders none.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/clip.h"
#include "engine/audio/sound_file.h"

namespace ink {

class ClipLibrary {
 public:
  // Reads every clip of a sound file (see sound_file.h). Bad clips are logged and skipped; a clip of
  // the same name loaded before is replaced. Returns how many clips loaded.
  std::size_t LoadFile(const std::filesystem::path& file);
  // The same from text; `source` names it in messages.
  std::size_t LoadText(std::string_view json, std::string_view source);
  void Add(std::unique_ptr<Clip> clip);

  // Null for an unknown name, with a warning the first time that name is asked for. Synthesizes a
  // described clip on its first use.
  const Clip* Find(std::string_view name) const;
  // Synthesizes one described clip that has not been yet, in name order; tunes are left to their
  // first use (music is started at a scene's load, and one tune takes as long as many shots).
  // False when nothing is left to do.
  bool RenderNext();
  // How many clips have been synthesized so far.
  std::size_t Rendered() const;
  bool Contains(std::string_view name) const { return clips_.find(name) != clips_.end(); }
  std::vector<std::string> Names() const;
  std::size_t Size() const { return clips_.size(); }
  // Counts the changes that may replace or remove a clip: a pointer from Find stays valid while
  // this stays the same.
  std::uint64_t Generation() const { return generation_; }

 private:
  struct Entry {
    std::unique_ptr<ClipDescription> description;  // until it is rendered
    std::unique_ptr<Clip> clip;
    void Render();
  };
  mutable std::map<std::string, Entry, std::less<>> clips_;
  mutable std::set<std::string, std::less<>> missingReported_;
  std::uint64_t generation_ = 0;
};

// Mono samples of a parsed clip at AudioDevice::kSampleRate.
std::vector<float> Render(const ClipDescription& clip);

}  // namespace ink
