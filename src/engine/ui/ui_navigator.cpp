/*
 * Moves a focus among the controls of the frontmost navigable panel and draws a ring around it.
 * Each frame reads the stick and key actions, drops a focus that has left the panel, then moves,
 * submits or goes back. Panel and control lists are rebuilt from a fresh layout each time they are
 * needed; between frames only a Ref to the focused control is kept. The ring is painted
 * separately, through an overlay added when the navigator is created.
 */
#include "engine/ui/ui_navigator.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/navigable_panel.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_system.h"

namespace ink {

namespace {

Vec2 ScreenCentre(const UiLayout& layout) { return layout.localToScreen.Apply(layout.Center()); }

// A control without a UiRect gets a shared default layout, so a reference can be returned in both
// cases.
const UiLayout& LayoutOf(const Selectable& control) {
  static const UiLayout kNone;
  const auto* rect = control.Owner().GetComponent<UiRect>();
  return rect ? rect->Layout() : kNone;
}

Vec2 Toward(NavDirection d) {
  switch (d) {
    case NavDirection::Up: return {0, -1};  // window pixels: y grows downwards
    case NavDirection::Down: return {0, 1};
    case NavDirection::Left: return {-1, 0};
    case NavDirection::Right: return {1, 0};
  }
  return {};
}

constexpr float kFocusGap = 6;         // reference pixels between a control and its ring
constexpr float kFocusThickness = 7;   // reference pixels
const Color kFocusColor{1.0f, 0.82f, 0.35f, 1};

}  // namespace

// The overlay is added only on first creation, so later calls do not draw the ring twice. It
// captures a raw pointer, so the navigator must live as long as the overlay can run.
UiNavigator& UiNavigator::Of(World& world) {
  if (auto* n = world.GetSystem<UiNavigator>()) return *n;
  UiNavigator* n = world.AddSystem(std::make_unique<UiNavigator>(world));
  UiSystem::Of(world).AddOverlay([n](UiPainter& painter) { n->DrawFocus(painter); });
  return *n;
}

// Searches canvases and their nodes from last to first, so the panel found is the frontmost. A
// panel's subtree is the index range from its own node up to node.end, which lets the controls be
// gathered without recursion. When no panel is found, `controls` is left untouched.
NavigablePanel* UiNavigator::FindPanel(std::vector<Selectable*>* controls) {
  UiSystem& ui = UiSystem::Of(world_);
  ui.LayOut();
  const std::vector<Canvas*> canvases = ui.Canvases();
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    const UiNodes& nodes = (*c)->Nodes();
    for (int i = static_cast<int>(nodes.size()) - 1; i >= 0; --i) {
      const UiNode& node = nodes[static_cast<std::size_t>(i)];
      auto* panel = node.object->GetComponent<NavigablePanel>();
      if (!panel || !panel->IsActiveAndEnabled()) continue;
      if (controls) {
        controls->clear();
        for (int k = i; k < node.end; ++k) {
          const UiNode& n = nodes[static_cast<std::size_t>(k)];
          if (!n.interactable || n.alpha <= 0 || !n.layout.valid) continue;
          for (Selectable* s : n.object->GetComponents<Selectable>())
            if (s->IsActiveAndEnabled() && s->IsInteractable()) controls->push_back(s);
        }
      }
      return panel;
    }
  }
  return nullptr;
}

void UiNavigator::SetFocus(Selectable* control) { focused_ = Ref<Selectable>(control); }

NavigablePanel* UiNavigator::ActivePanel() { return FindPanel(nullptr); }

std::vector<Selectable*> UiNavigator::Controls() {
  std::vector<Selectable*> controls;
  FindPanel(&controls);
  return controls;
}

std::optional<UiLayout> UiNavigator::FocusLayout() const {
  const Selectable* focused = focused_.Get();
  if (!focused || !focused->IsActiveAndEnabled() || !LayoutOf(*focused).valid) return std::nullopt;
  return LayoutOf(*focused);
}

// Works in two ways: without a valid focus it only places one, on firstSelected or the top-left
// control, and ignores the direction. Otherwise it steps to the lowest scoring control ahead, and
// stays put when there is none.
void UiNavigator::Move(NavDirection direction) {
  std::vector<Selectable*> controls;
  NavigablePanel* panel = FindPanel(&controls);
  if (!panel || controls.empty()) return;
  Selectable* from = focused_.Get();
  if (!from || std::find(controls.begin(), controls.end(), from) == controls.end()) {
    // The first press shows where the focus is rather than moving it.
    Selectable* first = panel->firstSelected.Get();
    if (!first || std::find(controls.begin(), controls.end(), first) == controls.end()) {
      // Compares y before x, so a control at (300, 100) comes before one at (10, 120).
      first = *std::min_element(controls.begin(), controls.end(), [](Selectable* a, Selectable* b) {
        const Vec2 pa = ScreenCentre(LayoutOf(*a)), pb = ScreenCentre(LayoutOf(*b));
        return std::tie(pa.y, pa.x) < std::tie(pb.y, pb.x);
      });
    }
    SetFocus(first);
    return;
  }
  const Vec2 d = Toward(direction);
  const Vec2 origin = ScreenCentre(LayoutOf(*from));
  Selectable* best = nullptr;
  float bestScore = 0;
  for (Selectable* c : controls) {
    if (c == from) continue;
    const Vec2 v = ScreenCentre(LayoutOf(*c)) - origin;
    const float along = v.x * d.x + v.y * d.y;
    if (along <= 1) continue;  // not in that direction
    // Sideways distance weighs 2.5 times: 100 ahead and 0 aside scores 100, while 50 ahead and 40
    // aside scores 150 and loses.
    const float across = std::abs(v.x * d.y - v.y * d.x);
    // Straight ahead beats a nearer control far off to the side.
    const float score = along + 2.5f * across;
    if (!best || score < bestScore) {
      best = c;
      bestScore = score;
    }
  }
  if (best) SetFocus(best);
}

