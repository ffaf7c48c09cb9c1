// The authored effects and sprites: every file loads, every effect shows, and a contact sheet of
// all of them (rows: effects, then a row of vector shapes; columns: moments of their lives) is
// written to <output>/effect_sheet.png for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/camera2d.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_library.h"
#include "render_test_support.h"

namespace ink {
namespace {

// Loads the authored effect and sprite files, then plays the effects in a grid of cells and counts
// pixels to prove that something was drawn. For each cell a camera and clip rectangle are set, the
// ground is drawn, and a fresh emitter is stepped up to the column's moment and drawn through the
// shared renderer. That renderer batches, so the order of flush, clip, view and draw matters. The
// last row takes one wide camera for hand-written shapes and figures. The finished frame is
// captured for the counts and then saved as a picture.
constexpr int kCellWidth = 220, kCellHeight = 160;
constexpr float kMoments[] = {1.0f / 60, 0.1f, 0.25f, 0.6f, 1.5f};  // the first: one frame in
constexpr Color kPaper{0.62f, 0.68f, 0.74f, 1};  // a mid-tone sky, so that dark smoke and bright sparks both show

struct Staging {
  const char* effect;
  Vec2 at;           // emitter position, world units above the ground
  float halfHeight;  // camera
};

// Where each effect would appear in play: blood at chest height flying right, a muzzle at arm's
// length, dust at the feet.
const Staging kStagings[] = {
    {"blood", {-0.4f, 1.2f}, 1.0f},     {"sparks", {0, 0.3f}, 1.0f},       {"smoke", {0, 0.2f}, 1.4f},
    {"explosion", {0, 0.05f}, 2.4f},    {"sleeve", {-0.3f, 1.25f}, 1.0f}, {"clip", {0, 1.0f}, 1.0f},
    {"foot_dust", {0, 0.02f}, 0.6f},   {"muzzle_flash", {-0.7f, 1.25f}, 1.0f},
};

// The feet stand near the pivot at y 0 and the head reaches 1.75 + 0.16 = 1.91 units, just inside
// the last row's camera, which sees up to 0.88 + 1.08 = 1.96.
constexpr const char* kFigure = R"({"version": 1, "pivot": [0, 0], "shapes": [
    {"type": "polyline", "color": "#1b1b1b", "width": 0.07, "join": "round", "cap": "round", "points": [[-0.22, 0], [-0.1, 0.45], [0, 0.95]]},
    {"type": "polyline", "color": "#1b1b1b", "width": 0.07, "join": "round", "cap": "round", "points": [[0.24, 0.02], [0.12, 0.48], [0, 0.95]]},
    {"type": "polyline", "color": "#1b1b1b", "width": 0.07, "join": "round", "cap": "round", "points": [[0, 0.95], [0.02, 1.55]]},
    {"type": "polyline", "color": "#1b1b1b", "width": 0.06, "join": "round", "cap": "round", "points": [[0.02, 1.45], [0.2, 1.2], [0.45, 1.3]]},
    {"type": "polyline", "color": "#1b1b1b", "width": 0.06, "join": "round", "cap": "round", "points": [[0.02, 1.45], [0.25, 1.32], [0.48, 1.35]]},
    {"type": "polygon", "color": "#3b4a2a", "points": [[0.3, 1.3], [0.85, 1.34], [0.85, 1.39], [0.42, 1.38], [0.36, 1.44], [0.3, 1.4]]},
    {"type": "circle", "color": "#1b1b1b", "center": [0.04, 1.75], "radius": 0.16},
    {"type": "ring", "color": "#f4f1e8", "center": [0.1, 1.78], "inner": 0.02, "outer": 0.035}]})";

