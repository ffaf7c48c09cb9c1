// ParticleEmitter: emission counts, lifetimes, limits, colour over life, motion and determinism.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/particles.h"
#include "render_test_support.h"

namespace ink {
namespace {

// Drives ParticleEmitter by hand and checks particle counts, motion and drawn pixels. The emitter
// tests wrap a JSON layer into a one-layer effect, call Play, move time on with Update and then
// read the result. Emission and particle life are separate: an emitter stays alive after emission
// ends for as long as it holds particles. JSON that fails to parse fails the test with the
// parser's message and falls back to an empty effect, so the emitter never gets a null one. The
// last test checks the Gradient and Curve lookups on their own.
std::shared_ptr<const ParticleEffect> Effect(const std::string& layers) {
  std::string error;
  auto effect = ParseParticleEffect(R"({"version": 1, "layers": [)" + layers + "]}", "test.json", nullptr, &error);
  EXPECT_TRUE(effect) << error;
  return std::make_shared<const ParticleEffect>(effect ? *effect : ParticleEffect{});
}

// The last step is cut short so the steps add up to the requested time: 0.475 s in steps of 0.5 is
// a single Update(0.475). The 1e-6 margin keeps float rounding in t from adding one more tiny step
// at the end.
void Advance(ParticleEmitter& e, float seconds, float step = 1.0f / 60) {
  for (float t = 0; t < seconds - 1e-6f; t += step) e.Update(std::min(step, seconds - t));
}

TEST(ParticleEmitter, BurstLivesForItsLifetimeThenTheEmitterDies) {
  ParticleEmitter e(Effect(R"({"duration": 0.5, "bursts": [{"time": 0, "count": 12}], "lifetime": 1})"));
  EXPECT_FALSE(e.IsAlive());
  e.Play();
  EXPECT_TRUE(e.IsAlive());
  Advance(e, 0.1f);
  EXPECT_EQ(e.ParticleCount(), 12u);
  // At 0.9 s the 0.5 s duration is over but the 1 s lifetime is not, so emission has ended while
  // the emitter is still alive. At 1.1 s the particles are gone too.
  Advance(e, 0.8f);
  EXPECT_EQ(e.ParticleCount(), 12u);
  EXPECT_FALSE(e.IsEmitting());
  EXPECT_TRUE(e.IsAlive());
  Advance(e, 0.2f);
  EXPECT_EQ(e.ParticleCount(), 0u);
  EXPECT_FALSE(e.IsAlive());
}

// Emission is timed to the sub-step: the same rate gives the same count at any frame rate.
TEST(ParticleEmitter, RateEmitsTheSameCountWhateverTheStep) {
  for (float step : {1.0f / 240, 1.0f / 60, 1.0f / 7, 0.5f}) {
    ParticleEmitter e(Effect(R"({"duration": 1, "rate": 20, "lifetime": 5})"));
    e.Play();
    // 0.475 lies midway between the due times 0.45 and 0.5, so rounding in the summed steps cannot
    // gain or lose a particle.
    Advance(e, 0.475f, step);  // due at 0, 0.05, ... 0.45
    EXPECT_EQ(e.ParticleCount(), 10u) << "step " << step;
    // At 1.475 s the layer, which does not loop, has stopped after 1 s at 20 per second. With a 5
    // s lifetime none has died, so the live count is the number emitted.
    Advance(e, 1.0f, step);
    EXPECT_EQ(e.ParticleCount(), 20u) << "step " << step;
  }
}

TEST(ParticleEmitter, MaxParticlesCapsBurstsAndRates) {
  ParticleEmitter e(Effect(R"({"duration": 1, "looping": true, "rate": 100, "bursts": [{"time": 0, "count": 50}],
                               "maxParticles": 30, "lifetime": 0.5})"));
  e.Play();
  e.Update(0.01f);
  // The burst asks for 50 at once and is cut to the 30 places there are.
  EXPECT_EQ(e.ParticleCount(), 30u);
  // Dead particles free their places for new ones; the cap still holds.
  std::size_t most = 0;
  for (int i = 0; i < 300; ++i) {
    e.Update(1.0f / 60);
    ASSERT_LE(e.ParticleCount(), 30u);
    // The first second is left out, twice the 0.5 s lifetime. By then the opening burst is dead,
    // so a peak of 30 can only come from refilled places.
    if (i > 60) most = std::max(most, e.ParticleCount());
  }
  EXPECT_EQ(most, 30u);
}

TEST(ParticleEmitter, LoopingRepeatsBurstsUntilStopped) {
  ParticleEmitter e(Effect(R"({"duration": 0.25, "looping": true, "bursts": [{"time": 0.1, "count": [2, 2]}], "lifetime": 10})"));
  e.Play();
  Advance(e, 1.0f);  // bursts at 0.1, 0.35, 0.6, 0.85
  EXPECT_EQ(e.ParticleCount(), 8u);
  e.Stop();
  // Stop ends the bursts but leaves the 8 particles, which live 10 s, so the count must hold.
  Advance(e, 1.0f);
  EXPECT_EQ(e.ParticleCount(), 8u);
  EXPECT_TRUE(e.IsAlive());
  e.Play();
  // 0.2 s after Play the burst at 0.1 has fired once more: 8 + 2 = 10.
  Advance(e, 0.2f);
  EXPECT_EQ(e.ParticleCount(), 10u);
  // IsAlive turns false only when both are gone, the particles through Clear and the emission
  // through Stop.
  e.Clear();
  e.Stop();
  EXPECT_FALSE(e.IsAlive());
}

TEST(ParticleEmitter, BurstCountsStayInTheirRange) {
  // Binary fractions keep the cycle arithmetic exact: one burst per 0.125 s cycle.
  ParticleEmitter e(Effect(R"({"duration": 0.125, "looping": true, "bursts": [{"count": [3, 5]}], "lifetime": 0.05})"));
  e.Play();
  bool seen[6] = {};
  for (int i = 0; i < 200; ++i) {
    // Each pass covers one whole cycle, 1/64 + 7/64 = 0.125 s. The short first step reads the
    // burst before its 0.05 s lifetime ends, and the second stops on the cycle's end, where the
    // next burst must not have fired yet.
    e.Update(1.0f / 64);
    const std::size_t n = e.ParticleCount();
    // The assertion also guards the array: it leaves the test before n could index past seen[5].
    ASSERT_TRUE(n >= 3 && n <= 5) << n;
    seen[n] = true;
    e.Clear();
    e.Update(7.0f / 64);
    ASSERT_EQ(e.ParticleCount(), 0u);
  }
  EXPECT_TRUE(seen[3] && seen[4] && seen[5]);
}

TEST(ParticleEmitter, SameSeedSameParticlesOtherSeedOthers) {
  const auto effect = Effect(R"({"duration": 1, "rate": 30, "lifetime": [1, 2], "speed": [1, 3], "spread": 120,
                                 "gravity": [0, -5], "size": [0.1, 0.3]})");
  ParticleEmitter a(effect, SeededRandom01(7)), b(effect, SeededRandom01(7)), c(effect, SeededRandom01(8));
  for (ParticleEmitter* e : {&a, &b, &c}) {
    e->Play();
    Advance(*e, 0.7f);
  }
  ASSERT_EQ(a.ParticleCount(), b.ParticleCount());
  bool differs = false;
  // One index serves all three emitters: the rate and the time are equal and no lifetime is below
  // 1 s, so after 0.7 s none has lost a particle.
  for (std::size_t i = 0; i < a.Particles(0).size(); ++i) {
    EXPECT_EQ(a.Particles(0)[i].position, b.Particles(0)[i].position);
    EXPECT_EQ(a.Particles(0)[i].size, b.Particles(0)[i].size);
    differs |= a.Particles(0)[i].position != c.Particles(0)[i].position;
  }
  EXPECT_TRUE(differs);
}

TEST(ParticleEmitter, DirectionFollowsTheEmitterIncludingMirroring) {
  const auto effect = Effect(R"({"duration": 0.5, "bursts": [{"count": 20}], "speed": 2, "direction": 0, "spread": 20})");
  ParticleEmitter facingRight(effect), facingLeft(effect);
  facingRight.SetTransform(Affine2::Translation({5, 1}));
  facingLeft.SetTransform(Affine2::TRS({5, 1}, 0, {-1, 1}));
  for (ParticleEmitter* e : {&facingRight, &facingLeft}) {
    e->Play();
    e->Update(0.1f);
  }
  for (const Particle& p : facingRight.Particles(0)) {
    // In 0.1 s at speed 2 a particle covers 0.2; even 20 degrees off the axis that is 0.188 along
    // x, well past 5.1.
    EXPECT_GT(p.position.x, 5.1f);
    EXPECT_NEAR(p.velocity.Length(), 2, 1e-4);
  }
  for (const Particle& p : facingLeft.Particles(0)) EXPECT_LT(p.position.x, 4.9f);
}

TEST(ParticleEmitter, LocalParticlesFollowTheEmitterWorldOnesStayBehind) {
  // The text stops inside the "space" value; each emitter below adds its own word and the closing
  // brackets.
  const std::string layer = R"({"duration": 0.5, "bursts": [{"count": 1}], "lifetime": 5, "shape": "square", "size": 4, "space": ")";
  ParticleEmitter world(Effect(layer + R"(world"})")), local(Effect(layer + R"(local"})"));
  test::Canvas canvas(60, 20);
  ASSERT_TRUE(canvas);
  for (ParticleEmitter* e : {&world, &local}) {
    e->SetTransform(Affine2::Translation({10, 10}));
    e->Play();
    e->Update(0.1f);
    e->SetTransform(Affine2::Translation({45, 10}));
    e->Update(0.1f);
  }
  world.Draw(*canvas.renderer);
  EXPECT_EQ(canvas.At(10, 10), test::kWhite);
  EXPECT_EQ(canvas.At(45, 10), test::kBlack);
  // Both emitters draw on the same canvas, so x = 45 has to be seen black before the local one
  // paints it white.
  local.Draw(*canvas.renderer);
  EXPECT_EQ(canvas.At(45, 10), test::kWhite);
}

