#pragma once
// Messages of the JSON library, fit for our own: without its "[json.exception.parse_error.101] "
// tag, keeping its line and column.
#include <nlohmann/json.hpp>
#include <string>

namespace ink {

inline std::string JsonLibraryMessage(const nlohmann::json::exception& e) {
  std::string message = e.what();
  if (auto close = message.find("] "); message.starts_with("[json.exception") && close != std::string::npos)
    message.erase(0, close + 2);
  return message;
}

}  // namespace ink
