#pragma once
// UiSystem: lays out, draws and routes pointers for every active Canvas of the world.
//
// Pointers (window pixels, y down) come from the app loop, one id per mouse or finger. A press
// goes to the topmost UI object under it that can be hit (a Graphic with raycastTarget, or a
// UiBehaviour; later siblings on top; canvases by descending sortOrder), inside every scroll view
// that clips it and outside CanvasGroups that do not block raycasts. The press then belongs to
// the nearest UiBehaviour on or above that object for as long as that pointer stays down. A hit
// on a plain graphic (a panel) takes the press too, so taps on the HUD never reach the world. When
// nothing is hit, the fallback hook is asked (the app connects it to taps on colliders).
//
// DrawAll() lays every canvas out for the screen size and draws them above the world through the
// painter (none set: nothing is drawn).
#include <functional>
#include <map>
#include <vector>

#include "engine/object/ref.h"
#include "engine/object/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_behaviour.h"
#include "engine/ui/ui_painter.h"

namespace ink {

class UiSystem final : public WorldSystem {
 public:
  // Presses farther than this (window pixels) from where they began hand a press on a
  // non-dragging control to the scroll view around it.
  static constexpr float kDragThreshold = 10;

  // The UiSystem of a world, added on first use.
  static UiSystem& Of(World& world);

  void SetScreenSize(Vec2 screenPx) { screen_ = screenPx; }
  Vec2 ScreenSize() const { return screen_; }
  void SetPainter(UiPainter* painter) { painter_ = painter; }
  using Fallback = std::function<bool(Vec2 screenPx)>;
  void SetFallback(Fallback fallback) { fallback_ = std::move(fallback); }

  // Active canvases in draw order (back to front).
  std::vector<Canvas*> Canvases() const;
  // Lays out every active canvas for the current screen size.
  void LayOut();
  // The topmost object that can be hit at a point, or null.
  GameObject* Raycast(Vec2 screenPx);

  // True when the UI or the fallback took the press.
  bool PointerDown(Vec2 screenPx, int pointerId = 0);
  void PointerMove(Vec2 screenPx, int pointerId = 0);
  void PointerUp(Vec2 screenPx, int pointerId = 0);
  // Whether a pointer currently belongs to the UI.
  bool Captured(int pointerId) const { return pointers_.count(pointerId) > 0; }

  // Draws every active canvas now, through the painter. The world renderer calls this after the
  // world, as its overlay, so the world's own Render pass leaves the UI alone.
  void DrawAll();
  // Drawn after every canvas, in the order added (the keyboard focus ring).
  using Overlay = std::function<void(UiPainter&)>;
  void AddOverlay(Overlay overlay) { overlays_.push_back(std::move(overlay)); }
  void SceneUnloading() override { pointers_.clear(); }

 private:
  struct Pointer {
    Ref<UiBehaviour> target;
    Vec2 press, last;
  };
  void Draw(Canvas& canvas);
  PointerEvent MakeEvent(int id, const Pointer& p, Vec2 at, UiBehaviour* target) const;
  void HandToDragger(int id, Pointer& p, Vec2 at);

  Vec2 screen_{1920, 1080};
  UiPainter* painter_ = nullptr;
  Fallback fallback_;
  std::map<int, Pointer> pointers_;
  std::vector<Overlay> overlays_;
  std::vector<int> openClips_;  // Draw's, kept so that a frame allocates nothing for it
};

}  // namespace ink
