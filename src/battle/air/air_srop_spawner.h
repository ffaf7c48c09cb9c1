#pragma once
// AirSropSpawner: drops supply crates into the battle on a random timer, near the player or
// somewhere between two points, always inside the level's movement borders (before the optional
// shift ahead of the player). A sound announces each drop a second before it falls.
#include <cstdint>
#include <string>
#include <vector>

#include "core/enums.h"
#include "engine/object/registry.h"
#include "engine/routine/routine.h"

namespace ink {
class AudioSource;
}

namespace inkfront {

class AirSropSpawner : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<AirSropSpawner>& t);  // needs the full field types

  static constexpr float kLifeSeconds = 20;   // an untouched crate goes after this
  static constexpr float kAnnounceSeconds = 1;
  static AirSropSpawner* Instance;
  // A crate was dropped: its kind.
  static ink::Event<AirType> EventDropped;

  ink::TemplateRef dropPrefab;
  std::vector<std::string> sprites;  // crate picture per kind
  float randomLeftTime = 10, randomRightTime = 20;
  ink::Ref<ink::GameObject> pointLeft, pointRight;
  std::vector<std::int32_t> probabilitiesCount{50, 50, 50};
  bool forCenter = false;
  bool IsCenterOffset = false;
  float offset = 5;
  bool isStoped = false;
  ink::Ref<ink::AudioSource> audioSource;

  ~AirSropSpawner() override;

  // The kind for the draws made in turn (each in [0, 100)): the first kind whose draw falls below
  // its chance, else the last kind.
  static AirType ChooseKind(const std::vector<std::int32_t>& probabilities, const std::vector<int>& draws);
  // One unit inside the borders: right first, then left.
  static float KeepInside(float x, float leftBorder, float rightBorder);

  void Start() override;
  // Drops nothing more, not even a crate already announced (the battle is over).
  void Stop();

 private:
  ink::Routine Spawn();
  void Drop();
  bool over_ = false;
};

}  // namespace inkfront
