#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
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

UiLayout Canvas::SafeLayout(Vec2 screenPx) const {
  UiLayout safe = RootLayout(screenPx);
  if (notchInset > 0 && screenPx.y > 0 && screenPx.x / screenPx.y >= notchAspect) {
    const float inset = std::min(notchInset, safe.Size().x * 0.25f);  // never more than a quarter a side
    safe.min.x += inset;
    safe.max.x -= inset;
  }
  return safe;
}

namespace {

// A layer that paints the whole width (a shade, the damage vignette), as opposed to a container of
// panels that happens to stretch.
bool PaintsAcross(const GameObject& object) {
  const auto* rect = object.GetComponent<UiRect>();
  return rect && rect->anchorMin.x <= 0 && rect->anchorMax.x >= 1 && object.GetComponent<Image>();
}

void ApplyGroups(const GameObject& object, UiNode& node) {
  for (CanvasGroup* g : object.GetComponents<CanvasGroup>()) {
    if (!g->IsActiveAndEnabled()) continue;
    node.alpha *= mathf::Clamp01(g->alpha);
    node.interactable = node.interactable && g->interactable;
    node.blocksRaycasts = node.blocksRaycasts && g->blocksRaycasts;
  }
}

void Visit(GameObject* object, const UiNode& parent, int parentIndex, UiNodes& out) {
  if (!object->ActiveInHierarchy() || object->GetComponent<Canvas>()) return;
  UiNode node;
  node.object = object;
  node.rect = object->GetComponent<UiRect>();
  node.layout = node.rect ? node.rect->Compute(parent.layout) : parent.layout;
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
  for (GameObject* child : object->Children()) Visit(child, node, index, out);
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
  UiNode safe = root;
  safe.layout = SafeLayout(screenPx);
  for (GameObject* child : Owner().Children()) Visit(child, PaintsAcross(*child) ? root : safe, 0, nodes);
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
