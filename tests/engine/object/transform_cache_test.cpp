/*
 * Holds a Transform's cached world values against values worked out from scratch. The Fresh
 * functions walk up the parents using local values only, so they cannot inherit a stale cache, and
 * ExpectFresh compares them with what the Transform reports. The tests read world values first, to
 * fill the caches, then move, turn, scale, reparent or destroy objects and compare again. A change
 * that fails to invalidate a descendant shows up as a mismatch naming the object and the step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/affine.h"
#include "engine/object/world.h"

namespace ink {
namespace {

// The world matrix computed afresh from the local values alone, nearest parent first.
Affine2 FreshWorld(const GameObject& o) {
  auto local = [](const Transform& t) {
    const Vec3 p = t.LocalPosition(), e = t.LocalEulerAngles(), s = t.LocalScale();
    // Turns about x and y are flattened into the plane as scale: a y angle of 180 has cosine -1
    // and so mirrors x, and an x angle does the same to y. Only z remains a true rotation.
    return Affine2::TRS(p.xy(), e.z, {s.x * std::cos(e.y * kDegToRad), s.y * std::cos(e.x * kDegToRad)});
  };
  Affine2 m = local(o.GetTransform());
  // Parents multiply from the left, so a point passes through the object's own matrix first and
  // the topmost parent's last. For the finger this gives root * (arm * (hand * finger)).
  for (const GameObject* p = o.Parent(); p; p = p->Parent()) m = local(p->GetTransform()) * m;
  return m;
}

// A position is the parent's world matrix applied to the local position (or the local position).
Vec2 FreshPosition(const GameObject& o) {
  const Vec2 local = o.GetTransform().LocalPosition().xy();
  // An object's own rotation and scale do not move its origin, so only the parent's matrix takes
  // part.
  return o.Parent() ? FreshWorld(*o.Parent()).Apply(local) : local;
}

// World angles are the sum of the local ones up the hierarchy, each wrapped into [0, 360).
Vec3 FreshEuler(const GameObject& o) {
  Vec3 e{};
  for (const GameObject* p = &o; p; p = p->Parent()) e += p->GetTransform().LocalEulerAngles();
  auto wrap = [](float a) {
    // fmod keeps the sign, so negative sums need the extra turn: a root at 30 with an arm at -40
    // gives -10, which becomes 350.
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360.0f : a;
  };
  return {wrap(e.x), wrap(e.y), wrap(e.z)};
}

// Angles and positions are compared without a tolerance, so a change in how either side rounds can
// break the test even when the cache is current.
void ExpectFresh(const GameObject& o, const std::string& step) {
  const Vec3 euler = o.GetTransform().EulerAngles(), freshEuler = FreshEuler(o);
  EXPECT_EQ(euler.x, freshEuler.x) << o.Name() << " after " << step;
  EXPECT_EQ(euler.y, freshEuler.y) << o.Name() << " after " << step;
  EXPECT_EQ(euler.z, freshEuler.z) << o.Name() << " after " << step;
  const Affine2 fresh = FreshWorld(o);
  const Affine2& cached = o.GetTransform().WorldMatrix();
  EXPECT_EQ(cached, fresh) << o.Name() << " after " << step;
  const Vec3 p = o.GetTransform().Position();
  EXPECT_EQ(p.x, FreshPosition(o).x) << o.Name() << " after " << step;
  EXPECT_EQ(p.y, FreshPosition(o).y) << o.Name() << " after " << step;
  // Going to world space and back returns the same point only if the inverse belongs to the
  // current matrix. It needs a scale other than zero on both axes all the way up, so steps added
  // below must keep to that. The inverse rounds, hence the tolerance.
  const Vec2 back = o.GetTransform().InverseTransformPoint(o.GetTransform().TransformPoint({0.3f, -0.7f}));
  EXPECT_NEAR(back.x, 0.3f, 1e-4f) << o.Name() << " after " << step;
  EXPECT_NEAR(back.y, -0.7f, 1e-4f) << o.Name() << " after " << step;
}

// root → arm → hand → finger, and a second root; every value is read (so cached) before each step.
TEST(TransformCache, CachedWorldValuesMatchAFreshComputationAfterEveryKindOfChange) {
  World world;
  GameObject* root = world.CreateObject("root");
  GameObject* arm = world.CreateObject("arm", root);
  GameObject* hand = world.CreateObject("hand", arm);
  GameObject* finger = world.CreateObject("finger", hand);
  GameObject* other = world.CreateObject("other");
  arm->GetTransform().SetLocalPosition({1, 0.5f, 0});
  hand->GetTransform().SetLocalPosition({0.7f, 0, 0});
  finger->GetTransform().SetLocalPosition({0.2f, 0.1f, 0});
  other->GetTransform().SetPosition({-4, 2, 0});

  struct Step {
    const char* name;
    std::function<void()> apply;
  };
  // The steps build on each other: each one starts from the state the previous left, so reordering
  // them changes what they test. Moving the arm to where it is, for example, repeats the position
  // set two steps earlier.
  const std::vector<Step> steps = {
      {"moving the root", [&] { root->GetTransform().SetPosition({3, 1, 0}); }},
      {"translating the root", [&] { root->GetTransform().Translate({-0.5f, 0.25f, 0}); }},
      {"rotating the root", [&] { root->GetTransform().SetLocalEulerAngles({0, 0, 30}); }},
      {"mirroring the root", [&] { root->GetTransform().SetLocalEulerAngles({0, 180, 30}); }},
      {"scaling the arm", [&] { arm->GetTransform().SetLocalScale({2, 0.5f, 1}); }},
      {"rotating the hand in the world", [&] { hand->GetTransform().SetEulerAngles({0, 0, 75}); }},
      {"moving the hand in the world", [&] { hand->GetTransform().SetPosition({5, -1, 0}); }},
      {"moving the hand along itself", [&] { hand->GetTransform().TranslateLocal({0.5f, 0, 0}); }},
      {"moving the arm locally", [&] { arm->GetTransform().SetLocalPosition({-1, 2, 0}); }},
      {"turning the arm after moves alone", [&] { arm->GetTransform().SetLocalEulerAngles({0, 0, -40}); }},
      {"moving the arm to where it is", [&] { arm->GetTransform().SetLocalPosition({-1, 2, 0}); }},
      {"moving the hand in the plane", [&] { hand->GetTransform().SetPlanePosition({2, 3}); }},
      {"turning the arm back", [&] { arm->GetTransform().SetEulerAngles({0, 0, 10}); }},
      {"reparenting the hand, keeping its place", [&] { hand->SetParent(other); }},
      {"moving the new parent", [&] { other->GetTransform().SetPosition({1, 1, 0}); }},
      {"reparenting the hand, keeping its local values", [&] { hand->SetParent(root, false); }},
      {"taking the hand to the root", [&] { hand->SetParent(nullptr); }},
      {"putting the hand back under the arm", [&] { hand->SetParent(arm); }},
  };
  const std::vector<GameObject*> all = {root, arm, hand, finger, other};
  for (const Step& step : steps) {
    // Without these reads a value might be computed for the first time after the change and be
    // right even if nothing had been invalidated.
    for (GameObject* o : all) {
      (void)o->GetTransform().Position();
      (void)o->GetTransform().EulerAngles();
    }
    step.apply();
    // All objects are checked, not just the one changed, which covers its descendants as well as
    // the tree that should be unaffected.
    for (GameObject* o : all) ExpectFresh(*o, step.name);
  }
}

TEST(TransformCache, APlanePositionIsWhatSetPositionGivesWithTheDepthKept) {
  World world;
  // Two identical pairs: the first child is moved with SetPosition, the second with
  // SetPlanePosition, and both must end up with the same local values.
  GameObject* parents[2];
  GameObject* children[2];
  for (int i = 0; i < 2; ++i) {
    parents[i] = world.CreateObject("parent");
    parents[i]->GetTransform().SetPosition({1.3f, -0.2f, 0.3f});
    // The mirroring, the turn and the uneven scale make the step from world to local position
    // depend on the parent's whole matrix.
    parents[i]->GetTransform().SetLocalEulerAngles({0, 180, 17});
    parents[i]->GetTransform().SetLocalScale({1.5f, 0.8f, 1});
    children[i] = world.CreateObject("child", parents[i]);
    children[i]->GetTransform().SetLocalPosition({0.4f, 0.9f, 0.7f});
  }
  for (const Vec2 to : {Vec2{2.1f, 3.7f}, Vec2{-0.3f, 0.01f}}) {
    Transform& a = children[0]->GetTransform();
    Transform& b = children[1]->GetTransform();
    // SetPosition also sets the depth, so the current one is passed back in to leave it unchanged.
    a.SetPosition({to, a.Position().z});
    b.SetPlanePosition(to);
    EXPECT_EQ(b.LocalPosition().x, a.LocalPosition().x);
    EXPECT_EQ(b.LocalPosition().y, a.LocalPosition().y);
    EXPECT_EQ(b.LocalPosition().z, a.LocalPosition().z);
    EXPECT_EQ(b.Position().z, a.Position().z);
    // The target went to local space and back, so it returns with a small rounding error.
    EXPECT_NEAR(b.Position().x, to.x, 1e-5f);
  }
  parents[1]->GetTransform().SetPlanePosition({5, 5});  // a root keeps its own depth
  EXPECT_EQ(parents[1]->GetTransform().Position().z, 0.3f);
  ExpectFresh(*children[1], "moving its parent in the plane");
}

TEST(TransformCache, ReparentingKeepsTheWorldPlaceAndLaterParentMovesCarryTheChild) {
  World world;
  GameObject* a = world.CreateObject("a");
  GameObject* b = world.CreateObject("b");
  GameObject* child = world.CreateObject("child", a);
  a->GetTransform().SetPosition({2, 0, 0});
  b->GetTransform().SetPosition({-3, 1, 0});
  b->GetTransform().SetLocalEulerAngles({0, 0, 90});
  child->GetTransform().SetLocalPosition({1, 0, 0});
  EXPECT_FLOAT_EQ(child->GetTransform().Position().x, 3);
  // By default the world place is kept and the local position is recomputed: seen from b, at (-3,
  // 1) and turned by 90 degrees, the point (3, 0) becomes (-1, -6).
  child->SetParent(b);
  EXPECT_NEAR(child->GetTransform().Position().x, 3, 1e-5f);
  EXPECT_NEAR(child->GetTransform().Position().y, 0, 1e-5f);
  a->GetTransform().SetPosition({10, 0, 0});  // the old parent no longer carries it
  EXPECT_NEAR(child->GetTransform().Position().x, 3, 1e-5f);
  b->GetTransform().Translate({0, 2, 0});  // the new one does
  // The child rises from 0 to 2 although b is turned, so Translate moves along the world's axes
  // and not b's own.
  EXPECT_NEAR(child->GetTransform().Position().y, 2, 1e-5f);
}

TEST(TransformCache, DestroyingObjectsLeavesTheRemainingCachesRight) {
  World world;
  GameObject* parent = world.CreateObject("parent");
  GameObject* keep = world.CreateObject("keep", parent);
  GameObject* doomed = world.CreateObject("doomed", parent);
  GameObject* doomedChild = world.CreateObject("doomedChild", doomed);
  GameObject* last = world.CreateObject("last");  // takes a freed slot in the world's list
  parent->GetTransform().SetPosition({1, 1, 0});
  keep->GetTransform().SetLocalPosition({0.5f, 0, 0});
  doomedChild->GetTransform().SetLocalPosition({0, 1, 0});
  last->GetTransform().SetPosition({7, 0, 0});
  (void)keep->GetTransform().Position();
  (void)doomedChild->GetTransform().Position();
  world.Destroy(doomed);
  // Destroy only asks for the removal; the flush carries it out, so the checks have to come after
  // it.
  world.FlushDestroys();
  // Turning the parent at (1, 1) by 90 degrees swings the kept child from (1.5, 1) to (1, 1.5).
  parent->GetTransform().SetLocalEulerAngles({0, 0, 90});
  ExpectFresh(*keep, "destroying a sibling and turning the parent");
  ExpectFresh(*last, "destroying an earlier object");
  world.Destroy(parent);
  world.FlushDestroys();
  ExpectFresh(*last, "destroying a whole tree");
  // Each destroyed object took its children along, which leaves only the separate root.
  EXPECT_EQ(world.ObjectCount(), 1u);
}

}  // namespace
}  // namespace ink
