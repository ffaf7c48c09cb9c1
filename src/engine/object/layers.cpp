/*
 * Keeps one process-wide table of layer names, built with the engine's own entries on first use;
 * definitions write into it and lookups go through it both ways.
 */
#include "engine/object/layers.h"

#include <array>

namespace ink {
namespace {
std::array<std::string, Layers::kCount>& Names() {
  static std::array<std::string, Layers::kCount> names = [] {
    std::array<std::string, Layers::kCount> n{};
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}
}  // namespace

void Layers::Define(int index, std::string name) {
  if (index >= 0 && index < kCount) Names()[static_cast<std::size_t>(index)] = std::move(name);
}

std::optional<int> Layers::Index(std::string_view name) {
  const auto& n = Names();
  // Unnamed layers are skipped, so an empty name matches none; of two equal names the lower index
  // wins.
  for (int i = 0; i < kCount; ++i)
    if (!n[static_cast<std::size_t>(i)].empty() && n[static_cast<std::size_t>(i)] == name) return i;
  return std::nullopt;
}

const std::string& Layers::Name(int index) {
  static const std::string none;
  if (index < 0 || index >= kCount) return none;
  return Names()[static_cast<std::size_t>(index)];
}

}  // namespace ink
