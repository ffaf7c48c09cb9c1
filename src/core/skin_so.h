#pragma once
// SkinSO: a helmet and a backpack worn together. The pieces are the catalogue's own objects.
#include <array>
#include <memory>

#include "core/cloth_so.h"

namespace inkfront {

struct SkinSO {
  static constexpr std::size_t kHelmet = 0;
  static constexpr std::size_t kBackpack = 1;
  std::array<std::shared_ptr<ClothSO>, 2> Clots;  // [kHelmet], [kBackpack]
};

}  // namespace inkfront
