/*
 * Simulates the layers of a particle effect and draws them. Play rewinds the layers and starts
 * emission; Update then moves the living particles, removes the expired ones and spawns those that
 * fell due during the step. The effect's settings are only read, while the changing state sits in
 * layers_, matched to the effect's layers by index. New particles are placed through transform_,
 * so it must be current before Update, and before Draw for local-space layers. Summarise refreshes
 * the cached flags after each of these changes.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/render/vector_renderer.h"

namespace ink {
namespace {
constexpr double kEpsilon = 1e-9;
constexpr int kMaxCyclesPerUpdate = 64;   // a huge step on a short looping layer stays bounded
constexpr float kRestSpeed = 0.5f;        // slower impacts than this settle instead of bouncing
constexpr float kSlideStop = 8.0f;        // how fast friction stops a particle resting on the ground
}  // namespace

// The state advances by a constant and the mixing works on a copy (SplitMix64), so seeds that
// differ by one still give unlike sequences.
float SeededRandom01::operator()() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return static_cast<float>(z >> 40) * (1.0f / 16777216.0f);  // 24 bits: exact in a float, below 1
}

// A null effect becomes an empty one, so effect_ can be used without a test, and an empty random
// source becomes a generator with a fixed seed.
ParticleEmitter::ParticleEmitter(std::shared_ptr<const ParticleEffect> effect, RandomSource random)
    : effect_(effect ? std::move(effect) : std::make_shared<const ParticleEffect>()), random_(std::move(random)) {
  if (!random_) random_ = SeededRandom01(1);
  layers_.resize(effect_->layers.size());
}

// Particles still alive from an earlier run are kept and age on beside the new ones; Clear removes
// them.
void ParticleEmitter::Play() {
  for (LayerState& s : layers_) {
    s.time = 0;
    s.rateSpawned = 0;
    s.emitting = true;
  }
  Summarise();
}

void ParticleEmitter::Stop() {
  for (LayerState& s : layers_) s.emitting = false;
  Summarise();
}

void ParticleEmitter::Clear() {
  for (LayerState& s : layers_) s.particles.clear();
  Summarise();
}

bool ParticleEmitter::IsEmitting() const {
  return std::any_of(layers_.begin(), layers_.end(), [](const LayerState& s) { return s.emitting; });
}

// Must run after any change to `emitting` or the particle lists. The transform matters while a
// layer can spawn or has local particles to draw; world particles already hold world positions.
void ParticleEmitter::Summarise() {
  alive_ = usesTransform_ = false;
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    const LayerState& s = layers_[i];
    const bool particles = !s.particles.empty();
    alive_ = alive_ || s.emitting || particles;
    if (s.emitting || (particles && effect_->layers[i].space == SimulationSpace::Local)) usesTransform_ = true;
  }
}

std::size_t ParticleEmitter::ParticleCount() const {
  std::size_t n = 0;
  for (const LayerState& s : layers_) n += s.particles.size();
  return n;
}

void ParticleEmitter::Update(float dt) {
  // Written this way round so that a NaN step is refused along with zero and negative ones.
  if (!(dt > 0)) return;
  for (std::size_t i = 0; i < layers_.size(); ++i) UpdateLayer(effect_->layers[i], layers_[i], dt);
  Summarise();
}

// Works out the exponentials once for all particles sharing a step. Exponential decay makes the
// loss independent of the step length: drag 0.5 keeps about 0.607 of the speed over one second,
// whether in one step or two.
ParticleEmitter::Step::Step(const ParticleLayer& L, float dt_)
    : dt(dt_),
      dragKeep(L.drag > 0 ? std::exp(-L.drag * dt_) : 1.0f),
      slideKeep(L.ground.enabled ? std::exp(-kSlideStop * L.ground.friction * dt_) : 1.0f) {}

void ParticleEmitter::Move(const ParticleLayer& L, Particle& p, const Step& step) {
  const float dt = step.dt;
  p.velocity += L.gravity * dt;
  if (L.drag > 0) p.velocity *= step.dragKeep;
  p.position += p.velocity * dt;
  p.rotation += p.spin * dt;
  if (!L.ground.enabled || p.position.y > L.ground.height) return;
  p.position.y = L.ground.height;
  // With bounce 0.2, a fall at 4 rebounds at 0.8, while a fall at 2 would rebound at 0.4, below
  // kRestSpeed, and settles.
  if (p.velocity.y < -kRestSpeed) {  // an impact
    p.velocity.y = -p.velocity.y * L.ground.bounce;
    p.velocity.x *= 1 - L.ground.friction;
    p.spin *= 1 - L.ground.friction;
    if (p.velocity.y < kRestSpeed) p.velocity.y = 0;
  } else {  // lying or sliding on the ground
    // Gravity gives a resting particle a small downward speed again in each step, which is cleared
    // here; an upward speed is kept so the particle can leave the ground.
    p.velocity.y = std::max(p.velocity.y, 0.0f);
    p.velocity.x *= step.slideKeep;
    p.spin *= step.slideKeep;
  }
}

// `age` is the time from birth to the end of the current step. A full layer returns before drawing
// random numbers; otherwise the order of the draws fixes what a given seed produces, so reordering
// them changes the effect.
void ParticleEmitter::Spawn(const ParticleLayer& L, LayerState& s, float age) {
  if (s.particles.size() >= static_cast<std::size_t>(L.maxParticles)) return;
  auto r = [this] { return std::clamp(Random(), 0.0f, 1.0f); };
  Particle p;
  p.lifetime = L.lifetime.At(r());
  const float speed = L.speed.At(r());
  const float angle = (L.direction + (r() - 0.5f) * L.spread) * kDegToRad;
  p.size = L.size.At(r());
  p.rotation = L.rotation.At(r());
  p.spin = L.spin.At(r());
  const float offsetDistance = L.radius * std::sqrt(r());  // uniform over the disc
  const float offsetAngle = 2 * kPi * r();
  const Vec2 offset = Vec2{std::cos(offsetAngle), std::sin(offsetAngle)} * offsetDistance;
  Vec2 direction{std::cos(angle), std::sin(angle)};
  if (L.space == SimulationSpace::World) {
    p.position = transform_.Apply(offset);
    // Normalising keeps the emitter's rotation and mirror but drops its scale, so speed stays in
    // world units. A transform that flattens the direction to zero leaves it unturned.
    const Vec2 turned = transform_.ApplyVector(direction).Normalized();
    if (turned != Vec2{}) direction = turned;
  } else {
    p.position = offset;
  }
  p.velocity = direction * speed;
  if (age >= p.lifetime) return;
  p.age = age;
  // Moves the newcomer by its own age, so particles born within one long step are spread along
  // their paths, not bunched at the emitter.
  if (age > 0) Move(L, p, Step(L, age));
  s.particles.push_back(p);
}

void ParticleEmitter::UpdateLayer(const ParticleLayer& L, LayerState& s, float dt) {
  // Particles alive before this step move first; those born within it move for what is left.
  if (!s.particles.empty()) {
    const Step step(L, dt);
    for (Particle& p : s.particles) {
      p.age += dt;
      if (p.age < p.lifetime) Move(L, p, step);
    }
  }
  // Expired particles go before emission, which frees their places under maxParticles for this
  // step's births.
  std::erase_if(s.particles, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!s.emitting) return;

  const double t0 = s.time, t1 = s.time + dt;
  const double end = L.looping ? t1 : std::min<double>(t1, L.duration);
  if (L.rate > 0) {
    const double interval = 1.0 / L.rate;
    for (;;) {
      // Computed from the count, not summed up, so rounding does not build up. A one-shot layer
      // with rate 10 and duration 1 spawns at 0, 0.1 and so on to 0.9: ten particles, as the one
      // due at 1.0 meets the end. Dropped spawns count too and are not made up later.
      const double due = static_cast<double>(s.rateSpawned) * interval;
      if (due >= end - kEpsilon) break;
      ++s.rateSpawned;
      Spawn(L, s, static_cast<float>(t1 - due));
    }
  }
  if (!L.bursts.empty()) {
    const double cycle = L.duration;
    // A step can cross cycles: with duration 0.5, going from 0.4 to 0.6 visits cycles 0 and 1, and
    // a burst at time 0 fires at 0.5 with age 0.1.
    const double firstCycle = L.looping ? std::floor(t0 / cycle) : 0;
    const double lastCycle = L.looping ? std::min(std::floor(t1 / cycle), firstCycle + kMaxCyclesPerUpdate) : 0;
    for (double c = firstCycle; c <= lastCycle; ++c) {
      for (const Burst& b : L.bursts) {
        const double at = c * cycle + b.time;
        if (at < t0 - kEpsilon || at >= t1 - kEpsilon || (!L.looping && at >= end)) continue;
        // A burst at exactly the start of a step belongs to it, not to the step before.
        const int count = b.minCount + static_cast<int>(std::floor(static_cast<float>(b.maxCount - b.minCount + 1) * std::min(Random(), 0.999999f)));
        // Both ends of the range can occur: for 10 to 16, the floor of 7 times a number below 1
        // adds 0 to 6.
        for (int k = 0; k < count; ++k) Spawn(L, s, static_cast<float>(t1 - at));
      }
    }
  }
  s.time = t1;
  if (!L.looping && t1 >= L.duration - kEpsilon) s.emitting = false;
}

void ParticleEmitter::Draw(VectorRenderer& renderer) const {
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    const ParticleLayer& L = effect_->layers[i];
    // Circles and streaks take one scale factor, the square root of the area factor: a scale of 4
    // by 1 gives 2, and a mirror's negative sign is dropped. Squares and sprites go through the
    // full transform.
    const bool local = L.space == SimulationSpace::Local;
    // Local particles are drawn through the emitter's transform, its scale included.
    const float scale = local ? std::sqrt(std::fabs(transform_.Determinant())) : 1.0f;
    for (const Particle& p : layers_[i].particles) {
      const float life = p.age / p.lifetime;
      const Color color = L.colorOverLife.Evaluate(life) * tint_;
      const float size = p.size * L.sizeOverLife.Evaluate(life);
      if (color.a <= 0.002f || size <= 0) continue;
      const Vec2 at = local ? transform_.Apply(p.position) : p.position;
      switch (L.shape) {
        case ParticleShape::Circle: renderer.DrawCircle(at, size * 0.5f * scale, color); break;
        case ParticleShape::Square: {
          const Affine2 m = (local ? transform_ * Affine2::Translation(p.position) : Affine2::Translation(at)) *
                            Affine2::Rotation(p.rotation) * Affine2::Scale(size * 0.5f);
          const Vec2 corners[4] = {m.Apply({-1, -1}), m.Apply({1, -1}), m.Apply({1, 1}), m.Apply({-1, 1})};
          renderer.FillConvex(corners, color);
          break;
        }
        case ParticleShape::Streak: {
          const Vec2 velocity = local ? transform_.ApplyVector(p.velocity) : p.velocity;
          const float speed = velocity.Length();
          // At least as long as it is wide, so a slow spark stays a short dash.
          const float length = std::max(speed * L.streak, size * scale);
          const Vec2 dir = speed > 1e-5f ? velocity / speed : Vec2{1, 0};
          // The streak trails behind the particle: speed 4 with streak 0.03 gives a length of
          // 0.12.
          renderer.DrawLine(at - dir * length, at, size * scale, color, LineCap::Butt);
          break;
        }
        case ParticleShape::Sprite: {
          if (!L.sprite) break;
          // The longer side is fitted to the size: a 2 by 1 sprite at size 0.5 is drawn 0.5 by
          // 0.25. The small floor avoids dividing by zero.
          const float extent = std::max({L.sprite->size.x, L.sprite->size.y, 1e-6f});
          const Affine2 place = Affine2::TRS(local ? p.position : at, p.rotation, Vec2{size / extent, size / extent});
          renderer.DrawSprite(*L.sprite, local ? transform_ * place : place, color);
          break;
        }
      }
    }
  }
}

}  // namespace ink
