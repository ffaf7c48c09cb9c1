#include "battle/level_creature_kind.h"

#include <string_view>
#include <utility>
#include <vector>

#include "creatures/creature.h"
#include "creatures/player.h"
#include "engine/object/game_object.h"

namespace inkfront {

namespace {

std::vector<CreatureKindResolver>& Resolvers() {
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
  static constexpr std::pair<std::string_view, CreatureKind> kTags[] = {
      {"player", CreatureKind::Player}, {"enemy", CreatureKind::Enemy},     {"zombie", CreatureKind::Zombie},
      {"car", CreatureKind::Car},       {"ally", CreatureKind::Ally},       {"hostage", CreatureKind::Hostage},
  };
  for (const auto& [tag, kind] : kTags)
    if (object->CompareTag(tag)) return kind;
  return CreatureKind::Other;
}

}  // namespace inkfront
