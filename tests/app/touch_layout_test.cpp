// The on-screen controls of a real battle, shown as on a phone, keep clear of the band where the
// soldiers stand and fight, on a phone-shaped screen and on a desktop one.
#include <gtest/gtest.h>

#include <string>

#include "app/battle_world.h"
#include "app/registration.h"
#include "creatures/input_manager.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/object/assets.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/camera.h"
#include "engine/render/camera2d.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "meta/game_data.h"

namespace inkfront {
namespace {

TEST(TouchLayout, ShownControlsLeaveTheSoldiersBandFreeOnPhoneAndDesktopScreens) {
  // From the ground to above a standing soldier's bar, in world units.
  constexpr float kBandBottom = 0.05f, kBandTop = 2.9f;
  struct Screen {
    const char* name;
    float w, h;
  };
  for (const Screen& s : {Screen{"phone", 2340, 1080}, Screen{"desktop", 1280, 720}, Screen{"tablet", 2048, 1536}}) {
    SCOPED_TRACE(s.name);
    ink::Assets::SetRoot({});
    RegisterAllComponents();
    LoadGameData();
    ink::World world;
    PrepareGameWorld(world);
    ASSERT_TRUE(world.LoadSceneNow("Destroyer 1"));
    ink::UiSystem& ui = ink::UiSystem::Of(world);
    ui.SetScreenSize({s.w, s.h});
    if (auto* input = ink::Input::System()) input->SetWindowSize({s.w, s.h});
    for (int i = 0; i < 3; ++i) world.Tick(1.0f / 60.0f);
    ink::Input::InjectTouchBegin(9, {s.w / 2, 10});
    world.Tick(1.0f / 60.0f);
    ink::Input::InjectTouchEnd(9, {s.w / 2, 10});
    world.Tick(1.0f / 60.0f);
    auto* controls = world.FindObjectOfType<InputManager>();
    ASSERT_TRUE(controls && controls->TouchControlsShown());
    ink::Camera* main = ink::Camera::Main(world);
    ASSERT_NE(main, nullptr);
    const ink::Vec3 c = main->GetTransform().Position();
    const ink::Camera2D camera({c.x, c.y}, main->orthographicSize, static_cast<int>(s.w), static_cast<int>(s.h));
    const float bandLow = camera.WorldToScreen({c.x, kBandBottom}).y;  // screen y grows downwards
    const float bandHigh = camera.WorldToScreen({c.x, kBandTop}).y;
    ui.LayOut();
    int widgets = 0;
    for (int i = 0; i < controls->Owner().ChildCount(); ++i) {
      ink::GameObject* w = controls->Owner().GetChild(i);
      auto* rect = w ? w->GetComponent<ink::UiRect>() : nullptr;
      if (!rect) continue;
      ++widgets;
      const ink::ScreenRect r = rect->ScreenBounds();
      const bool below = r.y >= bandLow, above = r.y + r.h <= bandHigh;
      EXPECT_TRUE(below || above) << w->Name() << " spans " << r.y << ".." << r.y + r.h << " px, the band "
                                  << bandHigh << ".." << bandLow;
    }
    EXPECT_GE(widgets, 10);
  }
}

}  // namespace
}  // namespace inkfront
