#pragma once
// CompanyChanger: one entry of the campaign map. An open entry shows no lock; pressing it chooses
// its level (scene name, type and number) and opens the difficulty panel. A closed entry, or one
// whose level has no scene yet ("coming soon"), keeps its lock and ignores presses.
#include <string>

#include "core/level_data.h"
#include "engine/object/registry.h"

namespace ink {
class Button;
class Text;
}  // namespace ink

namespace inkfront {

class CompanyChanger : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<CompanyChanger>& t);

  std::string nameLevel;  // scene name of the level
  ink::Ref<ink::Button> button;
  ink::Ref<ink::GameObject> closeMask;  // the lock overlay
  ink::Ref<ink::GameObject> difPanel;   // the difficulty panel it opens (none: the level loads at once)
  bool isOpened = false;
  inkfront::CurrentLevelData CurrentLevelData;  // authored type and number
  ink::Ref<ink::Text> numberText;       // shows the level's number
  ink::Ref<ink::GameObject> comingSoon;  // shown on the lock while the level has no scene

  // The level can be chosen: open, and its scene is there.
  bool Playable() const;
  // Chooses the level; a closed entry ignores the call.
  void ChangeSceneLoad();
  // Opens or closes the entry; an entry on screen shows its new state at once.
  void SetOpened(bool opened);

  void OnEnable() override;

 private:
  void ShowState();
  bool sceneExists_ = false;
};

}  // namespace inkfront
