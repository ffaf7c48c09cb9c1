#pragma once
// ParticleSystem: plays a particle effect (by name, under the assets) at its object, on game time.
// Visual randomness comes from its own generator, so effects never disturb the game's sequence.
#include <memory>
#include <string>

#include "engine/object/registry.h"
#include "engine/render/drawable.h"
#include "engine/render/particles.h"

namespace ink {

class ParticleSystem : public Drawable {
 public:
  static void Describe(TypeBuilder<ParticleSystem>& t) {
    t.Field("effect", &ParticleSystem::effect)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("destroyWhenDone", &ParticleSystem::destroyWhenDone)
        .Field("tint", &ParticleSystem::tint)
        .Field("sortingLayer", &ParticleSystem::sortingLayer)
        .Field("orderInLayer", &ParticleSystem::orderInLayer)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop);
  }
  std::string effect;  // "Effects/particles/smoke"
  bool playOnAwake = true;
  bool destroyWhenDone = false;  // remove the object once the effect has ended
  Color tint = Color::White();

  void Start() override;
  void Update() override;
  void Play();
  void Stop();
  bool IsAlive() const { return emitter_ && emitter_->IsAlive(); }
  std::size_t ParticleCount() const { return emitter_ ? emitter_->ParticleCount() : 0; }
  // The simulation, once the effect has loaded (null before, or when it failed to).
  const ParticleEmitter* Emitter() const { return emitter_.get(); }
  void Submit(DrawList& list, RenderSystem& system) override;

 private:
  bool Load();
  std::unique_ptr<ParticleEmitter> emitter_;
  bool failed_ = false;
};

}  // namespace ink
