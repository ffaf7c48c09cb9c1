#pragma once
// The keys that the bound captions of an authored scene or template look up, checked against the
// sheet, for "inkfront validate": a caption whose key the sheet lacks would show the bare key.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "localization/sheet_adapter.h"

namespace inkfront {

// One problem a line, each naming `file` and the object: a UITextInterpreter whose object has no
// Text to take its key from, or whose key `language`'s column of `sheet` does not hold.
std::vector<std::string> CheckCaptionKeys(const nlohmann::json& file, const std::string& fileName,
                                          const LanguageTable& sheet, const std::string& language = "English");

// Every key the file's captions bind, for tests and tools.
std::vector<std::string> CaptionKeys(const nlohmann::json& file);

}  // namespace inkfront
