#include "engine/render/draw_list.h"

#include <algorithm>
#include <numeric>

namespace ink {

DrawList::Item& DrawList::Push(int layer, int order, Kind kind) {
  Item& item = items_.emplace_back();
  item.layer = layer;
  item.order = order;
  item.sequence = static_cast<std::uint32_t>(items_.size() - 1);
  item.kind = kind;
  return item;
}

void DrawList::AddSprite(int layer, int order, const SpriteMesh& mesh, const Affine2& spriteToWorld, Color tint) {
  Item& item = Push(layer, order, Kind::Sprite);
  item.mesh = &mesh;
  item.transform = spriteToWorld;
  item.color = tint;
}

void DrawList::AddLine(int layer, int order, Vec2 from, Vec2 to, float width, Color color, LineCap cap) {
  Item& item = Push(layer, order, Kind::Line);
  item.a = from;
  item.b = to;
  item.size = width;
  item.color = color;
  item.cap = cap;
}

void DrawList::AddCircle(int layer, int order, Vec2 centre, float radius, Color color) {
  Item& item = Push(layer, order, Kind::Circle);
  item.a = centre;
  item.size = radius;
  item.color = color;
}

void DrawList::AddRect(int layer, int order, Vec2 min, Vec2 max, Color color) {
  Item& item = Push(layer, order, Kind::Rect);
  item.a = min;
  item.b = max;
  item.color = color;
}

void DrawList::AddCustom(int layer, int order, Custom draw) {
  Item& item = Push(layer, order, Kind::Custom);
  item.custom = static_cast<std::uint32_t>(customs_.size());
  customs_.push_back(std::move(draw));
}

void DrawList::Draw(VectorRenderer& renderer) {
  sorted_.resize(items_.size());
  std::iota(sorted_.begin(), sorted_.end(), 0u);
  // The sequence number breaks ties, which makes the order stable without stable_sort's buffer.
  std::sort(sorted_.begin(), sorted_.end(), [this](std::uint32_t x, std::uint32_t y) {
    const Item &a = items_[x], &b = items_[y];
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.sequence < b.sequence;
  });
  for (std::uint32_t i : sorted_) {
    const Item& item = items_[i];
    switch (item.kind) {
      case Kind::Sprite: renderer.DrawSprite(*item.mesh, item.transform, item.color); break;
      case Kind::Line: renderer.DrawLine(item.a, item.b, item.size, item.color, item.cap); break;
      case Kind::Circle: renderer.DrawCircle(item.a, item.size, item.color); break;
      case Kind::Rect: renderer.FillRect(item.a, item.b, item.color); break;
      case Kind::Custom: customs_[item.custom](renderer); break;
    }
  }
  renderer.Flush();
}

void DrawList::Clear() {
  items_.clear();
  customs_.clear();
}

}  // namespace ink
