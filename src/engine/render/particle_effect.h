#pragma once
// Particle effects as data: an effect is one or more layers, each an emitter with its own
// settings, simulated and drawn together by ParticleEmitter (particles.h), layers in file order.
//
// File format (assets/Effects/particles/<name>.json); ranges are a number or [min, max]:
//   { "version": 1,
//     "layers": [ {
//       "name": "droplets",                    // for messages and tools
//       "duration": 0.2, "looping": false,      // seconds of emission; looping repeats it
//       "rate": 0,                              // particles per second while emitting
//       "bursts": [ { "time": 0, "count": [10, 16] } ],
//       "maxParticles": 64,                     // alive at once; spawns beyond it are dropped
//       "lifetime": [0.4, 0.8],                 // seconds
//       "speed": [1.5, 4],                      // world units per second
//       "direction": 0, "spread": 50,           // degrees: 0 = +x, 90 = up; spread = full cone
//       "radius": 0.02,                         // spawn within a disc of this radius
//       "size": [0.03, 0.07],                   // world units (diameter, side, width)
//       "rotation": [0, 360], "spin": [-720, 720],   // degrees, degrees per second
//       "gravity": [0, -9.8], "drag": 0.5,      // units/s², fraction of speed lost per second
//       "ground": { "height": 0, "bounce": 0.2, "friction": 0.6 },  // world space only
//       "sizeOverLife": [[0, 1], [1, 0.3]],     // [life 0..1, size multiplier] keys
//       "colorOverLife": [ { "time": 0, "color": "#b00000" }, { "time": 1, "color": "#60000000" } ],
//       "shape": "circle",                      // "circle" | "square" | "streak" | "sprite"
//       "streak": 0.03,                         // streak: seconds of travel it spans
//       "sprite": "Effects/sprites/sleeve",     // sprite: a vector sprite name
//       "space": "world" } ] }                  // "world" | "local" (moves with the emitter)
// Direction, spread and spawn offsets are in the emitter's frame (a mirrored emitter mirrors the
// directions). World-space particles keep speeds and sizes in world units whatever the emitter's
// scale; local-space particles are drawn through the emitter's transform, scale and mirror included.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/vector_sprite.h"

namespace ink {

class SpriteLibrary;

struct FloatRange {
  float min = 0, max = 0;
  float At(float t) const { return min + (max - min) * t; }
};

struct CurveKey {
  float time = 0, value = 1;
};
// Piecewise linear over a particle's life (0..1), flat beyond the first and last keys; 1 without keys.
struct Curve {
  std::vector<CurveKey> keys;
  float Evaluate(float t) const;
};

struct GradientKey {
  float time = 0;
  Color color;
};
// Colour and alpha over life, linear between keys, flat beyond the ends; white without keys.
struct Gradient {
  std::vector<GradientKey> keys;
  Color Evaluate(float t) const;
};

struct Burst {
  float time = 0;  // seconds into the emission cycle
  int minCount = 0, maxCount = 0;
};

enum class ParticleShape { Circle, Square, Streak, Sprite };
enum class SimulationSpace { World, Local };

struct GroundContact {
  bool enabled = false;
  float height = 0;      // world y of the ground
  float bounce = 0.3f;   // share of the falling speed kept after an impact
  float friction = 0.5f; // share of the sliding speed lost on an impact; resting particles slow down too
};

struct ParticleLayer {
  std::string name;
  float duration = 1;
  bool looping = false;
  float rate = 0;
  std::vector<Burst> bursts;
  int maxParticles = 100;

  FloatRange lifetime{1, 1}, speed{0, 0}, size{0.1f, 0.1f}, rotation{0, 0}, spin{0, 0};
  float direction = 90, spread = 0, radius = 0;

  Vec2 gravity;
  float drag = 0;
  GroundContact ground;

  Curve sizeOverLife;
  Gradient colorOverLife;
  ParticleShape shape = ParticleShape::Circle;
  float streak = 0.03f;
  std::string spriteName;
  std::shared_ptr<const SpriteMesh> sprite;  // resolved when the effect is loaded
  SimulationSpace space = SimulationSpace::World;
};

struct ParticleEffect {
  std::vector<ParticleLayer> layers;
};

// Parsing: nothing on failure, after logging an error that names `source` and the layer; the
// same text goes to `error` when given. Sprite names resolve through `sprites` (needed only when
// a layer draws sprites).
std::optional<ParticleEffect> ParseParticleEffect(std::string_view json, std::string_view source, SpriteLibrary* sprites,
                                                  std::string* error = nullptr);
std::optional<ParticleEffect> LoadParticleEffect(const std::filesystem::path& file, SpriteLibrary* sprites,
                                                 std::string* error = nullptr);

}  // namespace ink
