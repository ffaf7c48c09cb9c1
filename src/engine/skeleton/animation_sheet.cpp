/*
 * Draws a grid of still poses offscreen, a row per animation and a column per moment, and saves it
 * as a PNG. RenderAnimationSheet settles the list of animations first, because their number fixes
 * the image height. Each cell then gets a fresh Skeleton and AnimationState whose track times are
 * set directly, without Update, so no cell depends on the one before. The shape renderer is
 * flushed before the clip rectangle changes and before a label is drawn straight through SDL, so
 * that pending shapes land under the right clip and in the right order.
 */
#include "engine/skeleton/animation_sheet.h"

#include <algorithm>
#include <memory>

#include "engine/base/log.h"
#include "engine/object/assets.h"
#include "engine/render/camera2d.h"
#include "engine/render/render_target.h"
#include "engine/render/vector_renderer.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/draw_skeletons.h"
#include "engine/skeleton/skeleton.h"

namespace ink {
namespace {

// One rule: an animation whose name contains the keyword gets this skin, with the attachment shown
// in the slot.
struct Weapon {
  const char* keyword;
  const char* skin;
  const char* slot;
  const char* attachment;
};
// First match wins; an empty skin means bare hands.
constexpr Weapon kWeapons[] = {
    {"zombie", "", "", ""},        {"hostage", "", "", ""},
    {"death", "", "", ""},         {"grenade", "", "", ""},
    {"pickup", "", "", ""},        {"pistol", "Weapons/Pistols", "pistols", "pistol"},
    {"launcher", "Weapons/Launchers", "launchers", "launcher"},
    {"submachine", "Weapons/Submachines", "submachines", "submachine"},
    {"bullpup", "Weapons/Rifles", "rifles", "bullpup"},
    {"shotgun", "Weapons/Rifles", "rifles", "shotgun"},
    {"", "Weapons/Rifles", "rifles", "rifle"},
};

void Dress(Skeleton& skeleton, std::string_view animation) {
  // Order decides when a name holds two keywords: one with both "grenade" and "pistol" stops at
  // "grenade", which stands earlier.
  for (const Weapon& w : kWeapons) {
    if (animation.find(w.keyword) == std::string_view::npos) continue;
    if (*w.skin && skeleton.SetSkin(w.skin)) skeleton.SetAttachment(w.slot, w.attachment);
    return;
  }
}

}  // namespace

bool RenderAnimationSheet(const std::string& path, const AnimationSheetOptions& options) {
  std::shared_ptr<const SkeletonData> data;
  try {
    data = SkeletonData::Load(options.skeleton);
  } catch (const LoadError& e) {
    Log::Error(std::string("animation sheet: ") + e.what());
    return false;
  }
  // These point into data, which has to outlive them.
  std::vector<const Animation*> animations;
  for (const Animation& a : data->Animations())
    if (options.animations.empty()) animations.push_back(&a);
  for (const std::string& name : options.animations) {
    const Animation* a = data->FindAnimation(name);
    // One unknown name gives up the whole sheet before anything is drawn.
    if (!a) {
      Log::Error("animation sheet: " + data->Source() + " has no animation '" + name + "'");
      return false;
    }
    animations.push_back(a);
  }
  const int frames = std::max(options.frames, 1);
  const int labelWidth = options.label ? options.labelWidth : 0;
  // With the default options and a label function this is 230 + 8 * 150 = 1430 pixels, without one
  // 1200.
  const int width = labelWidth + frames * options.cellWidth;
  // Counts at least one row, so a skeleton without animations does not ask for an image of height
  // 0.
  const int height = std::max<int>(1, static_cast<int>(animations.size())) * options.cellHeight;
  std::unique_ptr<HeadlessTarget> target = HeadlessTarget::Create(width, height);
  if (!target) return false;
  target->Clear(options.background);
  VectorRenderer renderer(target->Renderer());

  const Color ground{0.55f, 0.52f, 0.45f, 1};
  const Color divider{0.80f, 0.78f, 0.72f, 1};
  for (std::size_t row = 0; row < animations.size(); ++row) {
    const Animation& anim = *animations[row];
    const int top = static_cast<int>(row) * options.cellHeight;
    for (int f = 0; f < frames; ++f) {
      const Viewport cell{labelWidth + f * options.cellWidth, top, options.cellWidth, options.cellHeight};
      // The figure stands on y = 0 about 2 units tall; a little ground shows beneath it.
      // Each cell clips its own figure: a fall or a reach must not spill into the next frame.
      renderer.Flush();
      const SDL_Rect clip{cell.x, cell.y, cell.width, cell.height};
      SDL_RenderSetClipRect(target->Renderer(), &clip);
      Skeleton skeleton(data);
      Dress(skeleton, anim.name);
      AnimationState state(data);
      // Both ends are included: 8 frames of a 0.7 s animation lie 0.1 s apart, from 0 to 0.7. A
      // single frame shows the start and avoids dividing by zero.
      const float t = frames > 1 ? anim.duration * static_cast<float>(f) / static_cast<float>(frames - 1) : 0;
      if (anim.overlay && data->FindAnimation(options.baseAnimation)) state.SetAnimation(0, options.baseAnimation, true);
      // Not looping, so the last column shows the final pose; a looping entry would wrap at the
      // full duration and show the start again.
      TrackEntry* entry = state.SetAnimation(anim.overlay ? 1 : 0, anim.name, false);
      entry->SetTrackTime(t);
      // For an overlay, track 0 holds the base animation, which loops and so wraps when t exceeds
      // its length. Otherwise track 0 is the entry just set.
      if (TrackEntry* base = state.GetCurrent(0); base && base != entry) base->SetTrackTime(t);
      state.Apply(skeleton);
      skeleton.UpdateWorld();
      // Centred on the figure, so a body lying after a fall stays in its frame.
      float minX = 1e9f, maxX = -1e9f;
      for (std::size_t b = 0; b < data->Bones().size(); ++b) {
        minX = std::min(minX, skeleton.BonePosition(static_cast<int>(b)).x);
        maxX = std::max(maxX, skeleton.BonePosition(static_cast<int>(b)).x);
      }
      // Only x follows the figure: bones from -0.2 to 1.0 put the centre at 0.4. The height is
      // fixed, so the ground line sits level across the row.
      const Camera2D camera({(minX + maxX) * 0.5f, 1.0f}, 1.4f, cell);
      renderer.SetView(camera);
      renderer.FillRect({-5, -0.02f}, {5, 0.0f}, ground);
      DrawSkeleton(renderer, skeleton, Affine2::Identity(), options.fill);
    }
    renderer.Flush();
    // The divider and the label lie outside the last cell's clip, so it is lifted first. The
    // identity view lets the divider be given in sheet pixels.
    SDL_RenderSetClipRect(target->Renderer(), nullptr);
    renderer.SetView(Affine2::Identity());
    renderer.FillRect({0, static_cast<float>(top + options.cellHeight - 1)},
                      {static_cast<float>(width), static_cast<float>(top + options.cellHeight)}, divider);
    renderer.Flush();
    if (options.label) {
      // Leaves 8 pixels free on each side: a 230 by 170 label cell gives a box of 214 by 154.
      const SDL_FRect box{8, static_cast<float>(top) + 8, static_cast<float>(labelWidth - 16), static_cast<float>(options.cellHeight - 16)};
      options.label(target->Renderer(), anim.name, box);
    }
  }
  renderer.Flush();
  return target->SavePng(path);
}

}  // namespace ink
