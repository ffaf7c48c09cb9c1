/*
 * Formats and logs the error for a list entry that failed to read; the skipping happens in the
 * caller.
 */
#include "meta/item_list.h"

#include "engine/base/log.h"

namespace inkfront {

void ReportLeftOutItem(const std::string& file, std::size_t index, const std::string& entry, const std::string& why) {
  ink::Log::Error(file + ": entry [" + std::to_string(index) + "] " + entry + ": " + why + "; left out of the list");
}

}  // namespace inkfront
