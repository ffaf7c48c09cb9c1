#include "weapons/weapon_droped.h"

#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace inkfront {

void WeaponDroped::Init(std::shared_ptr<WeaponSO> weapon, MagazinePtr magazine) {
  WeaponSo = std::move(weapon);
  Magazine = std::move(magazine);
  if (!WeaponSo) return;
  if (auto* sprite = Owner().GetComponentInChildren<ink::SpriteRenderer>(true)) sprite->SetSprite(WeaponSo->SpriteMain);
}

}  // namespace inkfront
