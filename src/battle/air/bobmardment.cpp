/*
 * Loops through a pause, a warning and a salvo whose explosives appear one by one at the owner's
 * height, at random x between the borders. Stop cancels the loop wherever it waits, even in the
 * middle of a salvo, and hides the warning itself because the loop's own hiding step may no longer
 * run.
 */
#include "battle/air/bobmardment.h"

#include "battle/air/air_warning.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/object/assets.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"

namespace inkfront {

ink::Event<std::int32_t> Bobmardment::EventSalvo;

void Bobmardment::Describe(ink::TypeBuilder<Bobmardment>& t) {
  t.Field("_explosivePrefab", &Bobmardment::_explosivePrefab)
      .Field("randomLeftTime", &Bobmardment::randomLeftTime)
      .Field("randomRightTime", &Bobmardment::randomRightTime)
      .Field("LeftBorder", &Bobmardment::LeftBorder)
      .Field("RightBorder", &Bobmardment::RightBorder)
      .Field("countDrop", &Bobmardment::countDrop)
      .Field("notif", &Bobmardment::notif)
      .Field("warningKey", &Bobmardment::warningKey);
}

void Bobmardment::Start() {
  if (!over_) StartRoutine(Spawn());
}

void Bobmardment::Stop() {
  over_ = true;
  StopAllRoutines();
  HideAirWarning(notif.Get());
}

ink::Routine Bobmardment::Spawn() {
  // The warning is part of the drawn time: a draw of 20 waits 18 seconds, then warns for 2.
  while (true) {
    // A pause shorter than the warning waits nothing (the next frame): the warning keeps its length.
    co_await ink::WaitForSeconds(ink::Random::Range(randomLeftTime, randomRightTime) - kWarningSeconds);
    ShowAirWarning(notif.Get(), warningKey);
    co_await ink::WaitForSeconds(kWarningSeconds);
    HideAirWarning(notif.Get());
    // Raised before the first explosive, with the planned count, whatever fails to load later.
    EventSalvo(countDrop);
    for (std::int32_t i = 0; i < countDrop; ++i) {
      const ink::Vec3 at{ink::Random::Range(LeftBorder, RightBorder), GetTransform().Position().y, 0};
      try {
        if (!_explosivePrefab.Empty()) ink::SceneLoader::Instantiate(Owner().GetWorld(), _explosivePrefab.path, nullptr, at);
      } catch (const ink::LoadError& e) {
        // A failed load costs one explosive; the salvo goes on.
        ink::Log::Error(e.what());
      }
      co_await ink::WaitForSeconds(kDropInterval);
    }
  }
}

}  // namespace inkfront
