/*
 * Loads physics components from JSON scenes written to a temporary directory and checks both the
 * good and the failing path. The fixture registers the component types and points the asset root
 * at that directory before a scene is loaded. One test reads values back and lets the loaded world
 * run; the other expects an error that names its source and leaves no object behind.
 */
#include <gtest/gtest.h>

#include "engine/object/assets.h"
#include "engine/object/scene_loader.h"
#include "engine/physics/capsule_collider2d.h"
#include "physics_probe.h"
#include "support/temp_dir.h"

namespace ink {
namespace {

class PhysicsScenes : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterPhysicsComponents();
    Assets::SetRoot(assets_.Path());
  }
  // The root is set through a static call and would otherwise still point at this test's temporary
  // directory when the next test runs.
  void TearDown() override { Assets::SetRoot({}); }
  test::TempDir assets_;
};

TEST_F(PhysicsScenes, CollidersAndBodiesLoadFromAScene) {
  assets_.Write("Scenes/Yard.json", R"({"version": 1, "objects": [
    {"name": "Ground", "tag": "floor", "position": [0, -0.5],
     "components": [{"type": "BoxCollider2D", "size": [20, 1], "friction": 0.8}]},
    {"name": "Crate", "position": [0, 3],
     "components": [{"type": "Rigidbody2D", "bodyType": "Dynamic", "mass": 5, "freezeRotation": true},
                    {"type": "BoxCollider2D", "size": [1, 1]}]},
    {"name": "Pickup", "position": [4, 0.5],
     "components": [{"type": "CircleCollider2D", "radius": 0.3, "isTrigger": true, "offset": [0, 0.2]}]},
    {"name": "Soldier", "position": [-4, 1],
     "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
                    {"type": "CapsuleCollider2D", "size": [0.5, 2], "direction": "Vertical", "continuous": true}]}]})");
  World w;
  auto& physics = *w.AddSystem(std::make_unique<PhysicsWorld>());
  SceneLoader::LoadScene(w, "Yard");
  // Two seconds of frames, giving the crate time to fall and settle.
  for (int i = 0; i < 120; ++i) w.Tick(1 / 60.f);

  GameObject* crate = w.FindByName("Crate");
  auto* body = crate->GetComponent<Rigidbody2D>();
  EXPECT_FLOAT_EQ(body->Mass(), 5);
  EXPECT_TRUE(body->FreezeRotation());
  // Ground is 1 high and centred at -0.5, so its top is at 0; the crate's half height of 0.5 puts
  // its resting centre at 0.5.
  EXPECT_NEAR(crate->GetTransform().Position().y, 0.5f, 0.02);  // landed on the ground

  auto* pickup = w.FindByName("Pickup")->GetComponent<CircleCollider2D>();
  EXPECT_TRUE(pickup->IsTrigger());
  EXPECT_FLOAT_EQ(pickup->Radius(), 0.3f);
  // The object's y of 0.5 plus the collider's offset of 0.2.
  EXPECT_NEAR(pickup->WorldCenter().y, 0.7f, 1e-5);

  auto* capsule = w.FindByName("Soldier")->GetComponent<CapsuleCollider2D>();
  EXPECT_EQ(capsule->AttachedRigidbody()->GetBodyType(), BodyType::Kinematic);
  EXPECT_TRUE(capsule->Continuous());
  // The capsule is 0.5 wide and 2 high around {-4, 1}, so its caps have radius 0.25 and the top
  // one is centred at {-4, 1.75}. This point is 0.15 above that centre, and the next is 0.24 to
  // the side of the axis.
  EXPECT_EQ(physics.PickAt({-4, 1.9f}), capsule);   // top cap
  EXPECT_EQ(physics.PickAt({-3.76f, 1}), capsule);  // side of the middle
  // Offset by 0.2 both ways from the cap's centre, about 0.28 away: inside a 0.5 by 2 box but
  // outside the 0.25 radius.
  EXPECT_EQ(physics.PickAt({-3.8f, 1.95f}), nullptr);  // outside the rounded corner
  EXPECT_FLOAT_EQ(w.FindByName("Ground")->GetComponent<BoxCollider2D>()->Friction(), 0.8f);
}

TEST_F(PhysicsScenes, BadValuesNameTheFileObjectAndField) {
  struct Case {
    const char* component;
    const char* field;
  };
  const Case cases[] = {
      {R"({"type": "CircleCollider2D", "radius": -1})", "radius"},
      {R"({"type": "BoxCollider2D", "size": [1, -0.5]})", "size"},
      {R"({"type": "CapsuleCollider2D", "size": [-1, 2]})", "size"},
      {R"({"type": "Rigidbody2D", "bodyType": "Flying"})", "bodyType"},
      {R"({"type": "Rigidbody2D", "mass": 0})", "mass"},
      {R"({"type": "BoxCollider2D", "friction": -0.1})", "friction"},
  };
  for (const Case& c : cases) {
    assets_.Write("Scenes/Bad.json", std::string(R"({"version": 1, "objects": [{"name": "Broken", "components": [)") +
                                         c.component + "]}]}");
    // Bad.json is rewritten under the same name for each case, so the cache is cleared to keep an
    // earlier case's text from being used.
    Assets::ClearCache();
    World w;
    w.AddSystem(std::make_unique<PhysicsWorld>());
    try {
      SceneLoader::LoadScene(w, "Bad");
      // Reached only if the load did not throw. An exception of a type not derived from LoadError
      // is not caught here and fails the test too.
      ADD_FAILURE() << "no error for " << c.component;
    } catch (const LoadError& e) {
      std::string text = e.what();
      EXPECT_NE(text.find("Bad.json"), std::string::npos) << text;
      EXPECT_NE(text.find("Broken"), std::string::npos) << text;
      EXPECT_NE(text.find(c.field), std::string::npos) << text;
    }
    // A failed load must not leave the half-built object in the world.
    EXPECT_EQ(w.FindByName("Broken"), nullptr) << c.component;
  }
}

}  // namespace
}  // namespace ink
