#pragma once
// ParticleEmitter: simulates and draws one ParticleEffect (all of its layers). Deterministic: the
// same effect, random sequence and update steps give the same particles. Emission is exact to
// the sub-step, so a rate or burst gives the same particles whatever the frame rate.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/affine.h"
#include "engine/render/particle_effect.h"

namespace ink {

class VectorRenderer;

// Returns a uniform random number in [0, 1).
using RandomSource = std::function<float()>;

// A tiny seeded generator (SplitMix64) for emitters not handed the game's generator.
class SeededRandom01 {
 public:
  explicit SeededRandom01(std::uint64_t seed) : state_(seed) {}
  float operator()();

 private:
  std::uint64_t state_;
};

struct Particle {
  Vec2 position, velocity;  // in the layer's simulation space; units, units per second
  float age = 0, lifetime = 1;  // seconds
  float size = 0;               // start size, world units
  float rotation = 0, spin = 0; // degrees, degrees per second
};

class ParticleEmitter {
 public:
  // Without a random source the emitter uses SeededRandom01(1).
  explicit ParticleEmitter(std::shared_ptr<const ParticleEffect> effect, RandomSource random = {});

  // Where the emitter is; world-space particles keep where they were born, local-space ones
  // follow. Set it before Update so that new particles start at the right place.
  void SetTransform(const Affine2& emitterToWorld) { transform_ = emitterToWorld; }
  const Affine2& EmitterTransform() const { return transform_; }
  // Multiplies every particle's colour (e.g. blood of another colour).
  void SetTint(Color tint) { tint_ = tint; }

  // Starts emission from the beginning of every layer; live particles stay.
  void Play();
  // Ends emission; live particles finish their lives.
  void Stop();
  // Removes every live particle.
  void Clear();
  // Seconds of game time; non-positive steps do nothing.
  void Update(float dt);

  bool IsEmitting() const;
  // Whether the transform matters now: a layer still emits or has local-space particles (placed
  // and drawn through it). Otherwise every particle keeps where it was born, whatever it is.
  bool UsesTransform() const { return usesTransform_; }
  // Emitting, or any particle still alive.
  bool IsAlive() const { return alive_; }
  std::size_t ParticleCount() const;
  std::size_t LayerCount() const { return layers_.size(); }
  const std::vector<Particle>& Particles(std::size_t layer) const { return layers_.at(layer).particles; }
  const ParticleEffect& Effect() const { return *effect_; }

  // Layers in file order; in each, older particles under newer ones.
  void Draw(VectorRenderer& renderer) const;

 private:
  struct LayerState {
    std::vector<Particle> particles;
    double time = 0;                 // seconds since Play
    std::uint64_t rateSpawned = 0;   // rate emissions so far: the next is due at rateSpawned / rate
    bool emitting = false;
  };
  void UpdateLayer(const ParticleLayer& settings, LayerState& state, float dt);
  void Spawn(const ParticleLayer& settings, LayerState& state, float age);
  // What a step of `dt` seconds keeps of a particle's speed, worked out once for a whole layer.
  struct Step {
    Step(const ParticleLayer& settings, float dt);
    float dt;
    float dragKeep;   // in the air
    float slideKeep;  // lying or sliding on the ground
  };
  static void Move(const ParticleLayer& settings, Particle& p, const Step& step);
  float Random() { return random_(); }
  // Works out IsAlive and UsesTransform again after the layers changed, so that asking costs
  // nothing every frame.
  void Summarise();

  std::shared_ptr<const ParticleEffect> effect_;
  RandomSource random_;
  std::vector<LayerState> layers_;
  Affine2 transform_;
  Color tint_ = Color::White();
  bool alive_ = false;
  bool usesTransform_ = false;
};

}  // namespace ink