// A muzzle flash on a soldier facing left: local particles go through the mirrored transform.
TEST(ParticleEmitter, LocalParticlesMirrorWithTheEmitter) {
  ParticleEmitter e(Effect(R"({"duration": 0.5, "bursts": [{"count": 1}], "lifetime": 5, "speed": 100, "direction": 0,
                               "shape": "square", "size": 6, "space": "local"})"));
  e.SetTransform(Affine2::TRS({30, 10}, 0, {-1, 1}));
  e.Play();
  e.Update(0.1f);  // 10 units along the emitter's +x
  test::Canvas canvas(60, 20);
  ASSERT_TRUE(canvas);
  e.Draw(*canvas.renderer);
  // The mirrored x axis turns 10 units forward into 30 - 10 = 20; without mirroring the square
  // would be at 40.
  EXPECT_EQ(canvas.At(20, 10), test::kWhite);
  EXPECT_EQ(canvas.At(40, 10), test::kBlack);
}

TEST(ParticleEmitter, ColourAndSizeFollowTheirCurvesOverLife) {
  ParticleEmitter e(Effect(R"({"duration": 1, "bursts": [{"count": 1}], "lifetime": 2, "shape": "square", "size": 20,
      "sizeOverLife": [[0, 1], [0.5, 1], [1, 0.5]],
      "colorOverLife": [{"time": 0, "color": "#ff0000"}, {"time": 0.5, "color": "#0000ff"}, {"time": 1, "color": "#0000ff00"}]})"));
  e.SetTransform(Affine2::Translation({30, 30}));
  e.Play();
  // Life is 2 s, so 0.5 s is a quarter through, halfway from red to blue. At 1.5 s blue has half
  // its alpha over black, giving 128, and the size factor is 0.75: the square is 15 wide and
  // reaches 7.5 from its centre, short of 9.
  const struct {
    float at;  // seconds of life
    Pixel centre;
    bool reachesEdge;  // x = 30 + 9: inside while the square is 20 wide
  } moments[] = {{0.5f, {128, 0, 128}, true}, {1.0f, {0, 0, 255}, true}, {1.5f, {0, 0, 128}, false}};
  float done = 0;
  for (const auto& m : moments) {
    e.Update(m.at - done);
    done = m.at;
    test::Canvas canvas(60, 60);
    ASSERT_TRUE(canvas);
    e.Draw(*canvas.renderer);
    EXPECT_TRUE(test::Near(canvas.At(30, 30), m.centre, 2)) << "at " << m.at << " s";
    EXPECT_EQ(canvas.At(39, 30) != test::kBlack, m.reachesEdge) << "at " << m.at << " s";
  }
}

