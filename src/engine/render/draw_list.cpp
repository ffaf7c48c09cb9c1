/*
 * Records draws as plain items beside a parallel list of small sort entries, then replays them
 * through a VectorRenderer in key order. Each Add call goes through Push, which makes the item and
 * its entry together, and then fills in the fields its kind uses. Draw sorts the entries alone, so
 * the items keep their submission positions and the stored indices remain valid.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

namespace ink {

namespace {
// Flipping the sign bit maps ints onto unsigned numbers in the same order.
std::uint64_t SortKey(int layer, int order) {
  // -1 becomes 0x7fffffff and 0 becomes 0x80000000, so negative layers sort before layer 0; a
  // plain cast would put them last.
  const auto biased = [](int v) { return static_cast<std::uint64_t>(static_cast<std::uint32_t>(v) ^ 0x80000000u); };
  return biased(layer) << 32 | biased(order);
}
}  // namespace

// The entry takes items_.size() before the item is added, which is the index the item is about to
// get. The returned reference holds only until the next Push, which may reallocate items_.
DrawList::Item& DrawList::Push(int layer, int order, Kind kind) {
  sorted_.push_back({SortKey(layer, order), static_cast<std::uint32_t>(items_.size())});
  Item& item = items_.emplace_back();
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
  // The index is taken before the push, so it names the slot the callback is about to fill.
  // Callbacks live in their own list, so the other kinds don't carry a std::function.
  item.custom = static_cast<std::uint32_t>(customs_.size());
  customs_.push_back(std::move(draw));
}

void DrawList::Draw(VectorRenderer& renderer) {
  // The index breaks ties, which makes the order stable without stable_sort's buffer; a list
  // submitted in order skips the sort.
  const auto before = [](const SortEntry& x, const SortEntry& y) { return x.key != y.key ? x.key < y.key : x.index < y.index; };
  // Sorting in place is harmless to a later Draw or Add: new entries have higher indices and still
  // fall behind older ones with the same key.
  if (!std::is_sorted(sorted_.begin(), sorted_.end(), before)) std::sort(sorted_.begin(), sorted_.end(), before);
  for (const SortEntry& entry : sorted_) {
    const Item& item = items_[entry.index];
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

// The three lists are emptied together because entries index items_ and custom items index
// customs_.
void DrawList::Clear() {
  items_.clear();
  sorted_.clear();
  customs_.clear();
}

}  // namespace ink
