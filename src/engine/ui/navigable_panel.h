#pragma once
// NavigablePanel: marks a UI panel that the keyboard and gamepad drive (see UiNavigator). While it
// is the topmost active panel, its interactable buttons and toggles take the focus, and "back"
// (Escape, Backspace, gamepad B) does what `back` says: hide `closeTarget` (the panel itself when
// not set), press `backButton`, or nothing (a main menu).
#include "engine/base/enum_traits.h"
#include "engine/object/game_object.h"
#include "engine/object/registry.h"

namespace ink {

class Selectable;
class World;

enum class PanelBack { Close, Press, None };

template <>
struct EnumTraits<PanelBack> {
  static constexpr std::array<std::pair<PanelBack, std::string_view>, 3> values{{
      {PanelBack::Close, "Close"},
      {PanelBack::Press, "Press"},
      {PanelBack::None, "None"},
  }};
};

class NavigablePanel : public Component {
 public:
  static void Describe(TypeBuilder<NavigablePanel>& t);

  PanelBack back = PanelBack::Close;
  Ref<GameObject> closeTarget;    // Close: the object to hide (this one when not set)
  Ref<Selectable> backButton;     // Press: the control to press
  Ref<Selectable> firstSelected;  // takes the focus first (else the top-left control)

  // What Escape or B does on this panel.
  void Back();

  // Whether any panel of `world` runs: a cheap test, so a battle without an open panel costs the
  // navigator nothing.
  static bool AnyRunning(const World& world);
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ink
