#pragma once
// ParallaxLayer: a piece of scenery (far hills, a skyline, clouds, birds, the ground's texture)
// that scrolls with the camera at its own speed and repeats sideways to fill the view.
//
// `parallax` is how much of the camera's movement the layer follows in the world: 1 keeps it in
// the world like any prop (the ground), 0 pins it to the view (the sun), 0.2 makes far hills. With
// `spacing` above 0 the sprite repeats every `spacing` world units; `drift` (world units a game
// second) moves it along by itself (clouds, birds); `flap` (beats a game second) swings its height
// through -0.35..1 like a bird's wings. `role` names the colour a Scenery palette gives it.
#include <memory>
#include <string>

#include "engine/object/registry.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite_library.h"
#include "engine/render/vector_sprite.h"

namespace ink {

class Camera2D;

// Where one layer draws its copies: the first copy's x and how many, `spacing` apart.
struct ParallaxSpan {
  float firstX = 0;
  int count = 0;
};

// The copies of a layer at `originX` (its own x) that meet the view [viewMin, viewMax] along x,
// seen from `cameraX`. The sprite spans [boundsMin, boundsMax] about each copy's x. Without a
// spacing there is at most one copy. Never more than kMaxParallaxCopies.
inline constexpr int kMaxParallaxCopies = 64;
ParallaxSpan PlaceParallax(float originX, float cameraX, float parallax, float drift, double time, float spacing,
                           float boundsMin, float boundsMax, float viewMin, float viewMax);

// Adds the copies of `mesh` for one frame: `origin` and `scale` from the layer's object.
void SubmitParallax(DrawList& list, int layer, int order, const SpriteMesh& mesh, Vec2 origin, Vec2 scale,
                    const Camera2D& camera, float parallax, float drift, float spacing, float flap, double time,
                    Color tint);

class ParallaxLayer : public Drawable {
 public:
  static void Describe(TypeBuilder<ParallaxLayer>& t) {
    t.Field("sprite", &ParallaxLayer::sprite)
        .Field("color", &ParallaxLayer::color)
        .Field("role", &ParallaxLayer::role)
        .Field("parallax", &ParallaxLayer::parallax)
        .Field("spacing", &ParallaxLayer::spacing)
        .Field("drift", &ParallaxLayer::drift)
        .Field("flap", &ParallaxLayer::flap)
        .Field("sortingLayer", &ParallaxLayer::sortingLayer)
        .Field("orderInLayer", &ParallaxLayer::orderInLayer);
  }
  std::string sprite;  // "Sprites/scenery/hills far"
  Color color = Color::White();
  std::string role;    // the palette colour that tints it ("far", "cloud"); empty: keeps `color`
  float parallax = 1;
  float spacing = 0;   // world units between copies; 0: one copy
  float drift = 0;     // world units a game second
  float flap = 0;      // beats a game second

  void Submit(DrawList& list, RenderSystem& system) override;

 private:
  SpriteHandle mesh_;
};

}  // namespace ink
