#pragma once
// Named layers (0..31). The engine knows a few; the game defines the rest at start-up.
#include <optional>
#include <string>
#include <string_view>

namespace ink {

class Layers {
 public:
  static constexpr int kCount = 32;
  static void Define(int index, std::string name);
  static std::optional<int> Index(std::string_view name);
  static const std::string& Name(int index);
};

}  // namespace ink
