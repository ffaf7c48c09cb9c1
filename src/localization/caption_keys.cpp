/*
 * Collects the key of every object with a UITextInterpreter from a JSON object tree, and reports
 * those that a language column lacks. Both public functions run the same walk, Captions, and
 * differ only in what they do with its result. Malformed parts, such as a non-object entry or a
 * member that is not an array, are skipped rather than reported.
 */
#include "localization/caption_keys.h"

#include <nlohmann/json.hpp>

namespace inkfront {

namespace {

using Json = nlohmann::json;

struct Caption {
  std::string object;  // its name, for messages
  bool hasKey = false;
  std::string key;
};

// The shared empty array lets callers loop without a check, and being static it stays valid after
// the return.
const Json& Member(const Json& object, const char* name) {
  static const Json kNone = Json::array();
  const auto it = object.find(name);
  return it != object.end() && it->is_array() ? *it : kNone;
}

// Walks the object tree with a stack of its own, so a deeply nested file costs no recursion.
std::vector<Caption> Captions(const Json& file) {
  // These pointers refer into `file`, which must stay unchanged during the walk.
  std::vector<const Json*> pending;
  if (file.is_object()) {
    if (auto it = file.find("object"); it != file.end()) pending.push_back(&*it);
    for (const Json& o : Member(file, "objects")) pending.push_back(&o);
  }
  std::vector<Caption> out;
  while (!pending.empty()) {
    const Json& object = *pending.back();
    pending.pop_back();
    if (!object.is_object()) continue;
    const Json* text = nullptr;
    const Json* binding = nullptr;
    for (const Json& c : Member(object, "components")) {
      if (!c.is_object()) continue;
      const auto type = c.find("type");
      if (type == c.end() || !type->is_string()) continue;
      // The first component of each type wins; later duplicates are ignored.
      if (*type == "Text" && !text) text = &c;
      if (*type == "UITextInterpreter" && !binding) binding = &c;
    }
    if (binding) {
      Caption caption;
      const auto name = object.find("name");
      caption.object = name != object.end() && name->is_string() ? name->get<std::string>() : "(unnamed)";
      const auto fromTextIt = binding->find("TakeIdFromTextComponent");
      // Only an explicit false reads the key from the binding itself; a missing or non-boolean
      // flag counts as true.
      const bool fromText = fromTextIt == binding->end() || !fromTextIt->is_boolean() || fromTextIt->get<bool>();
      const Json* holder = fromText ? text : binding;
      const char* member = fromText ? "text" : "localiztion_id";
      // With no Text to read from, hasKey stays false and the caption is still listed, so that the
      // check can report it.
      if (holder) {
        const auto value = holder->find(member);
        caption.hasKey = value != holder->end() && value->is_string();
        if (caption.hasKey) caption.key = value->get<std::string>();
      }
      out.push_back(std::move(caption));
    }
    const Json& children = Member(object, "children");
    // Pushed last to first, so that the stack yields children in their authored order.
    for (auto it = children.rbegin(); it != children.rend(); ++it) pending.push_back(&*it);
  }
  return out;
}

}  // namespace

// When the sheet has no column for the language, every caption with a key is reported. An empty
// string counts as a key and is looked up like the others.
std::vector<std::string> CheckCaptionKeys(const Json& file, const std::string& fileName, const LanguageTable& sheet,
                                          const std::string& language) {
  std::vector<std::string> problems;
  const auto column = sheet.find(language);
  for (const Caption& c : Captions(file)) {
    if (!c.hasKey) {
      problems.push_back(fileName + ": object '" + c.object + "': UITextInterpreter has no key (no Text to take it from)");
    } else if (column == sheet.end() || !column->second.contains(c.key)) {
      problems.push_back(fileName + ": object '" + c.object + "': caption key '" + c.key +
                         "' is not in the sheet's " + language + " column");
    }
  }
  return problems;
}

// Keys used by several captions appear once for each; captions without a key are left out.
std::vector<std::string> CaptionKeys(const Json& file) {
  std::vector<std::string> keys;
  for (const Caption& c : Captions(file))
    if (c.hasKey) keys.push_back(c.key);
  return keys;
}

}  // namespace inkfront
