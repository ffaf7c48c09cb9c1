/*
 * Loops through a pause, a warning and a raid until Stop. A raid creates the helicopter at the
 * spawner's position, sets its lifetime at once and raises EventRaid, so cancelling the loop later
 * does not affect a helicopter already made.
 */
#include "battle/air/helicopter_spawner.h"

#include "battle/air/air_warning.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/object/assets.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"

namespace inkfront {

ink::Event<> HelicopterSpawner::EventRaid;

void HelicopterSpawner::Describe(ink::TypeBuilder<HelicopterSpawner>& t) {
  t.Field("helicopter", &HelicopterSpawner::helicopter)
      .Field("randomLeftTime", &HelicopterSpawner::randomLeftTime)
      .Field("randomRightTime", &HelicopterSpawner::randomRightTime)
      .Field("Text", &HelicopterSpawner::Text)
      .Field("warningKey", &HelicopterSpawner::warningKey);
}

void HelicopterSpawner::Start() {
  if (!over_) StartRoutine(Spawn());
}

void HelicopterSpawner::Stop() {
  over_ = true;
  StopAllRoutines();
  HideAirWarning(Text.Get());
}

ink::Routine HelicopterSpawner::Spawn() {
  while (true) {
    // A draw of 25 waits 24 seconds and warns for 1.
    co_await ink::WaitForSeconds(ink::Random::Range(randomLeftTime, randomRightTime) - kWarningSeconds);
    ShowAirWarning(Text.Get(), warningKey);
    co_await ink::WaitForSeconds(kWarningSeconds);
    HideAirWarning(Text.Get());
    // Tested after the warning, so a spawner with no template still warns, then returns to the
    // pause without raising EventRaid.
    if (helicopter.Empty()) continue;
    try {
      ink::GameObject* made = ink::SceneLoader::Instantiate(Owner().GetWorld(), helicopter.path, nullptr, GetTransform().Position());
      ink::Destroy(made, kLifeSeconds);
      EventRaid();
    } catch (const ink::LoadError& e) {
      ink::Log::Error(e.what());
    }
  }
}

}  // namespace inkfront
