#pragma once
// SceneLoader: how menus and the battle change scene by name: the chosen campaign level, a named
// scene ("Menu", "Online"), or the current scene again. The profile, translations and the other
// run-long services are not touched; only the scene is replaced, at the end of the frame.
//
// A name with no scene file behind it is refused with one logged line naming the file, and the
// current scene stays.
#include <string>

#include "engine/object/registry.h"

namespace ink {
class World;
}

namespace inkfront {

class SceneLoader : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<SceneLoader>&) {}

  // Whether a scene of that name is among the assets.
  static bool SceneExists(const std::string& nameScene);
  // Asks `world` to replace its scene with `nameScene`; false (logged) when there is no such scene.
  static bool LoadSceneIn(ink::World& world, const std::string& nameScene);

  // The difficulty of the next level: 0 Easy, 1 Medium, 2 Hard; other numbers change nothing.
  void ChangeDifficulty(int difficulty);
  // The chosen campaign level's scene (GameplayManager::SceneName).
  bool LoadScene();
  bool LoadScene(const std::string& nameScene);
  // The active scene again, by its name.
  bool Restart();
};

}  // namespace inkfront
