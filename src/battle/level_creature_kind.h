#pragma once
// Which side a creature fights on, as the level controller counts it. Creatures are told apart by
// their tag ("player", "enemy", "ally", "hostage", "zombie", "car"), the same tags guns aim by. A
// kind whose tag says too little (zombies and vehicles tagged "enemy" so that every gun hits
// them) installs a resolver that answers for its own creatures.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace inkfront {

class Creature;

enum class CreatureKind { Player, Enemy, Zombie, Car, Ally, Hostage, Other };

// An answer for the creatures the resolver knows, nothing for the rest.
using CreatureKindResolver = std::function<std::optional<CreatureKind>(const Creature&)>;

// Adds a resolver; resolvers are asked in the order they were added, before the tag.
void AddCreatureKindResolver(CreatureKindResolver resolver);
void ClearCreatureKindResolvers();

CreatureKind KindOf(const Creature& creature);

// The kind a creature tag names (Other for none).
CreatureKind KindOfTag(std::string_view tag);
// Enemies, zombies and vehicles: the kinds whose deaths the level counts towards victory.
bool CountsAsEnemy(CreatureKind kind);
inline bool CountsAsEnemy(std::string_view tag) { return CountsAsEnemy(KindOfTag(tag)); }
// The tag of a creature template's root object, following templates built on templates; "" when
// the template cannot be read.
std::string TemplateTag(const std::string& templatePath);

}  // namespace inkfront
