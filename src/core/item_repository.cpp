#include "core/item_repository.h"

#include <algorithm>

namespace inkfront {

namespace {
// Oldest first; the back is Instance. Everything runs on the main loop, so no lock.
std::vector<ItemRepository*>& Live() {
  static std::vector<ItemRepository*> live;
  return live;
}
}  // namespace

ItemRepository::ItemRepository() { Live().push_back(this); }

ItemRepository::~ItemRepository() {
  auto& live = Live();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

ItemRepository* ItemRepository::Instance() { return Live().empty() ? nullptr : Live().back(); }

std::vector<std::string> ItemRepository::ItemIds() const {
  std::vector<std::string> ids;
  const auto add = [&ids](const auto& list) {
    for (const auto& item : list) ids.push_back(item->Id);
  };
  add(weaponsSo);
  add(clothsSo);
  add(grenadesSo);
  add(medSo);
  return ids;
}

}  // namespace inkfront
