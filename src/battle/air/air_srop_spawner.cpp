/*
 * Runs a timed loop that plays a sound, waits a moment and drops one crate, until Stop ends it. A
 * drop chooses a kind, then an x, creates the crate there, gives it its kind and picture, limits
 * its life and raises EventDropped. Start publishes the component as Instance and the destructor
 * withdraws it.
 */
#include "battle/air/air_srop_spawner.h"

#include "battle/air/air_drop.h"
#include "battle/gameplay_movement.h"
#include "creatures/player.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/object/assets.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"

namespace inkfront {

AirSropSpawner* AirSropSpawner::Instance = nullptr;
ink::Event<AirType> AirSropSpawner::EventDropped;

void AirSropSpawner::Describe(ink::TypeBuilder<AirSropSpawner>& t) {
  t.Field("dropPrefab", &AirSropSpawner::dropPrefab)
      .Field("sprites", &AirSropSpawner::sprites)
      .Field("randomLeftTime", &AirSropSpawner::randomLeftTime)
      .Field("randomRightTime", &AirSropSpawner::randomRightTime)
      .Field("pointLeft", &AirSropSpawner::pointLeft)
      .Field("pointRight", &AirSropSpawner::pointRight)
      .Field("probabilitiesCount", &AirSropSpawner::probabilitiesCount)
      .Field("forCenter", &AirSropSpawner::forCenter)
      .Field("IsCenterOffset", &AirSropSpawner::IsCenterOffset)
      .Field("offset", &AirSropSpawner::offset)
      .Field("isStoped", &AirSropSpawner::isStoped)
      .Field("audioSource", &AirSropSpawner::audioSource);
}

AirSropSpawner::~AirSropSpawner() {
  // Another spawner may have taken Instance since, and its pointer must survive this one's end.
  if (Instance == this) Instance = nullptr;
}

void AirSropSpawner::Start() {
  Instance = this;
  // Stop may come before Start; over_ then keeps the loop from starting at all.
  if (!over_) StartRoutine(Spawn());
}

void AirSropSpawner::Stop() {
  over_ = true;
  isStoped = true;
  // The loop tests isStoped only between drops, so cancelling the routine is what holds back a
  // crate already announced.
  StopAllRoutines();
}

AirType AirSropSpawner::ChooseKind(const std::vector<std::int32_t>& probabilities, const std::vector<int>& draws) {
  constexpr int kKinds = 3;
  for (int i = 0; i < kKinds && static_cast<std::size_t>(i) < draws.size(); ++i) {
    const std::int32_t chance = static_cast<std::size_t>(i) < probabilities.size() ? probabilities[static_cast<std::size_t>(i)] : 0;
    // With chances 50, 50, 50 and draws 70, 20 the first kind fails and the second is taken. A
    // kind without an entry has chance 0, which no draw from 0 up can fall below.
    if (draws[static_cast<std::size_t>(i)] < chance) return static_cast<AirType>(i);
  }
  return AirType::Armor;
}

float AirSropSpawner::KeepInside(float x, float leftBorder, float rightBorder) {
  // With borders 0 and 10, an x of 12 becomes 9 and an x of 0 becomes 1, while 9.5 stays. The left
  // test sees the result of the right one, so it has the last word when the borders are very
  // close.
  if (x >= rightBorder) x = rightBorder - 1;
  if (x <= leftBorder) x = leftBorder + 1;
  return x;
}

ink::Routine AirSropSpawner::Spawn() {
  while (!isStoped) {
    co_await ink::WaitForSeconds(ink::Random::Range(randomLeftTime, randomRightTime));
    if (audioSource) audioSource->Play();
    co_await ink::WaitForSeconds(kAnnounceSeconds);
    Drop();
  }
}

void AirSropSpawner::Drop() {
  // The draws stop at the first success, as each kind is tried in turn.
  std::vector<int> draws;
  for (int i = 0; i < 3; ++i) {
    draws.push_back(ink::Random::Range(0, 100));
    const std::int32_t chance = static_cast<std::size_t>(i) < probabilitiesCount.size() ? probabilitiesCount[static_cast<std::size_t>(i)] : 0;
    if (draws.back() < chance) break;
  }
  const AirType kind = ChooseKind(probabilitiesCount, draws);

  const Player* player = Owner().GetWorld().FindObjectOfType<Player>();
  float x;
  // Without a player, forCenter falls back to the two points, and a missing point is replaced by
  // the spawner's own x.
  if (forCenter && player) {
    x = player->GetTransform().Position().x;
  } else {
    const float left = pointLeft ? pointLeft->GetTransform().Position().x : GetTransform().Position().x;
    const float right = pointRight ? pointRight->GetTransform().Position().x : GetTransform().Position().x;
    x = ink::Random::Range(left, right);
  }
  if (const GameplayMovement* borders = GameplayMovement::Instance) x = KeepInside(x, borders->leftBorder, borders->rightBorder);
  // Added after the borders are applied, so the crate may end up past them: x 9 with offset 5 and
  // Direction 1 gives 14.
  if (IsCenterOffset && player) x += offset * static_cast<float>(player->Configuration.Direction);

  if (dropPrefab.Empty()) return;
  ink::GameObject* crate = nullptr;
  try {
    crate = ink::SceneLoader::Instantiate(Owner().GetWorld(), dropPrefab.path, nullptr, ink::Vec3{x, GetTransform().Position().y, 0});
  } catch (const ink::LoadError& e) {
    ink::Log::Error(e.what());
    return;
  }
  const auto k = static_cast<std::size_t>(ToInt(kind));
  // A kind without a picture in the list gets an empty sprite name.
  if (auto* drop = crate->GetComponent<AirDrop>()) drop->Init(kind, k < sprites.size() ? sprites[k] : std::string());
  ink::Destroy(crate, kLifeSeconds);
  EventDropped(kind);
}

}  // namespace inkfront
