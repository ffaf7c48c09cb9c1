#pragma once
// PoolObject: one bar of the bar pool. `obj` is the visible part, shown and hidden as a whole;
// the bar's own object (`transform`) is moved to follow the creature's bar anchor. A bar is busy
// while it has a target that still exists.
#include "engine/object/registry.h"
#include "weapons/magazine.h"

namespace inkfront {

class AmmoBarView;
class ArmorBarView;
class Creature;
class Gun;
class HealthBarView;
class ReloadingUIView;
class WorldAnchor;

class PoolObject : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<PoolObject>& t);  // pool_object.cpp: needs the views
  ink::Ref<ink::GameObject> obj;
  ink::Ref<ink::GameObject> transform;
  ink::Ref<AmmoBarView> ammoBarView;
  ink::Ref<HealthBarView> healthBarView;
  ink::Ref<ArmorBarView> armorBarView;
  ink::Ref<ReloadingUIView> _reloadingUiView;
  ink::Ref<ink::GameObject> target;

  bool IsBusy() const { return static_cast<bool>(target); }
  inkfront::Creature* GetCreature() const { return creature_.Get(); }

  void Take(ink::GameObject* anchor, inkfront::Creature* creature, Gun* gun, MagazinePtr magazine);
  void Show();
  void Hide();
  void Return();

  void Awake() override;
  void LateUpdate() override;

 private:
  void Follow();
  ink::GameObject& Moved() { return transform ? *transform : Owner(); }
  ink::Ref<inkfront::Creature> creature_;
  ink::Ref<WorldAnchor> anchor_;  // on the moved object: placed here after each move
  bool following_ = false;  // had a target last frame
};

}  // namespace inkfront
