// One headless 1920x1080 battle frame: a level's backdrop (the sky, sun, clouds, birds, hills,
// town and ground of the "town" scenery template in its dusk palette), 150 stick figures (15 strokes and a head each), 300 bullet tracers and 500
// particles, drawn through a DrawList and waited for. Auto uses the
// off-screen path SDL offers (the label names it); Software forces SDL's software renderer.
// BM_FrameCpuSide is our side of the same frame: everything until the geometry is handed to the
// renderer (target: at most 1 ms), next to the floor of that hand-over, copying the same vertices
// and indices once, measured in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>
#include <string>

#include "engine/base/log.h"
#include "engine/object/assets.h"
#include "engine/render/camera2d.h"
#include "engine/render/draw_list.h"
#include "engine/render/parallax_layer.h"
#include "engine/render/particles.h"
#include "engine/render/render_target.h"
#include "engine/render/scenery_palette.h"
#include "engine/render/sky_gradient.h"

namespace ink {
namespace {

// The feet stand near y = 0 and the top of the head is at 1.75 + 0.16 = 1.91, so a placement's
// position is where the figure stands. Every limb segment is a polyline of its own, which is what
// brings the count to 15 strokes.
constexpr const char* kFigure = R"({"version": 1, "shapes": [
  {"type": "polyline", "color": "#1b1b1b", "width": 0.07, "cap": "round", "points": [[-0.22, 0], [-0.14, 0.25]]},
  {"type": "polyline", "color": "#1b1b1b", "width": 0.07, "cap": "round", "points": [[-0.14, 0.25], [-0.1, 0.48]]},
  {"type": "polyline", "color": "#1b1b1b", "width": 0.07, "cap": "round", "points": [[-0.1, 0.48], [0, 0.95]]},
  {"type": "polyline", "color": "#1b1b1b", "width": 0.07, "cap": "round", "points": [[0.24, 0.02], [0.17, 0.26]]},
  {"type": "polyline", "color": "#1b1b1b", "width": 0.07, "cap": "round", "points": [[0.17, 0.26], [0.12, 0.48]]},
  {"type": "polyline", "color": "#1b1b1b", "width": 0.07, "cap": "round", "points": [[0.12, 0.48], [0, 0.95]]},
  {"type": "polyline", "color": "#1b1b1b", "width": 0.07, "cap": "round", "points": [[0, 0.95], [0.01, 1.25]]},
  {"type": "polyline", "color": "#1b1b1b", "width": 0.07, "cap": "round", "points": [[0.01, 1.25], [0.02, 1.55]]},
  {"type": "polyline", "color": "#1b1b1b", "width": 0.06, "cap": "round", "points": [[0.02, 1.45], [0.2, 1.2]]},
  {"type": "polyline", "color": "#1b1b1b", "width": 0.06, "cap": "round", "points": [[0.2, 1.2], [0.45, 1.3]]},
  {"type": "polyline", "color": "#1b1b1b", "width": 0.06, "cap": "round", "points": [[0.02, 1.45], [0.25, 1.32]]},
  {"type": "polyline", "color": "#1b1b1b", "width": 0.06, "cap": "round", "points": [[0.25, 1.32], [0.48, 1.35]]},
  {"type": "polyline", "color": "#3b4a2a", "width": 0.05, "cap": "butt", "points": [[0.3, 1.35], [0.85, 1.37]]},
  {"type": "polyline", "color": "#3b4a2a", "width": 0.06, "cap": "butt", "points": [[0.36, 1.32], [0.3, 1.22]]},
  {"type": "polyline", "color": "#3b4a2a", "width": 0.05, "cap": "butt", "points": [[0.42, 1.33], [0.44, 1.22]]},
  {"type": "circle", "color": "#1b1b1b", "center": [0.04, 1.75], "radius": 0.16}]})";

