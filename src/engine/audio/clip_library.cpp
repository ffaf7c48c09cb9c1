/*
 * Keeps each named clip as either a parsed description or a finished clip, and turns the first
 * into the second on demand. Loading only parses; Find renders the entry asked for, and RenderNext
 * renders one waiting effect per call. Loading and adding raise the generation, so that holders of
 * clip pointers know to look them up again.
 */
#include "engine/audio/clip_library.h"

#include <fstream>
#include <sstream>

#include "engine/audio/audio_device.h"
#include "engine/base/log.h"

namespace ink {

std::vector<float> Render(const ClipDescription& clip) {
  if (clip.tune) return RenderTune(*clip.tune, AudioDevice::kSampleRate);
  return SynthesizeLayers(clip.layers, AudioDevice::kSampleRate);
}

std::size_t ClipLibrary::LoadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error(file.string() + ": cannot be read; no sounds from it");
    return 0;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return LoadText(text.str(), file.string());
}

std::size_t ClipLibrary::LoadText(std::string_view json, std::string_view source) {
  std::size_t loaded = 0;
  ++generation_;
  for (ClipDescription& description : ParseSoundFile(json, source)) {
    // Copied, because the description is moved into the entry together with its own name.
    const std::string name = description.name;
    clips_[name] = Entry{std::make_unique<ClipDescription>(std::move(description)), nullptr};
    ++loaded;
  }
  return loaded;
}

void ClipLibrary::Add(std::unique_ptr<Clip> clip) {
  const std::string name = clip->Name();
  ++generation_;
  clips_[name] = Entry{nullptr, std::move(clip)};
}

void ClipLibrary::Entry::Render() {
  // An added clip has no description and a rendered one has dropped its own, so calling this again
  // does nothing.
  if (clip || !description) return;
  clip = std::make_unique<Clip>(description->name, ink::Render(*description));
  description.reset();
}

const Clip* ClipLibrary::Find(std::string_view name) const {
  if (auto it = clips_.find(name); it != clips_.end()) {
    Entry& e = it->second;
    e.Render();
    return e.clip.get();
  }
  // emplace reports true only for a name not yet in the set, which limits the warning to one per
  // name.
  if (missingReported_.emplace(name).second) Log::Warning("audio: no clip named '" + std::string(name) + "'");
  return nullptr;
}

bool ClipLibrary::RenderNext() {
  for (auto& [name, e] : clips_) {
    if (e.clip || !e.description || e.description->tune) continue;
    e.Render();
    return true;
  }
  return false;
}

std::size_t ClipLibrary::Rendered() const {
  std::size_t n = 0;
  for (const auto& [name, e] : clips_) n += e.clip ? 1 : 0;
  return n;
}

std::vector<std::string> ClipLibrary::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, clip] : clips_) names.push_back(name);
  return names;
}

}  // namespace ink
