/*
 * Asks the current level for an effect and turns a thrown lookup failure into a logged empty
 * reference; with no level it returns one without logging.
 */
#include "weapons/level_effect.h"

#include <stdexcept>

#include "battle/level.h"
#include "engine/base/log.h"

namespace inkfront {

ink::TemplateRef LevelEffect(const std::string& id) {
  if (!Level::Instance) return {};
  try {
    return Level::Instance->Effect(id);
  } catch (const std::exception& e) {
    ink::Log::Error(e.what());
    return {};
  }
}

}  // namespace inkfront
