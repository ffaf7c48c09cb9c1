/*
 * Turns a rocket's body to its flight direction and, on a hit, spawns the explosion template and
 * hands the bullet's damage to its Explosive.
 */
#include "weapons/rocket.h"

#include "engine/base/log.h"
#include "engine/object/game_object.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "weapons/explosive.h"

namespace inkfront {

void Rocket::Show(float direction) {
  Owner().SetActive(true);
  // A half turn about y mirrors x; a direction of 0 counts as towards +x.
  GetTransform().SetLocalEulerAngles({0, direction < 0 ? 180.0f : 0.0f, 0});
}

void Rocket::InitBoom(ink::Vec3 position, std::int32_t damage) {
  if (boom.Empty()) return;
  ink::GameObject* made = ink::Instantiate(boom.path, position);
  if (!made) return;
  auto* explosive = made->GetComponent<Explosive>();
  if (!explosive) {
    ink::Log::Error("rocket explosion '" + boom.path + "' has no Explosive");
    // Without an Explosive nothing here could carry the damage, so the object is not left in the
    // scene.
    ink::Destroy(made);
    return;
  }
  explosive->isOvverideDamage = true;
  explosive->isOvverideRadius = false;
  explosive->damage = damage;
  explosive->radius.value = kBoomRadius;
}

}  // namespace inkfront