TEST(ParticleEmitter, GroundStopsFallingParticles) {
  ParticleEmitter e(Effect(R"({"duration": 0.5, "bursts": [{"count": 20}], "lifetime": 10, "speed": [2, 5], "direction": 60,
      "spread": 60, "gravity": [0, -9.8], "ground": {"height": 0, "bounce": 0.4, "friction": 0.6}})"));
  e.SetTransform(Affine2::Translation({0, 1}));
  e.Play();
  // 300 steps are 5 s, half the lifetime, so the particles are still there for the checks at rest.
  // The height is tested after each step, so none may dip below the ground even for one frame.
  for (int i = 0; i < 300; ++i) {
    e.Update(1.0f / 60);
    for (const Particle& p : e.Particles(0)) ASSERT_GE(p.position.y, 0.0f);
  }
  for (const Particle& p : e.Particles(0)) {
    EXPECT_EQ(p.position.y, 0.0f);
    EXPECT_LT(p.velocity.Length(), 0.05f);
  }
}

TEST(Gradient, EvaluatesBetweenAndBeyondItsKeys) {
  // Two keys share 0.6 to make a hard change, and the later one wins at exactly that time. At 0.4,
  // halfway from 0.2 to 0.6, channels and alpha are averaged; times before the first key or after
  // the last take that key's colour.
  Gradient g{{{0.2f, {1, 0, 0, 1}}, {0.6f, {0, 0, 1, 0}}, {0.6f, {0, 1, 0, 1}}, {1, {0, 1, 0, 0.5f}}}};
  const struct {
    float t;
    Color expected;
  } cases[] = {{0, {1, 0, 0, 1}}, {0.2f, {1, 0, 0, 1}}, {0.4f, {0.5f, 0, 0.5f, 0.5f}}, {0.6f, {0, 1, 0, 1}},
               {0.8f, {0, 1, 0, 0.75f}}, {2, {0, 1, 0, 0.5f}}};
  for (const auto& c : cases) {
    const Color v = g.Evaluate(c.t);
    EXPECT_NEAR(v.r, c.expected.r, 1e-5) << c.t;
    EXPECT_NEAR(v.g, c.expected.g, 1e-5) << c.t;
    EXPECT_NEAR(v.b, c.expected.b, 1e-5) << c.t;
    EXPECT_NEAR(v.a, c.expected.a, 1e-5) << c.t;
  }
  // Without keys the results are white and 1, which change nothing when multiplied in.
  EXPECT_EQ(Gradient{}.Evaluate(0.5f), Color::White());
  EXPECT_FLOAT_EQ((Curve{{{0, 2}, {1, 0}}}).Evaluate(0.25f), 1.5f);
  EXPECT_FLOAT_EQ(Curve{}.Evaluate(0.25f), 1.0f);
}

}  // namespace
}  // namespace ink