// Concave outlines, three kinds of join, a ring, an arc and colours with alpha share one sprite.
// It spans x from -3.2 to 2.8, which leaves room for the lines on its left and the figures on its
// right.
constexpr const char* kShapes = R"({"version": 1, "shapes": [
    {"type": "polygon", "color": "#c03030", "points": [[-3.2, 0.2], [-2.4, 0.2], [-2.4, 0.45], [-2.95, 0.45], [-2.95, 1.4], [-3.2, 1.4]]},
    {"type": "polygon", "color": "#2e6fc0c0", "points": [[-1.6, 1.5], [-1.45, 1.05], [-1.0, 1.05], [-1.36, 0.77], [-1.22, 0.3], [-1.6, 0.6],
                                                         [-1.98, 0.3], [-1.84, 0.77], [-2.2, 1.05], [-1.75, 1.05]]},
    {"type": "polyline", "color": "#202020", "width": 0.12, "join": "miter", "points": [[-0.6, 0.3], [-0.3, 1.3], [0.0, 0.3]]},
    {"type": "polyline", "color": "#208040", "width": 0.12, "join": "round", "cap": "round", "points": [[0.2, 0.3], [0.5, 1.3], [0.8, 0.3]]},
    {"type": "polyline", "color": "#805020", "width": 0.12, "join": "bevel", "cap": "square", "points": [[1.0, 0.3], [1.3, 1.3], [1.6, 0.3]]},
    {"type": "ring", "color": "#202020", "center": [2.2, 0.8], "inner": 0.3, "outer": 0.45},
    {"type": "arc", "color": "#c07010", "center": [2.2, 0.8], "radius": 0.6, "from": -30, "to": 200, "width": 0.06, "cap": "round"},
    {"type": "circle", "color": "#30a0a080", "center": [2.45, 0.55], "radius": 0.3}]})";

std::vector<std::filesystem::path> JsonFiles(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  // directory_iterator gives entries in an unspecified order, so sorting keeps failures listed the
  // same way on each run.
  std::sort(files.begin(), files.end());
  return files;
}

TEST(AuthoredEffects, EveryFileLoads) {
  SpriteLibrary sprites(test::AssetRoot());
  const auto spriteFiles = JsonFiles(test::AssetRoot() / "Effects/sprites");
  const auto effectFiles = JsonFiles(test::AssetRoot() / "Effects/particles");
  EXPECT_GE(spriteFiles.size(), 3u);
  EXPECT_GE(effectFiles.size(), std::size(kStagings));
  for (const auto& f : spriteFiles) {
    std::string error;
    EXPECT_TRUE(LoadVectorSprite(f, &error)) << error;
  }
  for (const auto& f : effectFiles) {
    std::string error;
    EXPECT_TRUE(LoadParticleEffect(f, &sprites, &error)) << error;
  }
}

