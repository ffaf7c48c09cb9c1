// BoneFollower on the real stickman: its object stands at its bone plus the offset after every
// frame, whatever moved (the figure's animation, the soldier, a turned parent of the follower),
// and it looks its bone up again when the bone or the figure's skeleton changes. An on-demand
// follower, caught up, stands at its bone as the figure was posed last and stands now.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/object/world.h"
#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/skeleton_animation.h"
#include "skeleton_test_support.h"

namespace ink {
namespace {

// A change to the scene, named for the failure messages.
struct Step {
  const char* name;
  std::function<void()> apply;
};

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
  // A second muzzle beside the first, following the same bone on demand.
  BoneFollower* OnDemandTwin() {
    BoneFollower* twin = world_.CreateObject("Muzzle On Demand", muzzles_)->AddComponent<BoneFollower>();
    twin->SetBone(muzzle_->Bone());
    twin->offset = muzzle_->offset;
    twin->SetOnDemand(true);
    return twin;
  }
  static void ExpectSame(const Transform& a, const Transform& b, const char* after) {
    const Vec3 la = a.LocalPosition(), lb = b.LocalPosition(), wa = a.Position(), wb = b.Position();
    EXPECT_TRUE(la.x == lb.x && la.y == lb.y && la.z == lb.z) << "local position after " << after;
    EXPECT_TRUE(wa.x == wb.x && wa.y == wb.y && wa.z == wb.z) << "world position after " << after;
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

TEST_F(Following, AnOnDemandFollowerStaysPutUntilCaughtUpThenStandsAtItsBoneAsThingsStandNow) {
  muzzles_->GetTransform().SetLocalPosition({0.6f, 1.35f, 0.3f});  // a depth to carry through
  muzzle_->offset = {0.05f, 0.02f};
  BoneFollower* twin = OnDemandTwin();
  // Each change comes after the last frame's follow and before the catch-up, as a gun's read in
  // Update comes after the soldier has moved.
  const std::vector<Step> steps = {
      {"the idle animation", [] {}},
      {"moving the soldier", [&] { soldier_->GetTransform().SetPosition({4, 1, 0.25f}); }},
      {"mirroring the soldier", [&] { soldier_->GetTransform().SetLocalScale({-1, 1, 1}); }},
      {"turning the muzzles' parent", [&] { muzzles_->GetTransform().SetLocalEulerAngles({0, 0, 35}); }},
      {"another bone", [&] {
         muzzle_->SetBone("foot-l");
         twin->SetBone("foot-l");
       }},
      {"another animation", [&] { figure_->SetAnimation(0, "run", true); }},
  };
  for (const Step& step : steps) {
    for (int i = 0; i < 3; ++i) Frame();
    const Vec3 asleep = twin->GetTransform().LocalPosition();
    Frame();
    EXPECT_EQ(twin->GetTransform().LocalPosition().x, asleep.x) << "an on-demand follower moved by itself";
    step.apply();
    twin->CatchUp();
    ExpectAtBone(*twin, step.name);
    EXPECT_EQ(twin->GetTransform().LocalPosition().z, muzzle_->GetTransform().LocalPosition().z)
        << "the depth stays, after " << step.name;
  }
  Frame();
  twin->SetOnDemand(false);  // waking catches up too
  ExpectAtBone(*twin, "waking");
  Frame();
  ExpectSame(twin->GetTransform(), muzzle_->GetTransform(), "a frame awake");
}

TEST_F(Following, AnOnDemandFollowerWithSomethingBelowItFollowsEveryFrame) {
  BoneFollower* twin = OnDemandTwin();
  GameObject* flash = world_.CreateObject("Flash", &twin->Owner());
  for (int i = 0; i < 5; ++i) {
    Frame();
    ExpectSame(twin->GetTransform(), muzzle_->GetTransform(), "a frame with a child");
  }
  world_.Destroy(flash);
  Frame();
  const Vec3 asleep = twin->GetTransform().LocalPosition();
  Frame();
  Frame();
  EXPECT_EQ(twin->GetTransform().LocalPosition().x, asleep.x) << "on demand again once the child is gone";
  twin->Follow();
  muzzle_->Follow();
  ExpectSame(twin->GetTransform(), muzzle_->GetTransform(), "Follow");
}

}  // namespace
}  // namespace ink
