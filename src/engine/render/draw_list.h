#pragma once
// A frame's draws, collected in any order and drawn sorted: by sorting layer, then by order in
// layer, then in submission order (a later submission draws on top of an earlier one with the
// same keys). Lower numbers draw first, further back.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/affine.h"
#include "engine/render/vector_renderer.h"
#include "engine/render/vector_sprite.h"

namespace ink {

class DrawList {
 public:
  using Custom = std::function<void(VectorRenderer&)>;

  // The mesh must outlive Draw().
  void AddSprite(int layer, int order, const SpriteMesh& mesh, const Affine2& spriteToWorld, Color tint = Color::White());
  void AddLine(int layer, int order, Vec2 from, Vec2 to, float width, Color color, LineCap cap = LineCap::Butt);
  void AddCircle(int layer, int order, Vec2 centre, float radius, Color color);
  void AddRect(int layer, int order, Vec2 min, Vec2 max, Color color);
  // Anything else (particle systems, skeletons): called with the renderer at its turn.
  void AddCustom(int layer, int order, Custom draw);

  // Draws everything in order and flushes the renderer; the list keeps its items until Clear().
  void Draw(VectorRenderer& renderer);
  void Clear();
  std::size_t Size() const { return items_.size(); }

 private:
  enum class Kind : std::uint8_t { Sprite, Line, Circle, Rect, Custom };
  struct Item {
    Kind kind;
    LineCap cap;
    const SpriteMesh* mesh;
    Affine2 transform;  // sprites
    Vec2 a, b;          // line ends, circle centre, rect corners
    float size;         // line width, circle radius
    Color color;
    std::uint32_t custom;  // index into customs_
  };
  Item& Push(int layer, int order, Kind kind);

  std::vector<Item> items_;
  std::vector<Custom> customs_;
  // Layer and order folded into one key that compares as the pair does; the item's index (its
  // submission order) breaks ties.
  struct SortEntry {
    std::uint64_t key;
    std::uint32_t index;
  };
  std::vector<SortEntry> sorted_;
};

}  // namespace ink
