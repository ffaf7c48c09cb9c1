#include "battle/boosters/helicoper_booster.h"

#include "battle/boosters/buster_game_controller.h"
#include "engine/base/log.h"
#include "engine/object/assets.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"

namespace inkfront {

HelicoperBooster* HelicoperBooster::Instance = nullptr;

HelicoperBooster::~HelicoperBooster() {
  if (Instance == this) Instance = nullptr;
}

void HelicoperBooster::Awake() { Instance = this; }

ink::GameObject* HelicoperBooster::Spawn() {
  if (helicopter.Empty()) return nullptr;
  const ink::Vec3 at = GetTransform().Position();
  ink::GameObject* made = nullptr;
  try {
    made = ink::SceneLoader::Instantiate(Owner().GetWorld(), helicopter.path, nullptr, at);
  } catch (const ink::LoadError& e) {
    ink::Log::Error(e.what());
    return nullptr;
  }
  // The fighting helicopter flies along its negative x: the reverse fly-in comes from the right
  // and goes on leftwards; the other one comes from the left and goes on to the right.
  if (!BusterGameController::IsReverse) {
    ink::Vec3 scale = made->GetTransform().LocalScale();
    scale.x = -scale.x;
    made->GetTransform().SetLocalScale(scale);
  }
  ink::Destroy(made, kLifeSeconds);
  return made;
}

}  // namespace inkfront
