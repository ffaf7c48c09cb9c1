/*
 * Gathers the problems of one scene as lines of text and changes nothing in it. It first decides
 * whether the scene counts as a mission, then insists on a single briefing manager, because the
 * later checks read that manager. The mission components then add their briefing steps, keys and
 * wiring faults, and the collected keys are looked up in the sheet last.
 */
#include "missions/mission_validation.h"

#include <set>

#include "battle/level_declaration.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "missions/brief_mamager.h"
#include "missions/mission_wiring.h"
#include "missions/timer.h"

namespace inkfront {

namespace {

// Adds one line per language that lacks the key; an empty text counts as missing.
void CheckKey(const std::string& key, const LanguageTable& sheet, const std::string& where, std::vector<std::string>& out) {
  for (const auto& [language, texts] : sheet) {
    const auto it = texts.find(key);
    if (it == texts.end() || it->second.empty())
      out.push_back(where + ": key '" + key + "' has no " + language + " text in the sheet");
  }
}

}  // namespace

std::vector<std::string> MissionSceneProblems(ink::World& world, const std::string& where, const LanguageTable& sheet) {
  std::vector<std::string> out;
  const std::vector<BriefMamager*> briefs = world.FindObjectsOfType<BriefMamager>(true);
  const std::vector<MissionWiring*> parts = world.WalkObjectsOfType<MissionWiring>(true);
  const LevelDeclaration* declared = world.FindObjectOfType<LevelDeclaration>(true);
  const bool mission = declared && (declared->Type == TypeLevel::Mission || declared->Type == TypeLevel::Survival);
  // Being declared a mission or survival level is enough to be checked, and so is holding a
  // briefing manager or a mission component.
  if (!mission && briefs.empty() && parts.empty()) return out;
  if (briefs.size() != 1) {
    out.push_back(where + ": a mission scene needs exactly one BriefMamager, it has " + std::to_string(briefs.size()));
    // Stops here because `briefs.front()` below needs an element, and with several managers it is
    // unclear whose messages to count.
    return out;
  }
  const BriefMamager& brief = *briefs.front();
  if (world.FindObjectsOfType<Timer>(true).size() > 1) out.push_back(where + ": more than one Timer");

  // A set, so a key used by several components is checked and reported once per language.
  std::set<std::string> keys{BriefMamager::kMissionFailed};
  if (world.FindObjectOfType<Timer>(true)) keys.insert(Timer::kUnitKey);
  // A briefing that starts on enabling shows one message by itself. Together with a
  // HouseEndScenario, which reports two steps, the scene needs three messages.
  int steps = brief.startBriefOnEnabled ? 1 : 0;
  for (const MissionWiring* part : parts) {
    steps += part->BriefSteps();
    for (std::string& k : part->TextKeys()) keys.insert(std::move(k));
    for (std::string& p : part->WiringProblems()) out.push_back(where + ": " + p);
  }
  // Only a shortage is reported; messages beyond the counted steps pass.
  if (static_cast<int>(brief.messages.size()) < steps)
    out.push_back(where + ": the briefing has " + std::to_string(brief.messages.size()) + " messages, the mission's path shows " +
                  std::to_string(steps));
  for (const std::string& m : brief.messages) keys.insert(m);
  for (const std::string& k : keys) CheckKey(k, sheet, where, out);
  return out;
}

}  // namespace inkfront
