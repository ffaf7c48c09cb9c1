#pragma once
// CreatureRoster: the live creatures of a world by tag (their side), each side sorted by x once a
// frame, so that "the nearest creature I may shoot" costs a binary search and a short walk instead
// of a look at every creature. Positions are those at the frame's first question: a creature that
// has moved since is still found where it stood then, and one made later in the frame is found
// from the next frame on.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/object/ref.h"
#include "engine/object/world.h"

namespace inkfront {

class Creature;

class CreatureRoster final : public ink::WorldSystem {
 public:
  explicit CreatureRoster(ink::World& world) : world_(world) {}

  // The world's roster, added on first use.
  static CreatureRoster& Of(ink::World& world);

  // The creature nearest to `x` (by horizontal distance) among those tagged with one of `tags`
  // for which `accept` holds; between equals, the one the world lists first. Null when none.
  Creature* Nearest(float x, const std::vector<std::string>& tags, const std::function<bool(const Creature&)>& accept);

 private:
  struct Entry {
    float x;
    std::size_t order;  // place in the world's list of creatures
    ink::Ref<Creature> creature;
  };
  void Refresh();

  ink::World& world_;
  long long frame_ = -1;
  std::map<std::string, std::vector<Entry>, std::less<>> sides_;
};

}  // namespace inkfront
