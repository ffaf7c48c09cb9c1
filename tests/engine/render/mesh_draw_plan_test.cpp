// A mesh drawn from the plan made with it hands the batch what working its shapes out at draw
// time hands it, and a mesh changed after it was made is drawn without the plan.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/shape_runs.h"
#include "engine/render/sprite_library.h"
#include "render_test_support.h"

namespace ink {
namespace {

using test::Canvas;

struct Batch {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  std::vector<std::uint32_t> pixels;
};

// The batch a mesh leaves in a renderer that takes the GPU renderers' path, and the picture.
Batch Draw(const SpriteMesh& mesh, const Affine2& place) {
  Canvas canvas(160, 160, Color{0.5f, 0.6f, 0.7f, 1});
  Batch b;
  if (!canvas) return b;
  canvas.renderer->SetRectangleSeamGuard(false);
  canvas.renderer->DrawSprite(mesh, place);
  b.vertices.assign(canvas.renderer->PendingVertices().begin(), canvas.renderer->PendingVertices().end());
  b.indices.assign(canvas.renderer->PendingIndices().begin(), canvas.renderer->PendingIndices().end());
  SDL_Surface* frame = canvas.Frame();
  for (int y = 0; y < frame->h; ++y)
    for (int x = 0; x < frame->w; ++x) {
      const Pixel p = test::PixelOf(frame, x, y);
      b.pixels.push_back(static_cast<std::uint32_t>(p.r << 16 | p.g << 8 | p.b));
    }
  return b;
}

bool SameVertices(const std::vector<SDL_Vertex>& a, const std::vector<SDL_Vertex>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].position.x != b[i].position.x || a[i].position.y != b[i].position.y || !SameColour(a[i].color, b[i].color))
      return false;
  return true;
}

TEST(MeshDrawPlan, RealSpritesDrawTheSameBatchAndPictureWithTheirPlanAsWithout) {
  SpriteLibrary library(test::AssetRoot());
  // Opaque runs of one colour, translucent shapes, rings and strokes; turned, mirrored, scaled.
  const char* sprites[] = {"Sprites/battle/player_marker", "Sprites/items/backpack_assault", "Sprites/scenery/clouds",
                           "Sprites/weapons/bullpup_rifle"};
  const Affine2 places[] = {Affine2::TRS({80, 80}, 0, {1, 1}), Affine2::TRS({80, 80}, 37, {-1, 1}),
                            Affine2::TRS({80, 80}, -120, {0.4f, 0.4f})};
  for (const char* name : sprites) {
    const auto mesh = library.Get(name);
    ASSERT_TRUE(mesh) << name;
    ASSERT_TRUE(mesh->plan.Fits(*mesh)) << name;
    SpriteMesh unplanned = *mesh;
    unplanned.plan = {};
    const float extent = std::max(mesh->size.x, mesh->size.y);
    for (const Affine2& place : places) {
      const Affine2 fitted = place * Affine2::Scale(120 / extent);
      const Batch planned = Draw(*mesh, fitted), worked = Draw(unplanned, fitted);
      ASSERT_FALSE(worked.indices.empty()) << name;
      EXPECT_TRUE(SameVertices(planned.vertices, worked.vertices)) << name;
      EXPECT_EQ(planned.indices, worked.indices) << name;
      EXPECT_EQ(planned.pixels, worked.pixels) << name;
    }
  }
}

TEST(MeshDrawPlan, FitsOnlyTheMeshItWasMadeFor) {
  SpriteLibrary library(test::AssetRoot());
  const auto mesh = library.Get("Sprites/battle/player_marker");
  ASSERT_TRUE(mesh);
  EXPECT_TRUE(mesh->plan.Fits(*mesh));
  SpriteMesh grown = *mesh;
  grown.vertices.push_back(grown.vertices.back());
  EXPECT_FALSE(grown.plan.Fits(grown));
  SpriteMesh more = *mesh;
  more.indices.insert(more.indices.end(), {0, 1, 2});
  EXPECT_FALSE(more.plan.Fits(more));
  EXPECT_FALSE(MeshDrawPlan{}.Fits(*mesh));
}

}  // namespace
}  // namespace ink
