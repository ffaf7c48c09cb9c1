#include "engine/render/particle_system.h"

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_system.h"
#include "engine/time/clock.h"

namespace ink {
namespace {
std::uint64_t NextSeed() {
  static std::uint64_t seed = 0x5eed;
  return ++seed;
}
}  // namespace

bool ParticleSystem::Load() {
  if (emitter_) return true;
  if (failed_) return false;
  auto fx = RenderSystem::Of(Owner().GetWorld()).Effect(effect, "ParticleSystem on '" + Owner().Name() + "'");
  if (!fx) {
    failed_ = true;
    return false;
  }
  emitter_ = std::make_unique<ParticleEmitter>(fx, SeededRandom01(NextSeed()));
  return true;
}

void ParticleSystem::Start() {
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  if (!Load()) return;
  emitter_->SetTransform(WorldTransform());
  emitter_->Play();
}

void ParticleSystem::Stop() {
  if (emitter_) emitter_->Stop();
}

void ParticleSystem::Update() {
  if (!emitter_) {
    if (failed_ && destroyWhenDone) Destroy(&Owner());
    return;
  }
  emitter_->SetTint(tint);
  if (!emitter_->IsAlive()) {
    // Nothing left to move or make: a step would change nothing.
    if (destroyWhenDone) Destroy(&Owner());
    return;
  }
  // Composing the parent chain (a muzzle on a moving hand) only when something is placed or
  // drawn through it; the transform is set again whenever it is.
  if (emitter_->UsesTransform()) emitter_->SetTransform(WorldTransform());
  emitter_->Update(Time::DeltaTime());
  if (destroyWhenDone && !emitter_->IsAlive()) Destroy(&Owner());
}

void ParticleSystem::Submit(DrawList& list, RenderSystem&) {
  if (!emitter_ || emitter_->ParticleCount() == 0) return;
  ParticleEmitter* e = emitter_.get();
  list.AddCustom(sortingLayer, orderInLayer, [e](VectorRenderer& r) { e->Draw(r); });
}

}  // namespace ink
