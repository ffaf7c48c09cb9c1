#pragma once
// Turns scene and template files into objects.
//
// A scene, assets/Scenes/<Name>.json:   { "version": 1, "objects": [ <object>, ... ] }
// A template, assets/<path>.json:       { "version": 1, "object": <object> }
// An object:
//   { "id": "gun", "name": "Gun", "tag": "Untagged", "layer": "Default", "active": true,
//     "position": [x, y, z], "rotation": [x, y, z], "scale": [x, y, z],
//     "components": [ { "type": "Mover", "speed": 3, "target": "#enemy" } ],
//     "children": [ <object>, ... ] }
// or an instance of a template, with optional name, transform, active flag, field overrides per
// component type and extra children:
//   { "template": "Prefabs/Weapon/grenade", "position": [1, 0],
//     "override": { "Grenade": { "damage": 40 } } }
// References "#id" name objects of the same file (by "id", else by a unique "name").
// Every error names the file and the object; a failed load leaves no object behind.
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/object/assets.h"

namespace ink {

class World;
class GameObject;

class SceneLoader {
 public:
  static constexpr int kVersion = 1;

  // Loads "Scenes/<name>" into the world's active scene; throws LoadError.
  static void LoadScene(World& world, const std::string& name);
  // Instantiates a template under `parent` (or at the root), optionally at a world position;
  // throws LoadError.
  static GameObject* Instantiate(World& world, const std::string& templatePath, GameObject* parent = nullptr,
                                 std::optional<Vec3> position = std::nullopt);
  // Builds a file's objects in a throw-away world and reports every problem found (empty: fine).
  static std::vector<std::string> Validate(const std::string& relativePath);

  // The world's scene-loading hook: logs the error and answers false on a broken scene.
  static bool LoadSceneLogged(World& world, const std::string& name);
};

// Shorthands on the current world that log a broken template and return null.
GameObject* Instantiate(const std::string& templatePath, GameObject* parent = nullptr);
GameObject* Instantiate(const std::string& templatePath, Vec3 position);

}  // namespace ink
