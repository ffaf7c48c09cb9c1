#pragma once
// UiNavigator: menus on the keyboard and gamepad, for every scene without code of its own. Each
// frame it finds the topmost active NavigablePanel (canvases by sortOrder, later objects on top)
// and moves a visible focus between that panel's interactable buttons and toggles:
//   "UiUp"/"UiDown"/"UiLeft"/"UiRight" (arrows, d-pad, left stick) move the focus to the nearest
//   control in that direction; the first such press shows the focus on the panel's first control;
//   "UiSubmit" (Enter, Space, A) presses the focused control;
//   "UiBack" (Escape, Backspace, B) does the panel's back action.
// Once a key has shown the focus, a panel that opens (or the one below, when one closes) gets it at
// once on its first control, until a mouse or touch press hands the menus back to the pointer.
// Without an active panel (a battle's HUD) it does nothing, so the arrows stay the soldier's.
// The focus ring is drawn above every canvas.
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/object/ref.h"
#include "engine/object/world.h"
#include "engine/ui/ui_rect.h"

namespace ink {

class NavigablePanel;
class Selectable;
class UiPainter;

enum class NavDirection { Up, Down, Left, Right };

class UiNavigator final : public WorldSystem {
 public:
  static constexpr float kStickThreshold = 0.5f;

  // The world's navigator, added (after the input system) on first use.
  static UiNavigator& Of(World& world);
  explicit UiNavigator(World& world) : world_(world) {}

  void BeginFrame() override;
  void SceneUnloading() override { focused_.Reset(); }

  // The panel the keys drive now, and the focused control (null when the focus is not shown).
  NavigablePanel* ActivePanel();
  Selectable* Focused() const { return focused_.Get(); }
  void SetFocus(Selectable* control);
  // The focused control's rectangle on screen, when there is one.
  std::optional<UiLayout> FocusLayout() const;

  // The actions themselves, for the frame's input and for callers that drive menus directly.
  void Move(NavDirection direction);
  void Submit();
  void Back();

  // The controls the focus can visit on the active panel, in draw order.
  std::vector<Selectable*> Controls();

  void DrawFocus(UiPainter& painter) const;

 private:
  NavigablePanel* FindPanel(std::vector<Selectable*>* controls);
  std::optional<NavDirection> StickDirection();

  World& world_;
  Ref<Selectable> focused_;
  bool stickHeld_ = false;
  bool keyboardMode_ = false;  // the keys drive the menus: new panels show the focus at once
};

}  // namespace ink
