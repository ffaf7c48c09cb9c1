/*
 * Gives the static event that MissionLog::Step raises its single definition.
 */
#include "missions/mission_log.h"

namespace inkfront {

ink::Event<const std::string&, const std::string&> MissionLog::EventStep;

}  // namespace inkfront
