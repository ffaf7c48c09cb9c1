/*
 * Start places copies of one template in a row along x from the owner's position and gives those
 * with a gun a weapon from the catalogue. It keeps the last creature made and ends by setting a
 * timer, which kills that one through ShootLast.
 */
#include "app/sandbox/soldier_parade.h"

#include "core/item_repository.h"
#include "creatures/player.h"
#include "engine/object/scene_loader.h"
#include "meta/game_data.h"
#include "meta/gameplay_manager.h"
#include "weapons/gun.h"

namespace inkfront {

void SoldierParade::Start() {
  ItemRepository* catalogue = GameCatalogue();
  const ink::Vec3 origin = GetTransform().Position();
  for (int i = 0; i < count; ++i) {
    ink::GameObject* o = ink::Instantiate(soldier.path, origin + ink::Vec3{spacing * static_cast<float>(i), 0, 0});
    if (!o) return;
    auto* creature = o->GetComponent<Creature>();
    if (!creature) continue;
    creature->Init();
    // Each soldier shows another family of the catalogue.
    if (catalogue && creature->Gun && !catalogue->weaponsSo.empty()) {
      // The step of 7 spreads the picks: with 20 weapons, soldiers 0 to 3 get entries 0, 7, 14 and
      // 1.
      const std::size_t pick = (static_cast<std::size_t>(i) * 7) % catalogue->weaponsSo.size();
      creature->Gun->ChangeGun(catalogue->weaponsSo[pick]);
    }
    last_ = o;
  }
  if (killAfter >= 0) Invoke("ShootLast", killAfter);
}

void SoldierParade::ShootLast() {
  if (!last_) return;
  if (auto* creature = last_->GetComponent<Creature>()) {
    DamagerArgs hit;
    hit.Damage = 60;
    hit.Direction = -1;  // shot from the right: it falls back towards the line
    hit.BoneName = "body";
    creature->Die(hit);
  }
}

}  // namespace inkfront
