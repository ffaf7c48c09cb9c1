#pragma once
// MissionWiring: what a mission component tells `inkfront validate` about its scene's wiring, so a
// designer learns of a missing message, key or exit point before anybody plays the level.
#include <string>
#include <vector>

namespace inkfront {

class MissionWiring {
 public:
  virtual ~MissionWiring() = default;
  // How many times it advances the briefing on the way to the win.
  virtual int BriefSteps() const { return 0; }
  // Localization keys it shows besides the briefing's messages.
  virtual std::vector<std::string> TextKeys() const { return {}; }
  // Faults of its references, in words naming the object ("door 'Door 2' has no exit point").
  virtual std::vector<std::string> WiringProblems() const { return {}; }
};

}  // namespace inkfront
