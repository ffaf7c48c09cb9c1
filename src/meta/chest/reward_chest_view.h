#pragma once
// RewardChestView: one chest reward on the chest panel: its picture (by reward type, or the
// weapon's own look) and amount, flying to its end point while growing to full size.
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/object/registry.h"

namespace ink {
class Image;
class Text;
}  // namespace ink

namespace inkfront {

class RewardChest;

class RewardChestView : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<RewardChestView>& t);  // fields in the .cpp: they need the full types

  ink::Ref<ink::Image> spriteReward;
  ink::Ref<ink::Text> rewardAmountText;
  std::vector<std::string> sprites;  // one picture per reward type, by its value
  ink::Vec2 endPoint{};              // canvas offset from the chest
  float moveSpeedAnimation = 900;    // reference pixels per second

  void Setup(const RewardChest& reward);
  void Update() override;
};

}  // namespace inkfront
