/*
 * Decides whether a hit bleeds and spawns blood or spark templates, an empty template making
 * nothing. MakeBloodSplash does not consult Bleeds, so callers must ask first.
 */
#include "weapons/splash.h"

#include "engine/object/game_object.h"
#include "engine/object/scene_loader.h"
#include "meta/settings.h"

namespace inkfront {

bool Bleeds(const std::string& tagOwner, bool bossCarBleeds) {
  if (!Settings::Blood) return false;
  if (tagOwner == "box" || tagOwner == "bomb") return false;
  // For the boss car the flag decides; any other tag that gets this far bleeds.
  return bossCarBleeds || tagOwner != "bossCar";
}

void MakeBloodSplash(const ink::TemplateRef& splash, ink::Vec3 position, std::int32_t direction) {
  if (splash.Empty()) return;
  ink::GameObject* made = ink::Instantiate(splash.path, position);
  if (!made) return;
  // Direction 1 gives -90 degrees about y, -1 gives 90.
  if (ink::GameObject* first = made->GetChild(0))
    first->GetTransform().SetLocalEulerAngles({0, static_cast<float>(direction) * -90.0f, 0});
}

void MakeSparks(const ink::TemplateRef& sparks, const std::string& tagOwner, ink::Vec3 position) {
  if (sparks.Empty() || tagOwner != "bossCar") return;
  ink::Instantiate(sparks.path, position);
}

}  // namespace inkfront