class EffectSheet : public ::testing::Test {
 protected:
  // Changed pixels in a cell: the effect is visible there.
  static int Changed(SDL_Surface* frame, int column, int row) {
    int n = 0;
    const Pixel paper{kPaper.R8(), kPaper.G8(), kPaper.B8()};
    for (int y = row * kCellHeight; y < (row + 1) * kCellHeight; ++y)
      for (int x = column * kCellWidth; x < (column + 1) * kCellWidth; ++x) {
        // pitch counts bytes and a pixel takes four, hence the division; rows may be padded, so
        // the width cannot stand in for it. The shifts read red, green and blue from bits 16, 8
        // and 0.
        const Uint32 v = static_cast<const Uint32*>(frame->pixels)[y * (frame->pitch / 4) + x];
        const Pixel p{static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
        n += !test::Near(p, paper, 6) && !test::Near(p, {60, 60, 60}, 6);  // neither paper nor ground
      }
    return n;
  }

  // With a half height of 1 the centre is at 0.75 and the view runs from -0.25 to 1.75, so the
  // ground line lies an eighth of the way up: 20 of the cell's 160 pixels.
  static Camera2D CellCamera(int column, int row, float halfHeight) {
    // The ground sits near the bottom of the cell.
    return Camera2D({0, halfHeight * 0.75f}, halfHeight, Viewport{column * kCellWidth, row * kCellHeight, kCellWidth, kCellHeight});
  }

  static void Ground(VectorRenderer& r, const Camera2D& camera) {
    // The colour must stay the grey of 60 that Changed ignores, or the ground itself would count
    // as an effect. The strip is wider than a cell and is cut by the clip rectangle.
    r.FillRect({-20, -0.5f}, {20, 0}, {60 / 255.0f, 60 / 255.0f, 60 / 255.0f, 1});
    (void)camera;
  }

  static void BeginCell(HeadlessTarget& target, VectorRenderer& r, const Camera2D& camera) {
    // Shapes still batched belong to the previous cell; flushed after the clip moved, they would
    // be cut to the wrong cell.
    r.Flush();
    const Viewport& v = camera.GetViewport();
    const SDL_Rect clip{v.x, v.y, v.width, v.height};
    SDL_RenderSetClipRect(target.Renderer(), &clip);
    r.SetView(camera);
  }
};

TEST_F(EffectSheet, EveryEffectShowsAndTheSheetIsWritten) {
  const int columns = static_cast<int>(std::size(kMoments));
  const int rows = static_cast<int>(std::size(kStagings)) + 1;
  auto target = HeadlessTarget::Create(columns * kCellWidth, rows * kCellHeight, HeadlessPath::Software);
  ASSERT_TRUE(target);
  target->Clear(kPaper);
  VectorRenderer r(target->Renderer());
  SpriteLibrary sprites(test::AssetRoot());

  for (int row = 0; row < rows - 1; ++row) {
    const Staging& s = kStagings[row];
    std::string error;
    auto effect = LoadParticleEffect(test::AssetRoot() / "Effects/particles" / (std::string(s.effect) + ".json"), &sprites, &error);
    ASSERT_TRUE(effect) << error;
    const auto shared = std::make_shared<const ParticleEffect>(std::move(*effect));
    for (int column = 0; column < columns; ++column) {
      const Camera2D camera = CellCamera(column, row, s.halfHeight);
      BeginCell(*target, r, camera);
      Ground(r, camera);
      // The same seed in each column replays the same random sequence, so a row shows one run at
      // later and later moments rather than five different ones.
      ParticleEmitter emitter(shared, SeededRandom01(42));
      emitter.SetTransform(Affine2::Translation(s.at));
      emitter.Play();
      // Adding a half rounds to the nearest step, where a plain cast could drop one. The moments
      // give 1, 6, 15, 36 and 90 steps of 1/60 s.
      const int steps = static_cast<int>(kMoments[column] * 60 + 0.5f);
      for (int i = 0; i < steps; ++i) emitter.Update(1.0f / 60);
      emitter.Draw(r);
    }
  }

  // The last row: vector shapes and a soldier-sized figure.
  const auto shapes = ParseVectorSprite(kShapes, "shapes");
  const auto figure = ParseVectorSprite(kFigure, "figure");
  ASSERT_TRUE(shapes && figure);
  const SpriteMesh shapesMesh = TessellateSprite(*shapes), figureMesh = TessellateSprite(*figure);
  {
    r.Flush();
    // The clip still covers the last effect cell; without lifting it nothing of the bottom row
    // would appear.
    SDL_RenderSetClipRect(target->Renderer(), nullptr);
    const Camera2D camera({0.2f, 0.88f}, 1.08f, Viewport{0, (rows - 1) * kCellHeight, columns * kCellWidth, kCellHeight});
    r.SetView(camera);
    Ground(r, camera);
    r.DrawSprite(shapesMesh, Affine2::Identity());
    r.DrawSprite(figureMesh, Affine2::Translation({3.3f, 0}));
    r.DrawSprite(figureMesh, Affine2::TRS({4.1f, 0}, 0, {-1, 1}), {1, 0.4f, 0.4f, 1});
    r.DrawLine({-4.3f, 1.4f}, {-3.4f, 1.6f}, 0.02f, {1, 0.85f, 0.3f, 0.9f});
    r.DrawLine({-4.3f, 1.2f}, {-3.4f, 1.2f}, 0.005f, {0.1f, 0.1f, 0.1f, 1});
  }
  // Shapes may still wait in the batch, so they must be flushed before the frame is captured.
  r.Flush();
  SDL_RenderSetClipRect(target->Renderer(), nullptr);

  SDL_Surface* frame = target->Capture();
  for (int row = 0; row < rows - 1; ++row)
    EXPECT_GT(Changed(frame, 1, row), 40) << kStagings[row].effect << " shows nothing at " << kMoments[1] << " s";
  // Whatever lies on the ground lies there still when the flash is long gone.
  EXPECT_GT(Changed(frame, 4, 4), 20) << "the sleeve vanished";
  // Column 4 is the moment 1.5 s, and rows 4 and 5 are sleeve and clip in kStagings; reordering
  // that table means changing these numbers.
  EXPECT_GT(Changed(frame, 4, 5), 100) << "the clip vanished";

  const std::string path = (test::OutputDir() / "effect_sheet.png").string();
  // The pixel counts above are EXPECTs, so the sheet is still written when one fails and can show
  // why.
  ASSERT_TRUE(target->SavePng(path));
  std::string order;
  for (const Staging& s : kStagings) order += std::string(s.effect) + " ";
  std::printf("effect sheet: %s\n  rows: %sshapes; columns: %g %g %g %g %g s\n", path.c_str(), order.c_str(), kMoments[0], kMoments[1],
              kMoments[2], kMoments[3], kMoments[4]);
}

}  // namespace
}  // namespace ink
