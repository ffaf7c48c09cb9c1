/*
 * Appends connect and impression events to the attribution log and remembers only whether the
 * latest connect line was written.
 */
#include "adverts/attribution.h"

#include <nlohmann/json.hpp>

#include "adverts/json_lines.h"

namespace inkfront {

void Attribution::Connect(std::string_view store) {
  // A failed reconnect turns Connected() back to false.
  connected_ = AppendJsonLine(FILE_NAME, {{"event", "connect"}, {"store", store}}, "attribution");
}

void Attribution::Impression(std::string_view unit, std::string_view network) {
  AppendJsonLine(FILE_NAME, {{"event", "impression"}, {"unit", unit}, {"network", network}}, "attribution");
}

}  // namespace inkfront
