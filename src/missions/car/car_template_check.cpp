/*
 * Judges an enemy car template from its JSON alone, without instantiating it. The root object must
 * carry a CarEnemy; then the object tree is searched for a Spawner, and the first creature named
 * in that spawner's waves gives the rider's tag. A failure at any of these stages is returned as
 * text in `problem`, a failed read included.
 */
#include "missions/car/car_template_check.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "battle/level_creature_kind.h"
#include "engine/object/assets.h"

namespace inkfront {

namespace {

constexpr int kMaxObjects = 256;  // a car template is a handful of objects; more is taken as damage

// The result points into `object`, so it is valid only while the JSON document is alive.
const nlohmann::json* FindComponent(const nlohmann::json& object, const std::string& type) {
  const auto components = object.find("components");
  if (components == object.end() || !components->is_array()) return nullptr;
  for (const nlohmann::json& c : *components)
    if (c.is_object() && c.value("type", std::string()) == type) return &c;
  return nullptr;
}

// The first creature template of a spawner's waves, or "".
std::string FirstCreature(const nlohmann::json& spawner) {
  const auto waves = spawner.find("waves");
  if (waves == spawner.end() || !waves->is_array()) return {};
  for (const nlohmann::json& wave : *waves) {
    // A wave that is no object, or that has no creature array, is passed over, so the rider may
    // come from a later wave.
    const auto creatures = wave.is_object() ? wave.find("Creatures") : wave.end();
    if (!wave.is_object() || creatures == wave.end() || !creatures->is_array()) continue;
    for (const nlohmann::json& entry : *creatures)
      if (entry.is_object() && entry.contains("CreaturePrefab") && entry["CreaturePrefab"].is_string())
        return entry["CreaturePrefab"].get<std::string>();
  }
  return {};
}

}  // namespace

CarTemplateCheck CheckCarTemplate(const std::string& templatePath) {
  CarTemplateCheck out;
  std::shared_ptr<const nlohmann::json> doc;
  try {
    doc = ink::Assets::Json(templatePath);
  } catch (const std::exception& e) {
    out.problem = std::string("cannot be read: ") + e.what();
    return out;
  }
  const auto root = doc->find("object");
  if (root == doc->end() || !root->is_object() || !FindComponent(*root, "CarEnemy")) {
    out.problem = "is no enemy car (no CarEnemy on its root object)";
    return out;
  }
  // Walk the objects breadth first, without recursion, for the rider's spawner.
  std::vector<const nlohmann::json*> queue{&*root};
  // The queue grows during the walk, so it is indexed: push_back may move its storage and would
  // invalidate iterators. Its pointers lead into `doc`, which lives to the end of the function.
  // The limit counts objects examined, not queued: a root with 300 children queues 301 entries,
  // and the last 45 are not looked at.
  for (std::size_t i = 0; i < queue.size() && i < kMaxObjects; ++i) {
    const nlohmann::json& object = *queue[i];
    if (const nlohmann::json* spawner = FindComponent(object, "Spawner")) {
      const std::string rider = FirstCreature(*spawner);
      if (rider.empty()) {
        out.problem = "has a spawner without a rider";
      } else {
        out.riderTag = TemplateTag(rider);
      }
      // The first spawner met settles the result, even without a rider; spawners further down are
      // not consulted.
      return out;
    }
    const auto children = object.find("children");
    if (children == object.end() || !children->is_array()) continue;
    for (const nlohmann::json& child : *children)
      if (child.is_object()) queue.push_back(&child);
  }
  out.problem = "has no spawner for its rider";
  return out;
}

}  // namespace inkfront
