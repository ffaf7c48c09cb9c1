/*
 * Every Time call looks up the current world's clock afresh, so the values follow a change of
 * world. While there is no world, all calls share one static Clock, and SetTimeScale writes to
 * that one.
 */
#include "engine/time/clock.h"

#include "engine/object/world.h"

namespace ink {
namespace {
Clock& Current() {
  static Clock fallback;  // before any world exists, reads are zero rather than a crash
  World* w = World::Current();
  return w ? w->GetClock() : fallback;
}
}  // namespace

float Time::DeltaTime() {
  const Clock& c = Current();
  return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}
float Time::UnscaledDeltaTime() { return Current().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return Current().fixedDeltaTime; }
float Time::TimeScale() { return Current().timeScale; }
// A negative scale becomes 0, so game time can stop but not run backwards.
void Time::SetTimeScale(float scale) { Current().timeScale = scale < 0 ? 0 : scale; }
double Time::GameTime() { return Current().time; }
double Time::RealTime() { return Current().unscaledTime; }
long long Time::FrameCount() { return Current().frameCount; }

}  // namespace ink
