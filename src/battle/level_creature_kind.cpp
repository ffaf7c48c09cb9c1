/*
 * Sorts creatures into the kinds the battle counts. KindOf asks the installed resolvers first,
 * then tests for the Player class, and falls back to the owner's tag through KindOfTag.
 * TemplateTag reads a tag from template data instead, so creatures not yet made can be classed by
 * the same tag table; resolvers have no say on that path.
 */
#include "battle/level_creature_kind.h"

#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>
#include <vector>

#include "creatures/creature.h"
#include "creatures/player.h"
#include "engine/object/assets.h"
#include "engine/object/game_object.h"

namespace inkfront {

namespace {

std::vector<CreatureKindResolver>& Resolvers() {
  // Built on first use, so a resolver may be added while other files' statics are still being
  // initialised.
  static std::vector<CreatureKindResolver> resolvers;
  return resolvers;
}

}  // namespace

void AddCreatureKindResolver(CreatureKindResolver resolver) { Resolvers().push_back(std::move(resolver)); }

void ClearCreatureKindResolvers() { Resolvers().clear(); }

CreatureKind KindOf(const Creature& creature) {
  for (const auto& resolve : Resolvers())
    if (auto kind = resolve(creature)) return *kind;
  if (dynamic_cast<const Player*>(&creature)) return CreatureKind::Player;
  const ink::GameObject* object = creature.OwnerPtr();
  if (!object) return CreatureKind::Other;
  return KindOfTag(object->Tag());
}

// Matching is exact and case-sensitive: "Enemy" or an empty tag gives Other, which CountsAsEnemy
// rejects.
CreatureKind KindOfTag(std::string_view tag) {
  static constexpr std::pair<std::string_view, CreatureKind> kTags[] = {
      {"player", CreatureKind::Player}, {"enemy", CreatureKind::Enemy}, {"zombie", CreatureKind::Zombie},
      {"car", CreatureKind::Car},       {"ally", CreatureKind::Ally},   {"hostage", CreatureKind::Hostage},
      // Mission roles: the hunted boss is an enemy, the escorted pilot an ally.
      {"boss", CreatureKind::Enemy},    {"allyP", CreatureKind::Ally},
  };
  for (const auto& [name, kind] : kTags)
    if (tag == name) return kind;
  return CreatureKind::Other;
}

bool CountsAsEnemy(CreatureKind kind) {
  return kind == CreatureKind::Enemy || kind == CreatureKind::Zombie || kind == CreatureKind::Car;
}

std::string TemplateTag(const std::string& templatePath) {
  // A template may be an instance of another; a chain deeper than this is taken as a loop.
  constexpr int kMaxDepth = 8;
  std::string path = templatePath;
  for (int depth = 0; depth < kMaxDepth; ++depth) {
    if (!ink::Assets::Exists(path)) return {};
    std::shared_ptr<const nlohmann::json> doc;
    try {
      doc = ink::Assets::Json(path);
    } catch (const std::exception&) {
      return {};  // the loader names the broken file when the creature is made
    }
    const auto object = doc->find("object");
    if (object == doc->end() || !object->is_object()) return {};
    // The outermost tag wins: a variant tagged "boss" built on an "enemy" base yields "boss", and
    // the base is opened only when the variant has no tag.
    if (auto tag = object->find("tag"); tag != object->end() && tag->is_string()) return tag->get<std::string>();
    auto base = object->find("template");
    if (base == object->end() || !base->is_string()) return {};
    path = base->get<std::string>();
  }
  return {};
}

}  // namespace inkfront