// Checks the focus against the current controls again, since the front panel may have changed
// since it was set.
void UiNavigator::Submit() {
  std::vector<Selectable*> controls;
  FindPanel(&controls);
  Selectable* focused = focused_.Get();
  if (focused && std::find(controls.begin(), controls.end(), focused) != controls.end())
    focused->Submit();
  else
    Move(NavDirection::Down);  // nothing focused yet: show the focus first
}

void UiNavigator::Back() {
  if (NavigablePanel* panel = ActivePanel()) {
    focused_.Reset();
    panel->Back();
  }
}

// Must run every frame, even with no panel open, because a reading under the threshold is what
// rearms the next step. Equal axes count as horizontal.
std::optional<NavDirection> UiNavigator::StickDirection() {
  const Vec2 stick = Input::GetStick(GamepadStick::Left);
  const float size = std::max(std::abs(stick.x), std::abs(stick.y));
  if (size < kStickThreshold) {
    stickHeld_ = false;
    return std::nullopt;
  }
  if (stickHeld_) return std::nullopt;  // one step per push
  stickHeld_ = true;
  if (std::abs(stick.x) >= std::abs(stick.y)) return stick.x > 0 ? NavDirection::Right : NavDirection::Left;
  return stick.y > 0 ? NavDirection::Up : NavDirection::Down;  // sticks are y up
}

void UiNavigator::BeginFrame() {
  std::optional<NavDirection> direction = StickDirection();
  // Keys override the stick, and later checks override earlier ones: Up and Right together move
  // right.
  if (Input::GetActionDown("UiUp")) direction = NavDirection::Up;
  if (Input::GetActionDown("UiDown")) direction = NavDirection::Down;
  if (Input::GetActionDown("UiLeft")) direction = NavDirection::Left;
  if (Input::GetActionDown("UiRight")) direction = NavDirection::Right;
  const bool submit = Input::GetActionDown("UiSubmit");
  const bool back = Input::GetActionDown("UiBack");

  if (direction || submit || back) keyboardMode_ = true;
  // Tested after the keys, so a pointer press in the same frame wins and no focus is placed
  // automatically.
  if (Input::PrimaryPointerPressed()) keyboardMode_ = false;
  if (!NavigablePanel::AnyRunning(world_)) {
    focused_.Reset();
    return;
  }
  // Laying the canvases out is the cost: only when a key asks, or a focus is shown or due.
  if (!direction && !submit && !back && !focused_ && !keyboardMode_) return;

  std::vector<Selectable*> controls;
  if (!FindPanel(&controls)) {
    focused_.Reset();
    return;
  }
  if (focused_ && std::find(controls.begin(), controls.end(), focused_.Get()) == controls.end()) focused_.Reset();
  if (!focused_ && keyboardMode_ && !controls.empty()) {
    Move(NavDirection::Down);  // shows the focus on the panel's first control
    // The key that revealed the focus is used up; otherwise it would also step away from the first
    // control.
    if (direction) direction.reset();
    if (submit) return;  // the key that showed the focus presses nothing
  }
  if (direction) Move(*direction);
  if (submit) Submit();
  if (back) Back();
}

void UiNavigator::DrawFocus(UiPainter& painter) const {
  const std::optional<UiLayout> layout = FocusLayout();
  if (!layout) return;
  const float in = kFocusGap, out = kFocusGap + kFocusThickness;
  const Vec2 lo = layout->min, hi = layout->max;
  auto at = [&](float x, float y) { return layout->localToScreen.Apply({x, y}); };
  const Vec2 outer[4] = {at(lo.x - out, lo.y - out), at(hi.x + out, lo.y - out), at(hi.x + out, hi.y + out),
                         at(lo.x - out, hi.y + out)};
  const Vec2 inner[4] = {at(lo.x - in, lo.y - in), at(hi.x + in, lo.y - in), at(hi.x + in, hi.y + in),
                         at(lo.x - in, hi.y + in)};
  std::vector<Vec2> tris;
  // Each side is a trapezoid of two triangles sharing the diagonal from outer[i] to inner[j]. Four
  // sides give 24 points, so SdlUiPainter fills them as separate hard-edged triangles, not as a
  // single rectangle.
  for (int i = 0; i < 4; ++i) {
    const int j = (i + 1) % 4;
    tris.insert(tris.end(), {outer[i], outer[j], inner[j], outer[i], inner[j], inner[i]});
  }
  painter.FillTriangles(tris, kFocusColor);
}

}  // namespace ink
