#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_node.h"
#include "engine/ui/ui_system.h"

namespace ink {

bool InsideClips(const UiNodes& nodes, int index, Vec2 screenPx) {
  for (int c = nodes[static_cast<std::size_t>(index)].clip; c >= 0; c = nodes[static_cast<std::size_t>(c)].clip)
    if (!nodes[static_cast<std::size_t>(c)].layout.Contains(screenPx)) return false;
  return true;
}

float Canvas::ScaleFactor(Vec2 screenPx) const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenPx.x <= 0 || screenPx.y <= 0) return 1;
  if (screenMatchMode == ScreenMatchMode::Expand)
    return std::min(screenPx.x / referenceResolution.x, screenPx.y / referenceResolution.y);
  const float logW = std::log2(screenPx.x / referenceResolution.x);
  const float logH = std::log2(screenPx.y / referenceResolution.y);
  return std::exp2(mathf::Lerp(logW, logH, mathf::Clamp01(matchWidthOrHeight)));
}

UiLayout Canvas::RootLayout(Vec2 screenPx) const {
  const float s = ScaleFactor(screenPx);
  UiLayout root;
  root.localToScreen = {s, 0, 0, -s, 0, screenPx.y};  // y up in reference pixels → y down on screen
  root.min = {0, 0};
  root.max = screenPx / s;
  root.valid = true;
  return root;
}

float Canvas::NotchInset(Vec2 screenPx) const {
  if (notchInset <= 0 || screenPx.y <= 0 || screenPx.x / screenPx.y < notchAspect) return 0;
  return std::min(notchInset, RootLayout(screenPx).Size().x * 0.25f);  // never more than a quarter a side
}

namespace {
bool StretchesAcross(const UiRect* rect) { return rect && rect->anchorMin.x <= 0 && rect->anchorMax.x >= 1; }
}  // namespace

float Canvas::InsetOf(const GameObject& object, Vec2 screenPx) const {
  // Most screens have no notch: then there is no chain of parents to walk (bars ask every frame).
  const float notch = NotchInset(screenPx);
  if (notch <= 0) return 0;
  if (StretchesAcross(object.GetComponent<UiRect>()) || !object.GetComponent<UiRect>()) return 0;
  for (const GameObject* o = object.Parent(); o; o = o->Parent()) {
    if (o == &Owner()) return notch;
    const auto* rect = o->GetComponent<UiRect>();
    if (rect && !StretchesAcross(rect)) return 0;
  }
  return 0;
}

namespace {

void ApplyGroups(const GameObject& object, UiNode& node) {
  for (CanvasGroup* g : object.GetComponents<CanvasGroup>()) {
    if (!g->IsActiveAndEnabled()) continue;
    node.alpha *= mathf::Clamp01(g->alpha);
    node.interactable = node.interactable && g->interactable;
    node.blocksRaycasts = node.blocksRaycasts && g->blocksRaycasts;
  }
}

// `inset`: reference pixels that what is anchored to a point keeps from the sides of the
// full-width rectangle it is laid out in (0: none). Layers stretched across the width (a shade,
// the damage vignette, a container) still span it and pass the inset on to what they hold.
void Visit(GameObject* object, const UiNode& parent, int parentIndex, UiNodes& out, float inset) {
  if (!object->ActiveInHierarchy() || object->GetComponent<Canvas>()) return;
  UiNode node;
  node.object = object;
  node.rect = object->GetComponent<UiRect>();
  const bool across = !node.rect || StretchesAcross(node.rect);
  UiLayout frame = parent.layout;
  if (inset > 0 && !across) {
    frame.min.x += inset;
    frame.max.x -= inset;
  }
  node.layout = node.rect ? node.rect->Compute(frame) : frame;
  if (node.rect) node.rect->SetLayout(node.layout);
  node.alpha = parent.alpha;
  node.interactable = parent.interactable;
  node.blocksRaycasts = parent.blocksRaycasts;
  ApplyGroups(*object, node);
  node.clip = parent.clips ? parentIndex : parent.clip;
  auto* scroll = object->GetComponent<ScrollView>();
  node.clips = scroll && scroll->IsActiveAndEnabled() && node.rect;
  const int index = static_cast<int>(out.size());
  out.push_back(node);
  const float passed = across ? inset : 0;  // a panel's own contents are laid out inside it
  for (GameObject* child : object->Children()) Visit(child, node, index, out, passed);
  out[static_cast<std::size_t>(index)].end = static_cast<int>(out.size());
}

}  // namespace

void Canvas::LayOut(Vec2 screenPx) {
  UiNodes& nodes = nodes_;
  nodes.clear();
  UiNode root;
  root.object = &Owner();
  root.layout = RootLayout(screenPx);
  ApplyGroups(Owner(), root);
  nodes.push_back(root);
  const float inset = NotchInset(screenPx);
  for (GameObject* child : Owner().Children()) Visit(child, root, 0, nodes, inset);
  nodes[0].end = static_cast<int>(nodes.size());
}

bool Canvas::PointerDown(Vec2 screenPx, int pointerId) {
  UiSystem* system = Owner().GetWorld().GetSystem<UiSystem>();
  return system && system->PointerDown(screenPx, pointerId);
}

void Canvas::PointerMove(Vec2 screenPx, int pointerId) {
  if (UiSystem* system = Owner().GetWorld().GetSystem<UiSystem>()) system->PointerMove(screenPx, pointerId);
}

void Canvas::PointerUp(Vec2 screenPx, int pointerId) {
  if (UiSystem* system = Owner().GetWorld().GetSystem<UiSystem>()) system->PointerUp(screenPx, pointerId);
}

}  // namespace ink
