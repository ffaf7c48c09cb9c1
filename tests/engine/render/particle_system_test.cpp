// ParticleSystem under a moving parent, with the shipped muzzle flash (local glow and star, world
// wisps and sparks): the emitter stands where its object stands whenever something is placed or
// drawn through it, even after it skipped frames in which nothing was.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/particle_system.h"

namespace ink {
namespace {

class FlashOnAHand : public ::testing::Test {
 protected:
  void SetUp() override {
    hand_ = world_.CreateObject("Hand");
    GameObject* flash = world_.CreateObject("Flash", hand_);
    flash->GetTransform().SetLocalPosition({0.5f, 0.25f, 0});
    system_ = flash->AddComponent<ParticleSystem>();
    system_->effect = "Effects/particles/muzzle_flash";
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world_.Tick(1.0f / 60.0f);
  }
  void MoveHand(Vec2 to) { hand_->GetTransform().SetPosition({to, 0}); }
  const Affine2& ObjectMatrix() const { return system_->GetTransform().WorldMatrix(); }
  // The largest x of the world-space particles born so far (the wisps and sparks).
  float RightmostWorldParticle() const {
    float x = -1e9f;
    const ParticleEmitter& e = *system_->Emitter();
    for (std::size_t i = 0; i < e.LayerCount(); ++i)
      if (e.Effect().layers[i].space == SimulationSpace::World)
        for (const Particle& p : e.Particles(i)) x = std::max(x, p.position.x);
    return x;
  }

  World world_;
  GameObject* hand_ = nullptr;
  ParticleSystem* system_ = nullptr;
};

TEST_F(FlashOnAHand, WhileItEmitsOrHasLocalParticlesTheEmitterIsAtTheObjectEveryFrame) {
  Frames(1);
  ASSERT_TRUE(system_->Emitter());
  for (int i = 1; i <= 4; ++i) {  // the glow and star live 0.05-0.06 s, emission 0.1 s
    MoveHand({0.5f * static_cast<float>(i), 0.1f * static_cast<float>(i)});
    Frames(1);
    ASSERT_TRUE(system_->Emitter()->UsesTransform()) << "frame " << i;
    EXPECT_EQ(system_->Emitter()->EmitterTransform(), ObjectMatrix()) << "frame " << i;
  }
}

TEST_F(FlashOnAHand, AfterFramesThatDidNotNeedItsTransformBornParticlesStayAndPlayingAgainEmitsFromTheNewPlaceAliveOrDead) {
  Frames(12);  // emission over, the local particles gone; only world-space wisps left
  ASSERT_TRUE(system_->IsAlive());
  ASSERT_FALSE(system_->Emitter()->UsesTransform());
  MoveHand({20, 5});
  Frames(1);
  EXPECT_LT(RightmostWorldParticle(), 5.0f) << "born particles keep where they were born";
  system_->Play();
  EXPECT_EQ(system_->Emitter()->EmitterTransform(), ObjectMatrix());
  Frames(3);  // the wisps burst at 0.02 s
  EXPECT_GT(RightmostWorldParticle(), 19.0f);

  Frames(120);  // everything has died
  ASSERT_FALSE(system_->IsAlive());
  EXPECT_EQ(system_->ParticleCount(), 0u);
  MoveHand({-30, 0});
  Frames(2);
  system_->Play();
  Frames(1);
  EXPECT_TRUE(system_->IsAlive());
  EXPECT_EQ(system_->Emitter()->EmitterTransform(), ObjectMatrix()) << "a dead emitter played again";
}

}  // namespace
}  // namespace ink
