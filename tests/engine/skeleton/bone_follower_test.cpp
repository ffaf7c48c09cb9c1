// BoneFollower on the real stickman: its object stands at its bone plus the offset after every
// frame, whatever moved (the figure's animation, the soldier, a turned parent of the follower),
// and it looks its bone up again when the bone or the figure's skeleton changes.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/object/world.h"
#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/skeleton_animation.h"
#include "skeleton_test_support.h"

namespace ink {
namespace {

class Following : public ::testing::Test {
 protected:
  void SetUp() override {
    soldier_ = world_.CreateObject("Soldier");
    GameObject* body = world_.CreateObject("Body", soldier_);
    figure_ = body->AddComponent<SkeletonAnimation>();
    figure_->SetSkeleton("Skeletons/stickman");
    figure_->SetAnimation(0, "idle", true);
    GameObject* head = world_.CreateObject("Head Hit", soldier_);
    head->GetTransform().SetLocalPosition({0, 0, 0.5f});
    head_ = head->AddComponent<BoneFollower>();
    head_->SetBone("head");
    head_->offset = {0.1f, -0.05f};
    muzzles_ = world_.CreateObject("Muzzles", soldier_);
    muzzle_ = world_.CreateObject("Muzzle", muzzles_)->AddComponent<BoneFollower>();
    muzzle_->SetBone("hand-r");
  }
  void Frame() { world_.Tick(1.0f / 60.0f); }
  static void ExpectAtBone(const BoneFollower& f, const char* after) {
    const Vec2 bone = *f.skeleton->BoneWorldPosition(f.Bone()) + f.offset;
    const Vec3 at = f.GetTransform().Position();
    EXPECT_NEAR(at.x, bone.x, 1e-5f) << f.Owner().Name() << " after " << after;
    EXPECT_NEAR(at.y, bone.y, 1e-5f) << f.Owner().Name() << " after " << after;
  }

  World world_;
  GameObject* soldier_ = nullptr;
  GameObject* muzzles_ = nullptr;
  SkeletonAnimation* figure_ = nullptr;
  BoneFollower* head_ = nullptr;
  BoneFollower* muzzle_ = nullptr;
};

TEST_F(Following, TheObjectStandsAtItsBoneAfterEveryKindOfMove) {
  struct Step {
    const char* name;
    std::function<void()> apply;
  };
  const std::vector<Step> steps = {
      {"the idle animation", [] {}},
      {"moving the soldier", [&] { soldier_->GetTransform().SetPosition({4, 1, 0}); }},
      {"mirroring the soldier", [&] { soldier_->GetTransform().SetLocalScale({-1, 1, 1}); }},
      {"turning the muzzles' parent", [&] { muzzles_->GetTransform().SetLocalEulerAngles({0, 0, 35}); }},
      {"moving the muzzles' parent", [&] { muzzles_->GetTransform().SetLocalPosition({0.3f, 0.2f, 0}); }},
      {"another bone", [&] { muzzle_->SetBone("foot-l"); }},
      {"a time scale of 0", [&] { world_.GetClock().timeScale = 0; }},
  };
  const Vec2 before = head_->GetTransform().Position().xy();
  for (const Step& step : steps) {
    step.apply();
    for (int i = 0; i < 3; ++i) Frame();
    ExpectAtBone(*head_, step.name);
    ExpectAtBone(*muzzle_, step.name);
    EXPECT_EQ(head_->GetTransform().Position().z, 0.5f) << "the depth stays, after " << step.name;
  }
  EXPECT_NE(head_->GetTransform().Position().xy(), before);
}

TEST_F(Following, AnotherSkeletonWithoutTheBoneLeavesItInPlaceAndTheOldSkeletonBringsItBack) {
  Frame();
  const Vec3 held = muzzle_->GetTransform().Position();
  figure_->SetSkeletonData(test::Arm());  // three bones, none named "hand-r"
  soldier_->GetTransform().SetPosition({2, 0, 0});
  Frame();
  EXPECT_EQ(muzzle_->GetTransform().Position().x, held.x + 2);  // carried by the soldier only
  EXPECT_EQ(muzzle_->GetTransform().Position().y, held.y);
  muzzle_->SetBone("lower");
  Frame();
  ExpectAtBone(*muzzle_, "a bone of the new skeleton");
  figure_->SetSkeleton("Skeletons/stickman");
  muzzle_->SetBone("hand-r");
  Frame();
  ExpectAtBone(*muzzle_, "the stickman again");
}

}  // namespace
}  // namespace ink