// The bursts add up to 250 + 150 + 100 = 500, and each maxParticles equals its layer's burst. A
// lifetime of 10000 is 600,000 steps of 1/60, so particles do not expire during an ordinary run
// and the load stays even.
constexpr const char* kParticles = R"({"version": 1, "layers": [
  {"duration": 1, "bursts": [{"count": 250}], "maxParticles": 250, "lifetime": 10000, "radius": 9, "size": [0.08, 0.4],
   "speed": [0, 0.2], "spread": 360, "colorOverLife": [{"time": 0, "color": "#5a5a5aa0"}, {"time": 1, "color": "#9a9a9a00"}]},
  {"duration": 1, "bursts": [{"count": 150}], "maxParticles": 150, "lifetime": 10000, "radius": 9, "size": 0.02,
   "speed": [3, 8], "spread": 360, "shape": "streak", "colorOverLife": [{"time": 0, "color": "#ffd040"}]},
  {"duration": 1, "bursts": [{"count": 100}], "maxParticles": 100, "lifetime": 10000, "radius": 9, "size": [0.04, 0.08],
   "speed": [0, 0.5], "spread": 360, "spin": [-300, 300], "shape": "square", "colorOverLife": [{"time": 0, "color": "#3b2f25"}]}]})";

// One layer of the backdrop template, as its ParallaxLayer reads it.
struct Backdrop {
  // Made once while the scene is built, so the timed loops use the mesh without reading the sprite
  // file again.
  SpriteMesh mesh;
  Vec2 origin, scale{1, 1};
  // These match the fallbacks TheScene uses for keys the template leaves out; keep the two in
  // step.
  float parallax = 1, spacing = 0, drift = 0, flap = 0;
  int layer = 0, order = 0;
  Color color;
};

// The input the benchmarks share. It is read-only after it is built: the particle effect is only
// the description, and each benchmark makes its own emitter for the state that moves.
struct Scene {
  std::vector<Backdrop> backdrop;
  SceneryPalette palette;
  SpriteMesh figure;
  std::shared_ptr<const ParticleEffect> particles;
  std::vector<Affine2> placements;
  std::vector<std::pair<Vec2, Vec2>> tracers;
};

// Builds the scene on the first call and returns the same object afterwards. Each benchmark calls
// it before its loop, so loading and tessellating stay out of the measured time.
const Scene& TheScene() {
  static const Scene scene = [] {
    Scene s;
    s.palette = LoadSceneryPalette("dusk").value_or(SceneryPalette{});
    const Json& tpl = *Assets::Json("Prefabs/Scenery/town");
    // Only direct children of the template's root object are visited. One child can give several
    // layers, or none, as each ParallaxLayer component makes its own entry.
    for (const Json& child : tpl["object"]["children"])
      for (const Json& c : child["components"]) {
        if (c["type"] != "ParallaxLayer") continue;
        Backdrop b;
        b.mesh = TessellateSprite(*LoadVectorSprite(Assets::PathOf(c["sprite"].get<std::string>())));
        // Only the first two numbers of each array are used, so a third one has no effect. A child
        // without these keys sits at the origin at its natural size.
        const Json pos = child.value("position", Json::array({0, 0})), scale = child.value("scale", Json::array({1, 1}));
        b.origin = {pos[0].get<float>(), pos[1].get<float>()};
        b.scale = {scale[0].get<float>(), scale[1].get<float>()};
        b.parallax = c.value("parallax", 1.0f);
        b.spacing = c.value("spacing", 0.0f);
        b.drift = c.value("drift", 0.0f);
        b.flap = c.value("flap", 0.0f);
        b.layer = c.value("sortingLayer", 0);
        b.order = c.value("orderInLayer", 0);
        // Role gives a pointer that may be null; such a layer falls back to white.
        const Color* colour = s.palette.Role(c.value("role", std::string()));
        b.color = colour ? *colour : Color::White();
        s.backdrop.push_back(std::move(b));
      }
    s.figure = TessellateSprite(*ParseVectorSprite(kFigure, "bench figure"));
    s.particles = std::make_shared<const ParticleEffect>(*ParseParticleEffect(kParticles, "bench particles", nullptr));
    // The fixed seed makes runs comparable. The figures take their numbers before the tracers, so
    // changing the number of draws in the first loop also moves every tracer.
    SeededRandom01 r(3);
    for (int i = 0; i < 150; ++i) {
      // With draws of 0.25 and 0.5, x is -9.4 + 4.7 = -4.7 and y is -5 + 4 = -1. About half the
      // figures are then mirrored by an x scale of -1.
      const Vec2 at{-9.4f + 18.8f * r(), -5.0f + 8.0f * r()};
      s.placements.push_back(Affine2::TRS(at, -8 + 16 * r(), {r() < 0.5f ? -1.0f : 1.0f, 1.0f}));
    }
    for (int i = 0; i < 300; ++i) {
      // Starts cover 19.2 by 10.8 units, the 16:9 shape of the target. The end lies up to 3 units
      // sideways and 0.6 up or down from there, so some tracers run past the edge.
      const Vec2 from{-9.6f + 19.2f * r(), -5.4f + 10.8f * r()};
      s.tracers.push_back({from, from + Vec2{-3 + 6 * r(), -0.6f + 1.2f * r()}});
    }
    return s;
  }();
  return scene;
}

