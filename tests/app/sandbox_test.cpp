// The sandbox scene end to end: it loads from the real assets, its bodies fall onto the floor
// and stay in the trigger areas, a headless frame shows them where they are, and presses reach
// the UI first and the colliders under it otherwise.
#include <gtest/gtest.h>

#include "engine/render/scenery_palette.h"

#include <cmath>
#include <cstdlib>

#include "app/registration.h"
#include "app/sandbox/sandbox_controls.h"
#include "app/sandbox/trigger_light.h"
#include "engine/app/presentation.h"
#include "engine/input/input.h"
#include "engine/object/assets.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/render_system.h"
#include "engine/render/render_target.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace inkfront {
namespace {

// Ticks the sandbox scene in steps of a sixtieth of a second and judges it by component state, by
// pixels and by injected presses. Both tests build their own fixture, so neither sees the bodies
// or drop counts of the other. A 1280 by 720 software target is attached to the world's render
// system, and the camera of the last drawn frame converts between world points and pixels. A frame
// must therefore be drawn with the target set before a coordinate is converted, and the target is
// detached as the last step.
constexpr float kFrame = 1.0f / 60.0f;

struct Sandbox {
  Sandbox() {
    // The final 1 replaces a value already in the environment, so the run needs no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ink::Assets::SetRoot({});
    RegisterAllComponents();
    ink::Presentation::Install(world);
    // The loader has to be in place before LoadSceneNow, and the component types registered before
    // the scene that uses them is read.
    world.SetSceneLoader(ink::SceneLoader::LoadSceneLogged);
    loaded = world.LoadSceneNow("Sandbox");
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Tick(kFrame);
  }
  ink::World world;
  // Kept as a field because gtest's fatal assertions cannot be used in a constructor; each test
  // asserts it first.
  bool loaded = false;
};

// As an int, a channel is printed as a plain number when an expectation fails, not as a character.
int Channel(std::uint8_t v) { return static_cast<int>(v); }
// Each channel is compared by itself and the limit is inclusive: with a tolerance of 24, an
// expected 200 accepts 176 to 224.
bool Near(ink::Pixel p, int r, int g, int b, int tolerance = 24) {
  return std::abs(Channel(p.r) - r) <= tolerance && std::abs(Channel(p.g) - g) <= tolerance &&
         std::abs(Channel(p.b) - b) <= tolerance;
}

TEST(Sandbox, BodiesSettleInTheTriggerAreasAndTheFrameShowsThem) {
  Sandbox s;
  ASSERT_TRUE(s.loaded);
  // Three seconds, enough for the bodies to come down and for the stay counts to pass 10.
  s.Frames(180);
  auto lights = s.world.FindObjectsOfType<TriggerLight>();
  ASSERT_EQ(lights.size(), 2u);
  for (auto* light : lights) {
    EXPECT_GT(light->Inside(), 0) << light->Owner().Name();
    EXPECT_GT(light->Stays(), 10) << "stay arrives once per fixed step while something is inside";
  }

  auto target = ink::HeadlessTarget::Create(1280, 720, ink::HeadlessPath::Software);
  ASSERT_TRUE(target);
  auto& render = ink::RenderSystem::Of(s.world);
  render.SetTarget(target->Renderer(), 1280, 720);
  render.DrawFrame();
  const ink::Camera2D& cam = render.LastCamera();
  // Reads the drawn frame at a world point; the casts drop the fraction, which picks the pixel
  // that contains the point.
  auto at = [&](float x, float y) {
    ink::Vec2 p = cam.WorldToScreen({x, y});
    return target->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  const ink::SceneryPalette noon = ink::LoadSceneryPalette("noon").value();
  const ink::Color ground = noon.ground;
  EXPECT_TRUE(Near(at(-7, -0.8f), ground.R8(), ground.G8(), ground.B8(), 24)) << "the ground in the backdrop's colour (a stone is a shade darker)";
  ink::Pixel lit = at(8.3f, 1.8f);  // inside the right area, above the crate in it
  EXPECT_GT(Channel(lit.r), 200);
  EXPECT_GT(Channel(lit.g), 170);
  EXPECT_LT(Channel(lit.b), 140) << "a lit area is yellow";
  // The height of the sampled point over skyTopY is its share of the way from the horizon colour
  // to the top colour.
  const ink::Color sky = ink::Color::Lerp(noon.skyHorizon, noon.skyTop, 7.2f / noon.skyTopY);
  EXPECT_TRUE(Near(at(-3, 7.2f), sky.R8(), sky.G8(), sky.B8(), 8)) << "open sky shades from the horizon up";
  // The target is declared after the fixture and so destroyed before it; detaching keeps the
  // render system from holding its renderer past that.
  render.SetTarget(nullptr, 0, 0);
}

// Counts presses on its collider.
class TapCounter : public ink::Component {
 public:
  int taps = 0;
  void OnPointerDown() override { ++taps; }
};

TEST(Sandbox, APressGoesToTheButtonAboveAColliderAndToTheColliderElsewhere) {
  Sandbox s;
  ASSERT_TRUE(s.loaded);
  auto target = ink::HeadlessTarget::Create(1280, 720, ink::HeadlessPath::Software);
  ASSERT_TRUE(target);
  auto& render = ink::RenderSystem::Of(s.world);
  render.SetTarget(target->Renderer(), 1280, 720);
  s.Frames(2);  // lays out the UI and records the camera for this target

  auto* controls = s.world.FindObjectOfType<SandboxControls>();
  ASSERT_TRUE(controls && controls->dropButton);
  ink::GameObject* box = s.world.CreateObject("Tap Target");
  box->AddComponent<ink::BoxCollider2D>();
  auto* counter = box->AddComponent<TapCounter>();

  // Press and release get a tick each, so the world sees the button down for one frame and up in
  // the next.
  auto press = [&](ink::Vec2 screen) {
    ink::Input::InjectPointerButton(0, true, screen);
    s.Frames(1);
    ink::Input::InjectPointerButton(0, false, screen);
    s.Frames(1);
  };
  // The button's centre on screen; put the collider right under it.
  ink::ScreenRect b = controls->dropButton->Owner().GetComponent<ink::UiRect>()->ScreenBounds();
  ink::Vec2 onButton{b.x + b.w / 2, b.y + b.h / 2};
  // The collider has to lie under the button here, or the zero taps below would prove nothing
  // about which of the two goes first.
  box->GetTransform().SetPosition({render.LastCamera().ScreenToWorld(onButton), 0});
  box->GetTransform().SetLocalScale({4, 4, 1});
  s.Frames(2);
  press(onButton);
  EXPECT_EQ(controls->Dropped(), 1) << "the button took the press";
  EXPECT_EQ(counter->taps, 0);

  box->GetTransform().SetPosition({0, 6, 0});
  box->GetComponent<ink::BoxCollider2D>()->RefreshShape();
  s.Frames(2);
  press(render.LastCamera().WorldToScreen({0, 6}));
  EXPECT_EQ(counter->taps, 1) << "no UI there: the collider under the pointer gets it";
  // Still the one drop from the first press, since the counter is not reset between presses.
  EXPECT_EQ(controls->Dropped(), 1);
  render.SetTarget(nullptr, 0, 0);
}

}  // namespace
}  // namespace inkfront
