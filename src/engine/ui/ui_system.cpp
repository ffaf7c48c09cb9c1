/*
 * Routes presses to UI behaviours and paints the canvases, both from the node lists that a layout
 * pass leaves in each canvas. A press is resolved by Raycast, then BehaviourOf picks its receiver,
 * which is kept per pointer id for later moves and the release. Pointer handling and drawing lay
 * out first, so they work on current rectangles. Drawing walks the nodes forwards and hit testing
 * walks them backwards, so what is painted last is hit first.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/ui/fill_geometry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ink {

namespace {

// The canvas object's own behaviours are still considered before the climb stops there. Disabled
// behaviours are passed over, so a press can reach an enabled one higher up.
UiBehaviour* BehaviourOf(GameObject* hit) {
  for (GameObject* o = hit; o; o = o->Parent()) {
    for (UiBehaviour* b : o->GetComponents<UiBehaviour>())
      if (b->IsActiveAndEnabled()) return b;
    if (o->GetComponent<Canvas>()) break;
  }
  return nullptr;
}

// A behaviour makes its object hittable even without a graphic, but an object without a UiRect is
// never hit itself.
bool Hittable(const UiNode& node) {
  if (!node.rect || !node.blocksRaycasts) return false;
  for (const Graphic* g : node.object->GetComponents<Graphic>())
    if (g->IsActiveAndEnabled() && g->raycastTarget) return true;
  for (const UiBehaviour* b : node.object->GetComponents<UiBehaviour>())
    if (b->IsActiveAndEnabled()) return true;
  return false;
}

bool Over(UiBehaviour* target, Vec2 at) {
  const auto* rect = target->Owner().GetComponent<UiRect>();
  return rect && rect->Layout().Contains(at);
}

}  // namespace

UiSystem& UiSystem::Of(World& world) {
  if (auto* s = world.GetSystem<UiSystem>()) return *s;
  return *world.AddSystem(std::make_unique<UiSystem>());
}

std::vector<Canvas*> UiSystem::Canvases() const {
  World* world = World::Current();
  if (!world) return {};
  std::vector<Canvas*> out;
  for (Canvas* c : world->FindObjectsOfType<Canvas>())
    if (c->IsActiveAndEnabled()) out.push_back(c);
  // The stable sort keeps canvases of equal sortOrder in the order the world listed them, so
  // drawing and hit testing agree on which is on top.
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
  return out;
}

void UiSystem::LayOut() {
  for (Canvas* c : Canvases()) c->LayOut(screen_);
}

GameObject* UiSystem::Raycast(Vec2 at) {
  LayOut();
  auto canvases = Canvases();
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    const UiNodes& nodes = (*c)->Nodes();
    // Children follow their parents in the list, so going backwards meets the topmost node first.
    // The loop stops at 1: node 0 is never hit.
    for (int i = static_cast<int>(nodes.size()) - 1; i >= 1; --i) {
      const UiNode& n = nodes[static_cast<std::size_t>(i)];
      if (Hittable(n) && n.layout.Contains(at) && InsideClips(nodes, i, at)) return n.object;
    }
  }
  return nullptr;
}

// The delta is measured from p.last, so callers must build the event before they move last
// forward.
PointerEvent UiSystem::MakeEvent(int id, const Pointer& p, Vec2 at, UiBehaviour* target) const {
  PointerEvent e;
  e.pointerId = id;
  e.position = at;
  e.pressPosition = p.press;
  e.delta = at - p.last;
  e.over = target && Over(target, at);
  return e;
}

bool UiSystem::PointerDown(Vec2 at, int id) {
  // The old target gets its release at the last known position before the id is given to a new
  // press.
  if (auto old = pointers_.find(id); old != pointers_.end()) PointerUp(old->second.last, id);  // a lost release
  GameObject* hit = Raycast(at);
  if (!hit) return fallback_ && fallback_(at);
  UiBehaviour* target = BehaviourOf(hit);
  // A disabled control still swallows the press, but no pointer is stored, so later moves and the
  // release for this id do nothing.
  if (!target || !target->IsInteractable()) return true;  // taken, and nothing happens
  Pointer& p = pointers_[id];
  p = {Ref<UiBehaviour>(target), at, at};
  target->OnUiPress(MakeEvent(id, p, at, target));
  return true;
}

void UiSystem::HandToDragger(int id, Pointer& p, Vec2 at) {
  UiBehaviour* current = p.target.Get();
  // The distance is counted from the press, not the last move: from (100, 100) to (106, 108) is
  // exactly 10 and already hands over.
  if (!current || current->Drags() || Vec2::Distance(at, p.press) < kDragThreshold) return;
  GameObject* parent = current->Owner().Parent();
  for (GameObject* o = parent; o && !o->GetComponent<Canvas>(); o = o->Parent()) {
    for (UiBehaviour* b : o->GetComponents<UiBehaviour>()) {
      if (!b->IsActiveAndEnabled() || !b->Drags() || !b->IsInteractable()) continue;
      current->OnUiCancel(MakeEvent(id, p, at, current));
      p.target = Ref<UiBehaviour>(b);
      // The new owner sees a press at the original point with zero delta, as if it had been
      // pressed from the start.
      b->OnUiPress(MakeEvent(id, {p.target, p.press, p.press}, p.press, b));
      return;
    }
  }
}

void UiSystem::PointerMove(Vec2 at, int id) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  Pointer& p = it->second;
  LayOut();
  // Handing over comes before the drag, so the move that crosses the threshold already reaches the
  // new owner.
  HandToDragger(id, p, at);
  if (UiBehaviour* target = p.target.Get()) target->OnUiDrag(MakeEvent(id, p, at, target));
  p.last = at;
}

void UiSystem::PointerUp(Vec2 at, int id) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  // The entry is copied and erased before the callback, so the handler already sees the pointer as
  // not captured and may start or clear presses without touching this one.
  Pointer p = it->second;
  pointers_.erase(it);
  LayOut();
  if (UiBehaviour* target = p.target.Get()) target->OnUiRelease(MakeEvent(id, p, at, target));
}

void UiSystem::DrawAll() {
  // Layout runs even without a painter, so rectangles stay current when nothing is drawn.
  LayOut();
  if (!painter_) return;
  for (Canvas* c : Canvases()) Draw(*c);
  for (const Overlay& overlay : overlays_) overlay(*painter_);
  painter_->Flush();
}

void UiSystem::Draw(Canvas& canvas) {
  const UiNodes& nodes = canvas.Nodes();
  const float scale = canvas.ScaleFactor(screen_);
  std::vector<int>& open = openClips_;  // clipping nodes whose descendants are being drawn
  open.clear();
  for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
    // A clip opened by node 2 with end 5 covers nodes 3 and 4 and is popped on reaching 5. Nested
    // clips may end at the same node, hence the loop.
    while (!open.empty() && i >= nodes[static_cast<std::size_t>(open.back())].end) {
      painter_->PopClip();
      open.pop_back();
    }
    const UiNode& n = nodes[static_cast<std::size_t>(i)];
    if (n.alpha > 0) {
      for (const Graphic* g : n.object->GetComponents<Graphic>()) {
        if (!g->IsActiveAndEnabled()) continue;
        const Color color = g->DrawColor(n.alpha);
        if (color.a <= 0) continue;
        if (const auto* image = dynamic_cast<const Image*>(g)) {
          if (!image->sprite.empty()) {
            painter_->DrawSprite(image->sprite, n.layout, color);
            continue;
          }
          auto tris = FillTriangles(image->fillMethod, image->fillAmount, n.layout.min, n.layout.max);
          // The fill shape is built in rectangle space, so the transform gives it the node's
          // rotation and scale.
          for (Vec2& p : tris) p = n.layout.localToScreen.Apply(p);
          if (!tris.empty()) painter_->FillTriangles(tris, color);
        } else if (const auto* text = dynamic_cast<const Text*>(g)) {
          painter_->DrawText(*text, n.layout.Bounds(), scale, color);
        } else {
          g->Paint(*painter_, n.layout, color);
        }
      }
    }
    // The clip is pushed after the node's own graphics, so it affects descendants only. It is
    // pushed for transparent nodes too, which keeps pushes and pops paired.
    if (n.clips) {
      painter_->PushClip(n.layout.Bounds());
      open.push_back(i);
    }
  }
  // Clips whose descendants run to the end of the list are still open here.
  for (std::size_t k = 0; k < open.size(); ++k) painter_->PopClip();
}

}  // namespace ink
