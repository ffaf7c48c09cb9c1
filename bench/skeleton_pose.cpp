// 150 stick figures in one frame, each walking on track 0 and shooting on track 1: the cost of
// posing them (advance tracks, apply keys, bone transforms) and, separately, of drawing them into
// a headless software target. "per_figure" is the time per figure per frame (target: posing at
// most 5 us).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/render/camera2d.h"
#include "engine/render/render_target.h"
#include "engine/render/vector_renderer.h"
#include "engine/skeleton/draw_skeletons.h"
#include "engine/skeleton/skeleton_animation.h"

namespace {

constexpr int kFigures = 150;

std::vector<std::unique_ptr<ink::SkeletonAnimation>> Crowd() {
  std::vector<std::unique_ptr<ink::SkeletonAnimation>> crowd;
  for (int i = 0; i < kFigures; ++i) {
    auto figure = std::make_unique<ink::SkeletonAnimation>();
    figure->SetSkeleton("Skeletons/stickman");
    figure->SetSkin("Weapons/Rifles");
    figure->SetAttachment("rifles", "rifle");
    figure->SetAnimation(0, i % 3 ? "walk" : "run", true)->SetTrackTime(0.013f * static_cast<float>(i));
    figure->SetAnimation(1, "shoot", true)->SetTrackTime(0.007f * static_cast<float>(i));
    figure->SetFlipX(i % 2 == 1);
    crowd.push_back(std::move(figure));
  }
  return crowd;
}

void PerFigure(benchmark::State& state) {
  state.counters["per_figure"] = benchmark::Counter(static_cast<double>(state.iterations()) * kFigures,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PoseFigures(benchmark::State& state) {
  auto crowd = Crowd();
  for (auto _ : state) {
    for (auto& figure : crowd) figure->Advance(1.0f / 60);
    benchmark::ClobberMemory();
  }
  PerFigure(state);
}
BENCHMARK(BM_PoseFigures);

void BM_DrawFigures(benchmark::State& state) {
  auto target = ink::HeadlessTarget::Create(1280, 720, ink::HeadlessPath::Software);
  if (!target) {
    state.SkipWithError("no headless target");
    return;
  }
  auto crowd = Crowd();
  for (auto& figure : crowd) figure->Advance(1.0f / 60);
  ink::VectorRenderer renderer(target->Renderer());
  // 15 columns by 10 rows of figures side by side, each in its own 1.6-unit-wide spot.
  const ink::Camera2D camera({12, 9}, 9.5f, 1280, 720);
  std::vector<ink::Affine2> places;
  for (int i = 0; i < kFigures; ++i) places.push_back(ink::Affine2::Translation({1.6f * static_cast<float>(i % 15), 1.9f * static_cast<float>(i / 15)}));
  for (auto _ : state) {
    target->Clear(ink::Color::White());
    renderer.SetView(camera);
    for (int i = 0; i < kFigures; ++i) {
      const auto& figure = crowd[static_cast<std::size_t>(i)];
      ink::DrawSkeleton(renderer, figure->GetSkeleton(), places[static_cast<std::size_t>(i)], figure->FillColor());
    }
    renderer.Flush();
  }
  state.SetLabel(target->Description());
  PerFigure(state);
}
BENCHMARK(BM_DrawFigures)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