// Adds to the list without clearing it, so that BuildFrame can put more on top; the caller must
// clear it first.
void BuildBackdrop(DrawList& list, const Scene& scene, const Camera2D& camera) {
  const double time = 37.5;  // clouds and birds part of the way along
  SubmitSky(list, -100, 0, camera, scene.palette.skyHorizon, scene.palette.skyTop, 0, scene.palette.skyTopY);
  for (const Backdrop& b : scene.backdrop)
    SubmitParallax(list, b.layer, b.order, b.mesh, b.origin, b.scale, camera, b.parallax, b.drift, b.spacing, b.flap,
                   time, b.color);
}

// Moves the particles one 1/60 step and refills the list. Nothing is drawn here: the caller passes
// the list to a renderer afterwards.
void BuildFrame(DrawList& list, const Scene& scene, ParticleEmitter& particles, const Camera2D& camera) {
  particles.Update(1.0f / 60);
  // The list is reused between iterations; without this, each frame would also carry the entries
  // of the frames before it.
  list.Clear();
  BuildBackdrop(list, scene, camera);
  for (const Affine2& place : scene.placements) list.AddSprite(1, 0, scene.figure, place);
  for (const auto& [a, b] : scene.tracers) list.AddLine(2, 0, a, b, 0.03f, {1, 0.9f, 0.5f, 0.8f});
  // The callback needs a renderer, so it runs when the list is drawn and the particles' drawing
  // cost falls there. It refers to the caller's emitter, which must still be alive at that moment.
  list.AddCustom(3, 0, [&](VectorRenderer& r) { particles.Draw(r); });
}

// Times the whole frame, hand-over and drawing included. The target is declared before the
// renderer that uses it, so it is destroyed after it.
void RenderFrame(benchmark::State& state, HeadlessPath path) {
  Log::MuteEcho();
  auto target = HeadlessTarget::Create(1920, 1080, path);
  if (!target) {
    state.SkipWithError("no off-screen target");
    return;
  }
  const Scene& scene = TheScene();
  VectorRenderer renderer(target->Renderer());
  const Camera2D camera({0, 0}, 5.4f, 1920, 1080);
  ParticleEmitter particles(scene.particles, SeededRandom01(5));
  particles.Play();
  // An untimed step of 0.1, six frames' worth, lets the effect get going before the first measured
  // iteration.
  particles.Update(0.1f);
  DrawList list;
  std::size_t triangles = 0;
  for (auto _ : state) {
    target->Clear({0.62f, 0.68f, 0.74f, 1});
    renderer.SetView(camera);
    // Resetting per frame makes the triangle counter describe the last frame, not a sum over the
    // iterations.
    renderer.ResetStats();
    BuildFrame(list, scene, particles, camera);
    list.Draw(renderer);
    benchmark::DoNotOptimize(target->ReadPixel(0, 0));  // waits until the frame is really drawn
    triangles = renderer.GetStats().triangles;
  }
  state.counters["triangles"] = static_cast<double>(triangles);
  state.counters["particles"] = static_cast<double>(particles.ParticleCount());
  state.SetLabel(target->Description());
}

