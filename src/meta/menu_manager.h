#pragma once
// MenuManager: the soldier shown in the menu. It wears what the profile holds (the main weapon in
// its hands, the pistol on the hip, the clothes and the body colour, all through the profile
// manager's dressing operations) and keeps walking, running, standing and shooting in turn.
#include "engine/object/registry.h"
#include "engine/routine/routine.h"

namespace ink {
class SkeletonAnimation;
}

namespace inkfront {

class WeaponSO;

class MenuManager : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<MenuManager>& t);

  // Seconds each animation of the cycle is shown, and before the cycle begins.
  static constexpr float kAnimationSeconds = 3;

  // The menu scene's manager, null outside the menu.
  static MenuManager* Instance;

  ink::Ref<ink::SkeletonAnimation> skeletonAnimation;  // the figure
  ink::Ref<ink::SkeletonAnimation> meshRenderer;       // what draws it (its body colour)

  // Scale for an item picture `rect1` reference pixels wide: wider pictures are drawn smaller so
  // every picture fits the same frame.
  static float return_factor_size_image(float rect1);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void DressMainWeapon(const WeaponSO* weapon);
  void DressPistol(const WeaponSO* weapon);
  ink::Routine CycleAnimations();
};

}  // namespace inkfront
