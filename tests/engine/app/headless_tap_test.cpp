// A tap on the screen reaches the world object under it in a headless run, where no frame is
// drawn: the view follows the main camera over the UI's reference canvas.
#include <gtest/gtest.h>

#include "engine/app/presentation.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"

namespace ink {
namespace {

class TapCounter : public Component {
 public:
  int taps = 0;
  void OnPointerDown() override { ++taps; }
};

TEST(HeadlessTap, PressThroughTheLastViewReachesTheColliderUnderItAndNothingBeside) {
  World world;
  Presentation::Install(world);
  GameObject* cam = world.CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->GetTransform().SetPosition({40, 3, -10});
  cam->AddComponent<Camera>()->orthographicSize = 5;
  GameObject* target = world.CreateObject("Target");
  target->GetTransform().SetPosition({43, 2, 0});
  target->AddComponent<BoxCollider2D>()->SetSize({1, 1});
  auto* counter = target->AddComponent<TapCounter>();
  world.Tick(1.0f / 60);

  const Camera2D& view = RenderSystem::Of(world).LastCamera();
  EXPECT_EQ(view.WorldToScreen({40, 3}), (Vec2{RenderSystem::kHeadlessWidth / 2.0f, RenderSystem::kHeadlessHeight / 2.0f}));
  auto tap = [&](Vec2 worldPoint) {
    const Vec2 at = view.WorldToScreen(worldPoint);
    Input::InjectPointerMove(at);
    Input::InjectPointerButton(0, true, at);
    world.Tick(1.0f / 60);
    Input::InjectPointerButton(0, false, at);
    world.Tick(1.0f / 60);
  };
  tap({43, 2});
  EXPECT_EQ(counter->taps, 1);
  tap({45, 2});
  EXPECT_EQ(counter->taps, 1);
}

}  // namespace
}  // namespace ink
