#pragma once
// Every clip of the game by name, synthesized from the sound description file at start.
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
  // Reads and synthesizes every clip of a sound file (see sound_file.h). Bad clips are logged and
  // skipped; a clip of the same name loaded before is replaced. Returns how many clips loaded.
  std::size_t LoadFile(const std::filesystem::path& file);
  // The same from text; `source` names it in messages.
  std::size_t LoadText(std::string_view json, std::string_view source);
  void Add(std::unique_ptr<Clip> clip);

  // Null for an unknown name, with a warning the first time that name is asked for.
  const Clip* Find(std::string_view name) const;
  bool Contains(std::string_view name) const { return clips_.find(name) != clips_.end(); }
  std::vector<std::string> Names() const;
  std::size_t Size() const { return clips_.size(); }

 private:
  std::map<std::string, std::unique_ptr<Clip>, std::less<>> clips_;
  mutable std::set<std::string, std::less<>> missingReported_;
};

// Mono samples of a parsed clip at AudioDevice::kSampleRate.
std::vector<float> Render(const ClipDescription& clip);

}  // namespace ink