// An off-screen target for measuring our side only (nothing is handed to SDL); null, with the
// benchmark skipped, when there is none.
std::unique_ptr<HeadlessTarget> CpuSideTarget(benchmark::State& state) {
  Log::MuteEcho();
  auto target = HeadlessTarget::Create(1920, 1080, HeadlessPath::Auto);
  // This only marks the run as skipped. The caller has to check for null and return before
  // entering its loop.
  if (!target) state.SkipWithError("no off-screen target");
  return target;
}

// The framework's own time covers the frame, the filling of the source arrays and the copy
// together, so the two parts are timed by hand and reported as counters.
void BM_FrameCpuSide(benchmark::State& state) {
  auto target = CpuSideTarget(state);
  if (!target) return;
  const Scene& scene = TheScene();
  VectorRenderer renderer(target->Renderer());
  // With drawing on, the hand-over to SDL would be counted in oursUs.
  renderer.SetDrawing(false);
  const Camera2D camera({0, 0}, 5.4f, 1920, 1080);
  ParticleEmitter particles(scene.particles, SeededRandom01(5));
  particles.Play();
  particles.Update(0.1f);
  DrawList list;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  using Clock = std::chrono::steady_clock;
  double oursUs = 0, floorUs = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    renderer.SetView(camera);
    renderer.ResetStats();
    BuildFrame(list, scene, particles, camera);
    list.Draw(renderer);
    const auto t1 = Clock::now();
    const VectorRenderer::Stats stats = renderer.GetStats();
    // Filled between t1 and t2, so this cost is in neither total. Only the sizes matter, not the
    // values: 10,000 triangles give 30,000 indices.
    vertices.assign(stats.vertices, SDL_Vertex{{1, 2}, {3, 4, 5, 6}, {0, 0}});
    indices.assign(stats.triangles * 3, 0);
    const auto t2 = Clock::now();
    // New vectors each time, so the floor includes allocating the memory as well as copying. Their
    // release comes after t3 and is not counted.
    std::vector<SDL_Vertex> vertexCopy(vertices);
    std::vector<int> indexCopy(indices);
    benchmark::DoNotOptimize(vertexCopy.data());
    benchmark::DoNotOptimize(indexCopy.data());
    const auto t3 = Clock::now();
    oursUs += std::chrono::duration<double, std::micro>(t1 - t0).count();
    floorUs += std::chrono::duration<double, std::micro>(t3 - t2).count();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["cpu_side_us"] = oursUs / n;
  state.counters["copy_floor_us"] = floorUs / n;
  // The iteration count cancels out. Totals of 600 and 150 over 3 iterations give 200, 50 and a
  // ratio of 4.
  state.counters["ratio_to_floor"] = oursUs / floorUs;
  state.counters["triangles"] = static_cast<double>(renderer.GetStats().triangles);
  state.SetLabel(target->Description());
}
BENCHMARK(BM_FrameCpuSide)->Unit(benchmark::kMillisecond);

// The backdrop's own share of BM_FrameCpuSide: its layers submitted and tessellated, not drawn.
void BM_BackdropCpuSide(benchmark::State& state) {
  auto target = CpuSideTarget(state);
  if (!target) return;
  const Scene& scene = TheScene();
  VectorRenderer renderer(target->Renderer());
  renderer.SetDrawing(false);
  const Camera2D camera({0, 0}, 5.4f, 1920, 1080);
  DrawList list;
  for (auto _ : state) {
    renderer.SetView(camera);
    renderer.ResetStats();
    // BuildBackdrop only appends, so the clearing that BuildFrame does elsewhere is done here.
    list.Clear();
    BuildBackdrop(list, scene, camera);
    list.Draw(renderer);
  }
  state.counters["triangles"] = static_cast<double>(renderer.GetStats().triangles);
  // The list is cleared at the start of an iteration, so it still holds the last one's entries
  // here.
  state.counters["draws"] = static_cast<double>(list.Size());
}
BENCHMARK(BM_BackdropCpuSide)->Unit(benchmark::kMicrosecond);

// BENCHMARK registers a function that takes only the state, so these two wrappers fix the path.
void BM_RenderFrame(benchmark::State& state) { RenderFrame(state, HeadlessPath::Auto); }
void BM_RenderFrameSoftware(benchmark::State& state) { RenderFrame(state, HeadlessPath::Software); }
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFrameSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ink

BENCHMARK_MAIN();
