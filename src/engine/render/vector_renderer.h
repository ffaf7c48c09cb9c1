#pragma once
// Draws vector sprites and simple shapes through SDL_RenderGeometry, anti-aliased: every outer
// edge gets a fringe about one pixel wide that fades from the shape's colour to transparent,
// computed in screen space for the current view, so edges stay soft at any zoom. The fringe lies
// outside the true edge, so shapes look about half a pixel bolder than their geometry.
//
// Draw calls are batched; Flush() hands the batch to SDL (blend mode BLEND, or NONE for opaque
// insides). Flush before reading pixels, presenting, changing SDL's clip rectangle or drawing
// through SDL directly.
#include <SDL.h>

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/affine.h"
#include "engine/render/camera2d.h"
#include "engine/render/default_init_allocator.h"
#include "engine/render/vector_sprite.h"

namespace ink {

class VectorRenderer {
 public:
  explicit VectorRenderer(SDL_Renderer* renderer);
  VectorRenderer(const VectorRenderer&) = delete;
  VectorRenderer& operator=(const VectorRenderer&) = delete;

  SDL_Renderer* Renderer() const { return renderer_; }

  // World to screen for the draws that follow. A camera also culls what falls outside its viewport.
  void SetView(const Camera2D& camera);
  void SetView(const Affine2& worldToScreen);
  const Affine2& View() const { return view_; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  // Width of the anti-aliasing fringe in pixels: 1 by default, 0 for hard edges.
  void SetFeather(float pixels) { feather_ = pixels > 0 ? pixels : 0; }
  float Feather() const { return feather_; }

  // The mesh's colours multiplied by `tint`.
  void DrawSprite(const SpriteMesh& mesh, const Affine2& spriteToWorld, Color tint = Color::White());
  // Widths and radii in world units. A line thinner than a pixel is drawn one pixel wide and
  // fainter, so that tracers never flicker out; dots below a pixel fade the same way.
  void DrawLine(Vec2 from, Vec2 to, float width, Color color, LineCap cap = LineCap::Butt);
  void DrawCircle(Vec2 centre, float radius, Color color);
  void FillRect(Vec2 min, Vec2 max, Color color);
  // A convex polygon in world units, either winding.
  void FillConvex(std::span<const Vec2> points, Color color);
  // A rectangle in world units shading from `bottom` at min.y to `top` at max.y (a sky).
  void FillVerticalGradient(Vec2 min, Vec2 max, Color bottom, Color top);

  void Flush();
  // With drawing off, Flush counts the batch and drops it instead of handing it to SDL: how a
  // benchmark measures our side of a frame, up to the hand-over.
  void SetDrawing(bool drawing) { drawing_ = drawing; }

  // Whether a uniform triangle pair forming an axis-aligned rectangle gets a corner of its own:
  // SDL's software renderer fills such pairs as integer rectangles, which leaves seams. Chosen
  // from the renderer; a test sets it to see what the other renderers are handed.
  void SetRectangleSeamGuard(bool on) { softwareSeams_ = on; }
  // The batch not yet flushed.
  std::span<const SDL_Vertex> PendingVertices() const { return {vertices_.data(), vertices_.size()}; }
  std::span<const int> PendingIndices() const { return {indices_.data(), indices_.size()}; }

  struct Stats {
    std::size_t triangles = 0, vertices = 0, batches = 0;  // batches: SDL_RenderGeometry calls
  };
  const Stats& GetStats() const { return stats_; }
  void ResetStats() { stats_ = {}; }

 private:
  struct Cull {
    float minX, minY, maxX, maxY;
  };
  void BeginDraw();
  bool Culled(Vec2 screenMin, Vec2 screenMax) const;
  // What follows is drawn with blending or without.
  void Mode(bool blend);
  // Triangles of one uniform colour, indices relative to `base`.
  void EmitTriangles(const int* indices, std::size_t count, int base, bool opaque);
  // An outline with the shape on its left when `orientation` is +1 (on its right when -1).
  void EmitFringe(const std::uint32_t* loop, std::size_t count, int base, float orientation);
  // The same from offsets worked out in sprite space, turned into the screen by `turn`.
  void EmitFringe(const std::uint32_t* loop, const Vec2* offsets, std::size_t count, int base, const Affine2& turn);
  // The triangles between a loop and its fringe vertices, which start at `outer`.
  void FringeStrip(const std::uint32_t* loop, std::size_t count, int base, int outer);
  void EmitConvex(std::span<const Vec2> screenPoints, SDL_Color color);
  // A straight band from start to end, `normal` (half its width) to each side, in short pieces.
  void EmitStrip(Vec2 start, Vec2 end, Vec2 normal, SDL_Color color);
  const std::vector<Vec2>& UnitCircle(int segments);
  // The fringe and triangles of a mesh whose vertices are in place from `base`, from its plan.
  void AppendPlanned(const SpriteMesh& mesh, int base, const Affine2& turn);

  SDL_Renderer* renderer_;
  bool drawing_ = true;
  bool softwareSeams_ = true;  // the renderer fills uniform axis-aligned triangle pairs as rectangles
  Affine2 view_;
  float pixelsPerUnit_ = 1;
  float feather_ = 1;
  std::optional<Cull> cull_;
  // Every element is written right after the buffer grows, so growing does not zero them.
  UnzeroedVector<SDL_Vertex> vertices_;
  UnzeroedVector<int> indices_;
  struct Run {
    std::size_t begin;  // first index
    bool blend;
  };
  std::vector<Run> runs_;
  std::vector<std::uint32_t> scratchLoop_;
  std::vector<int> scratchFan_;
  std::vector<Vec2> scratchPoints_;
  // The unit circle's points for each segment count a circle has been drawn with (index: count).
  std::vector<std::vector<Vec2>> unitCircles_;
  Stats stats_;
};

}  // namespace ink
