#include "battle/hud/pool_object.h"

#include "battle/hud/bar_views.h"
#include "battle/hud/world_anchor.h"
#include "creatures/creature.h"
#include "engine/object/game_object.h"
#include "weapons/gun.h"

namespace inkfront {

void PoolObject::Describe(ink::TypeBuilder<PoolObject>& t) {
  t.Field("obj", &PoolObject::obj)
      .Field("transform", &PoolObject::transform)
      .Field("ammoBarView", &PoolObject::ammoBarView)
      .Field("healthBarView", &PoolObject::healthBarView)
      .Field("armorBarView", &PoolObject::armorBarView)
      .Field("_reloadingUiView", &PoolObject::_reloadingUiView);
}

void PoolObject::Take(ink::GameObject* anchor, inkfront::Creature* creature, Gun* gun, MagazinePtr magazine) {
  // Views bind when shown: a bar still showing (its last creature was destroyed) rebinds.
  Hide();
  if (ammoBarView) {
    ammoBarView->shop = std::move(magazine);
    ammoBarView->creature = creature;
    ammoBarView->gun = gun;
  }
  if (healthBarView) healthBarView->creature = creature;
  if (armorBarView) armorBarView->creature = creature;
  if (_reloadingUiView) _reloadingUiView->gun = gun;
  target = anchor;
  creature_ = creature;
  following_ = anchor != nullptr;
  Follow();
}

void PoolObject::Show() {
  if (obj) obj->SetActive(true);
}

void PoolObject::Hide() {
  if (obj) obj->SetActive(false);
}

void PoolObject::Return() {
  if (armorBarView) armorBarView->ResetView();
  if (healthBarView) healthBarView->ResetView();
  Hide();
  target.Reset();
  creature_.Reset();
  following_ = false;
  if (ammoBarView) {
    ammoBarView->shop.reset();
    ammoBarView->creature.Reset();
    ammoBarView->gun.Reset();
  }
  if (healthBarView) healthBarView->creature.Reset();
  if (armorBarView) armorBarView->creature.Reset();
  if (_reloadingUiView) _reloadingUiView->gun.Reset();
}

void PoolObject::Awake() {
  // The bar's anchor is placed by Follow, right after the bar moved; a free bar shows nothing and
  // needs no placing, and most of the pool is free.
  anchor_ = Moved().GetComponent<WorldAnchor>();
  if (anchor_) anchor_->PlaceOnlyWhenAsked();
}

void PoolObject::Follow() {
  ink::GameObject* anchor = target.Get();
  if (!anchor) return;
  Moved().GetTransform().SetPosition(anchor->GetTransform().Position());
  if (anchor_) anchor_->Place();
  if (anchor->ActiveInHierarchy()) Show();
  else Hide();
}

void PoolObject::LateUpdate() {
  if (target) {
    Follow();
  } else if (following_) {
    // The creature was destroyed without dying: the bar is free again and leaves no ghost behind.
    following_ = false;
    Hide();
  }
}

}  // namespace inkfront
