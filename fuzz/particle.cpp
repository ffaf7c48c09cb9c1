// Particle effect files, read and played for a second of emitter steps.
#include "engine/base/log.h"
#include "engine/object/assets.h"
#include "engine/render/particle_effect.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_library.h"
#include "fuzz/fuzz_target.h"

INK_FUZZ_TARGET(particle) {
  ink::Log::MuteEcho();
  // Sprite layers name the game's own sprites.
  static ink::SpriteLibrary sprites(ink::Assets::SourceTree());
  std::string error;
  if (auto effect = ink::ParseParticleEffect(data, "fuzz.json", &sprites, &error)) {
    ink::ParticleEmitter emitter(std::make_shared<const ink::ParticleEffect>(std::move(*effect)));
    emitter.Play();
    for (int step = 0; step < 30; ++step) emitter.Update(1.0f / 30);
  }
  ink::Log::Clear();
}
