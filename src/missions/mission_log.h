#pragma once
// MissionLog: the steps of a mission as they happen (a briefing shown, a floor entered, a door
// used, a hostage brought in, a bomb defused, a document taken, the timer run out), for the run
// report and for tests. Mission components announce their steps here; nothing in the game reacts.
#include <string>

#include "engine/object/event.h"

namespace inkfront {

struct MissionLog {
  // The step's name ("door used") and what it concerns (a key, a creature's id, a count).
  static ink::Event<const std::string&, const std::string&> EventStep;
  static void Step(const std::string& step, const std::string& detail) { EventStep(step, detail); }
};

}  // namespace inkfront
