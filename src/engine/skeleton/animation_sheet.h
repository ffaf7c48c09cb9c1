#pragma once
// A contact sheet of a skeleton's animations for eyeballing them: one row per animation (sorted by
// name), `frames` poses spread evenly from its start to its end, drawn into a headless target and
// saved as a PNG. Upper-body overlays (animations marked "overlay" in data) are shown over the
// base animation. Weapons are picked by animation name (pistol, launcher, submachine, else a
// rifle; none for zombies, hostages, throws, pick-ups and death).
//
// Names: the engine's skeleton module draws no text; pass `label` (the app has the text module)
// to write each row's name into its label column, otherwise rows are unlabelled.
#include <SDL.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace ink {

struct AnimationSheetOptions {
  std::string skeleton = "Skeletons/stickman";
  std::string baseAnimation = "idle";   // under overlays
  std::vector<std::string> animations;  // the rows to draw, in this order; empty: all, by name
  int frames = 8;
  int cellWidth = 150, cellHeight = 170;  // pixels
  int labelWidth = 230;                   // pixels; 0 without a label function
  Color background{0.95f, 0.94f, 0.90f, 1};
  Color fill{0.12f, 0.12f, 0.14f, 1};
  std::function<void(SDL_Renderer*, std::string_view text, const SDL_FRect& box)> label;
};

// False, with the reason in the log, when the skeleton cannot be loaded or the file written.
bool RenderAnimationSheet(const std::string& path, const AnimationSheetOptions& options = {});

}  // namespace ink
