// Hits and pick-ups seen by the HUD: the red border, damage numbers, the weapon pick-up button.
#include "battle/hud/damage_text.h"
#include "battle/level.h"
#include "battle/level_creature_kind.h"
#include "battle/level_text.h"
#include "creatures/creature.h"
#include "engine/base/log.h"
#include "engine/object/game_object.h"
#include "engine/object/scene_loader.h"
#include "engine/ui/animator.h"
#include "engine/ui/text.h"
#include "localization/item_name.h"

namespace inkfront {

void Level::OnApplyDamage(const DamagerArgs& args) {
  Creature* hit = args.Owner.Get();
  if (!hit) return;
  const CreatureKind kind = KindOf(*hit);
  if (kind == CreatureKind::Player) {
    if (animBorderBloodDamage && animBorderBloodDamage->Owner().ActiveInHierarchy())
      animBorderBloodDamage->Play("Flash");
    return;
  }
  ShowHitMarker(args);
  if (kind != CreatureKind::Enemy || damageTemplate_.Empty() || !containerDamageTextNotification) return;
  ink::GameObject* number = nullptr;
  try {
    number = ink::SceneLoader::Instantiate(Owner().GetWorld(), damageTemplate_.path,
                                           containerDamageTextNotification.Get());
  } catch (const std::exception& e) {
    ink::Log::Error(e.what());  // a broken template costs the number, not the hit
    return;
  }
  if (auto* text = number->GetComponent<DamageText>()) {
    text->InitDamageText(hit->GetTransform().Position(), args.Damage);
    text->StackAboveSiblings();
  }
}

void Level::ShowHitMarker(const DamagerArgs& args) {
  Creature* shooter = args.Damager.Get();
  Creature* hit = args.Owner.Get();
  if (!shooter || !hit || KindOf(*shooter) != CreatureKind::Player) return;
  const CreatureKind kind = KindOf(*hit);
  if (kind != CreatureKind::Enemy && kind != CreatureKind::Zombie && kind != CreatureKind::Car) return;
  const bool head = args.BoneName == "head";
  const ink::TemplateRef& marker = head && !headHitMarker.Empty() ? headHitMarker : hitMarker;
  if (marker.Empty()) return;
  // Where the shot landed, near enough: the head or the chest of a figure, the body of a car.
  const ink::Vec3 at = hit->GetTransform().Position() + ink::Vec3{0, head ? 1.75f : 1.15f, 0};
  try {
    ink::GameObject* shown = ink::SceneLoader::Instantiate(Owner().GetWorld(), marker.path, nullptr);
    shown->GetTransform().SetPosition(at);
  } catch (const std::exception& e) {
    ink::Log::Error(e.what());  // a broken template costs the marker, not the hit
  }
}

void Level::WeaponCollision(Creature* creature, bool active, const std::string& id) {
  if (!creature || KindOf(*creature) != CreatureKind::Player) return;
  ink::Text* name = textIdWeaponButtonReplacment.Get();
  SetText(name, id.empty() ? std::string() : ItemName(id, {name}));
  if (buttonWeaponReplacement) buttonWeaponReplacement->SetActive(active);
}

}  // namespace inkfront
