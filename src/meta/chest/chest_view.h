#pragma once
// ChestView: the chest on the chest panel. On an opening it shakes for a second, opens, draws the
// chest's rewards and sends a view of each flying from just above the chest to its end point.
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/object/registry.h"
#include "engine/routine/routine.h"
#include "meta/chest/chest.h"

namespace ink {
class Animator;
class AudioSource;
}  // namespace ink

namespace inkfront {

class RewardChestView;

class ChestView : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<ChestView>& t);  // fields in the .cpp: they need the full types

  static constexpr std::string_view kShakeState = "Base Layer.shake chest";
  static constexpr std::string_view kBurstState = "Base Layer.burst";
  static constexpr float kShakeSeconds = 1;

  ink::Ref<ink::GameObject> mainClose;  // the closed and the open chest
  ink::Ref<ink::GameObject> mainOpen;
  ink::TemplateRef rewardTemplate;      // a RewardChestView
  int countRewards = 3;
  std::vector<ink::Vec2> pointsEnd;     // canvas offsets from the chest, one per reward
  ink::Vec2 spawnOffset{0, 100};        // where reward views appear, from the chest
  ink::Ref<ink::AudioSource> audioSource;
  ink::Ref<ink::Animator> animator;        // plays the shake
  ink::Ref<ink::Animator> particleSystem;  // the burst of light as it opens

  std::vector<ink::Ref<RewardChestView>> rewards;  // live reward views
  std::vector<RewardChest> chest;                  // the last chest's rewards

  // Back to a closed chest with no rewards shown.
  void ClearRewards();

  void OnEnable() override;

 private:
  void Open();
  ink::Routine Opening();
  void ShowReward(const RewardChest& reward);
};

}  // namespace inkfront
