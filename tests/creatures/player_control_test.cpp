// The player under the battle screen's controls: the touch widgets of the Controls template, the
// keyboard, mouse and gamepad actions, the player's own keyboard shortcuts and its per-frame
// movement. Input goes in through ink::Input's injection, the path a device's events take.
#include <gtest/gtest.h>

#include <functional>

#include "core/item_repository.h"
#include "creature_fixture.h"
#include "creatures/input_manager.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/joystick.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "meta/gameplay_manager.h"
#include "engine/physics/collider2d.h"
#include "weapons/gun.h"
#include "weapons/weapon_droped.h"

namespace inkfront {
namespace {

using ink::Input;
using ink::Key;

// Gives each test a new world with input, pointer routing and UI, a profile with known stock, the
// controls and an announced player. Tests push device events in, run frames and then read the
// player, the profile or the controls.
struct PlayerControls : ::testing::Test {
  void SetUp() override {
    // The window and the UI screen get the same size, so a point computed from the UI layout can
    // be injected as a pointer position without scaling.
    Input::Install(cw.world).SetWindowSize({1920, 1080});
    ink::PointerRouter::Install(cw.world);
    ink::UiSystem::Of(cw.world).SetScreenSize({1920, 1080});
    const ItemRepository& items = *ItemRepository::Instance();
    user = std::make_shared<UserSO>();
    user->FirstWeaponSO = items.Find<WeaponSO>("rifle_assault");
    user->SecondWeaponSO = items.Find<WeaponSO>("pistol_service");
    user->SkinSO = std::make_shared<SkinSO>();
    // The med-kit and the grenade are copied because tests change Amount; writing to the
    // repository's own items would carry over into other tests.
    user->MedSo = std::make_shared<MedSO>(*items.Find<MedSO>("med_bandage"));
    user->MedSo->Amount = 3;
    user->GrenadeSO = std::make_shared<GrenadeSO>(*items.Find<GrenadeSO>("grenade_frag"));
    user->GrenadeSO->Amount = 3;
    previous = GameplayManager::UserPtr();  // the run's profile, which other tests rely on
    GameplayManager::SetUser(user);
    Level::LevelData.Type = TypeLevel::Other;  // a killing hit is a death, not a resurrection offer
    // The controls are created before the player so that they are already listening when its
    // activation is announced.
    controls = ink::SceneLoader::Instantiate(cw.world, "Prefabs/Battle/Controls", nullptr, {})->GetComponent<InputManager>();
    ASSERT_NE(controls, nullptr);
    player = cw.MakePlayer({0, 0, 0});
    cw.Frames(3);  // shown, then announced 0.01 s later
    RevealTouchControls();
  }
  // A desktop shows the touch controls from the first touch on; that touch only reveals them.
  void RevealTouchControls() {
    Tap({640, 20});
    // A failed ASSERT leaves only this helper. Called from SetUp it makes GoogleTest skip the test
    // body, but called from a test body the test carries on.
    ASSERT_TRUE(controls->TouchControlsShown());
  }
  // The profile and the level data are static and outlive the fixture, so they are put back for
  // whatever test runs next.
  void TearDown() override {
    GameplayManager::SetUser(previous);
    Level::LevelData = CurrentLevelData{};
  }

  template <class W>
  ink::Vec2 Centre(const ink::Ref<W>& widget) {
    // Laying out first keeps the bounds from being stale. The centre is then the corner plus half
    // the size: x 100 with width 60 gives 130.
    ink::UiSystem::Of(cw.world).LayOut();
    const ink::ScreenRect r = widget->Owner().template GetComponent<ink::UiRect>()->ScreenBounds();
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  void Press(ink::Vec2 at) {
    // Finger 7 is used for presses and releases alike, so the release ends the touch that Press
    // began. The joystick test uses finger 3 to stay apart from it.
    Input::InjectTouchBegin(7, at);
    cw.Frames(1);
  }
  void Release(ink::Vec2 at) {
    Input::InjectTouchEnd(7, at);
    cw.Frames(1);
  }
  // Takes two frames, one with the finger down and one after it is lifted, so state that lasts
  // only while held is already over on return.
  void Tap(ink::Vec2 at) {
    Press(at);
    Release(at);
  }
  void KeyTap(Key k) {
    Input::InjectKey(k, true);
    cw.Frames(1);
    Input::InjectKey(k, false);
    cw.Frames(1);
  }
  void Kill() {
    DamagerArgs hit;
    hit.Damage = 100000;
    hit.Owner = player;
    player->ApplyDamage(hit);
    cw.Frames(1);
  }
  float X() const { return player->GetTransform().Position().x; }
  // With no weapon in hand this gives an empty id, so a comparison fails cleanly instead of
  // reading through null.
  std::string WeaponId() const { return player->Gun->CurrentWeaponConfig ? player->Gun->CurrentWeaponConfig->Id : ""; }

  test::CreatureWorld cw;
  std::shared_ptr<UserSO> user, previous;
  // Both raw pointers refer to objects that live in cw. A test that destroys the player must
  // assign the new one here, because the helpers read this field.
  InputManager* controls = nullptr;
  Player* player = nullptr;
};

TEST_F(PlayerControls, ActivationBindsOnlyThePlayerAndDeathUnbindsIt) {
  ASSERT_EQ(controls->Bound().size(), 1u);
  EXPECT_EQ(controls->Bound()[0].Get(), player);
  // The dummy gets the same three frames as the player in SetUp, enough for a delayed announcement
  // to arrive before the count is checked again.
  cw.MakeDummy({5, 0, 0}, 10, 10);
  cw.Frames(3);
  EXPECT_EQ(controls->Bound().size(), 1u) << "an enemy's activation binds nothing";
  Kill();
  EXPECT_TRUE(controls->Bound().empty());
}

TEST_F(PlayerControls, FireAreasShootTowardsTheirSideWhileHeld) {
  // The side doubles as the expected gun direction: -1 for the left area, 1 for the right.
  for (int side : {-1, 1}) {
    SCOPED_TRACE(side);
    const ink::Vec2 at = Centre(side < 0 ? controls->eventTriggerLeftFire : controls->eventTriggerRightFire);
    Press(at);
    EXPECT_TRUE(player->Gun->IsFire());
    EXPECT_EQ(player->DirectionWeapon, side);
    Release(at);
    EXPECT_FALSE(player->Gun->IsFire());
  }
}

TEST_F(PlayerControls, RunAreaRunsWhileHeldAndKeepsGoingTowardsTheGunSide) {
  const ink::Vec2 at = Centre(controls->eventRun);
  const float start = X();
  Press(at);
  EXPECT_EQ(player->CurrentState(), StateCreature::Run);
  cw.Frames(30);  // no direction input: the run goes on towards the gun's side (right)
  EXPECT_GT(X(), start + 0.5f);
  Release(at);
  EXPECT_EQ(player->CurrentState(), StateCreature::Idle);
  const float stopped = X();
  // Ten more frames without input show that the run leaves no drift behind.
  cw.Frames(10);
  EXPECT_FLOAT_EQ(X(), stopped);
}

// The steps share one player and build on each other. The frames run between them give an action
// time to finish before the next begins, and the last check still expects the pistol from the
// weapon change.
TEST_F(PlayerControls, ActionButtonsActOnThePlayer) {
  // Jump.
  Tap(Centre(controls->jump));
  EXPECT_TRUE(player->IsJumpTranslate || player->CurrentState() == StateCreature::Jump);
  cw.Frames(90);
  // Change weapon: the pistol comes to hand, the rifle goes on the back.
  Tap(Centre(controls->changeWeapon));
  EXPECT_EQ(WeaponId(), "pistol_service");
  cw.Frames(30);
  // Reload a magazine that has been used.
  player->Gun->GetMagazine()->CurrentAmmo = 1;
  Tap(Centre(controls->reload));
  EXPECT_TRUE(player->Gun->IsReload());
  cw.Frames(300);
  // Heal: one med-kit.
  player->Health.InflictDamage(120);
  const std::int32_t hurt = player->Health.CurrentValue();
  Tap(Centre(controls->healthUse));
  EXPECT_GT(player->Health.CurrentValue(), hurt);
  // One use takes the stock from 3 to 2.
  EXPECT_EQ(user->MedSo->Amount, 2);
  cw.Frames(30);
  // Grenade.
  Tap(Centre(controls->grenadeUse));
  EXPECT_EQ(user->GrenadeSO->Amount, 2);
  cw.Frames(60);
  // Pick-up with nothing on the floor changes nothing.
  Tap(Centre(controls->replaceWeapon));
  EXPECT_EQ(WeaponId(), "pistol_service");
}

// Tries both routes to healing, the button and the H key. With a stock of 0, neither may heal or
// push the amount down to -1.
TEST_F(PlayerControls, HealWithoutMedKitsDoesNothing) {
  user->MedSo->Amount = 0;
  player->Health.InflictDamage(120);
  const std::int32_t hurt = player->Health.CurrentValue();
  Tap(Centre(controls->healthUse));
  KeyTap(Key::H);
  EXPECT_EQ(player->Health.CurrentValue(), hurt);
  EXPECT_EQ(user->MedSo->Amount, 0);
}

TEST_F(PlayerControls, AfterDeathNoControlActsOnThePlayer) {
  Kill();
  ASSERT_EQ(player->CurrentState(), StateCreature::Dead);
  // Held rather than tapped, because firing lasts only as long as the press and would be over by
  // the time a tap returned.
  Press(Centre(controls->eventTriggerRightFire));
  EXPECT_FALSE(player->Gun->IsFire());
  Release(Centre(controls->eventTriggerRightFire));
  // Leaves room in the magazine, so that a missing reload is due to the death and not to a full
  // magazine.
  player->Gun->GetMagazine()->CurrentAmmo = 1;
  // The taps come before the keys because a key press hides the touch controls, and hidden buttons
  // would prove nothing about the player being dead.
  for (auto* b : {&controls->reload, &controls->grenadeUse, &controls->changeWeapon}) Tap(Centre(*b));
  for (Key k : {Key::L, Key::R, Key::G, Key::Q, Key::LeftShift}) KeyTap(k);
  EXPECT_FALSE(player->Gun->IsFire());
  EXPECT_FALSE(player->Gun->IsReload());
  EXPECT_EQ(user->GrenadeSO->Amount, 3);
  EXPECT_EQ(WeaponId(), "rifle_assault");
  EXPECT_EQ(player->CurrentState(), StateCreature::Dead);
}

TEST_F(PlayerControls, DeviceActionsDoWhatTheirWidgetsDo) {
  struct Case {
    const char* what;
    // Called with true to hold the input down and with false to let it go.
    std::function<void(bool)> press;
    // Receives the fixture when it is called, so it reads the current player. The loop replaces
    // the player after each case, and a pointer captured earlier would dangle.
    std::function<bool(PlayerControls&)> done;
  };
  // These helpers return closures that capture their argument by value, so a closure stays valid
  // in the table after the helper has returned.
  auto key = [](Key k) { return [k](bool down) { Input::InjectKey(k, down); }; };
  auto pad = [](ink::GamepadButton b) { return [b](bool down) { Input::InjectGamepadButton(b, down); }; };
  auto firing = [](int side) {
    return [side](PlayerControls& t) { return t.player->Gun->IsFire() && t.player->DirectionWeapon == side; };
  };
  auto reloading = [](PlayerControls& t) { return t.player->Gun->IsReload(); };
  auto running = [](PlayerControls& t) { return t.player->CurrentState() == StateCreature::Run; };
  auto jumping = [](PlayerControls& t) { return t.player->IsJumpTranslate; };
  auto swapped = [](PlayerControls& t) { return t.WeaponId() == "pistol_service"; };
  auto threw = [](PlayerControls& t) { return t.user->GrenadeSO->Amount == 2; };
  const Case cases[] = {
      {"J", key(Key::J), firing(-1)},
      {"L", key(Key::L), firing(1)},
      {"left mouse", [](bool d) { Input::InjectPointerButton(ink::kMouseLeft, d, {960, 300}); }, firing(-1)},
      {"right mouse", [](bool d) { Input::InjectPointerButton(ink::kMouseRight, d, {960, 300}); }, firing(1)},
      {"pad left shoulder", pad(ink::GamepadButton::LeftShoulder), firing(-1)},
      {"pad right shoulder", pad(ink::GamepadButton::RightShoulder), firing(1)},
      {"R", key(Key::R), reloading},
      {"pad X", pad(ink::GamepadButton::X), reloading},
      {"Left Shift", key(Key::LeftShift), running},
      {"pad left stick", pad(ink::GamepadButton::LeftStick), running},
      {"Space", key(Key::Space), jumping},
      {"W", key(Key::W), jumping},
      {"pad A", pad(ink::GamepadButton::A), jumping},
      {"Q", key(Key::Q), swapped},
      {"pad Y", pad(ink::GamepadButton::Y), swapped},
      {"G", key(Key::G), threw},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One round short of full, for example 29 when startAmmo is 30. It is set on every pass
    // because the player, and with it the gun, is new each time.
    player->Gun->GetMagazine()->CurrentAmmo = player->Gun->GetMagazine()->startAmmo - 1;  // room to reload
    c.press(true);
    cw.Frames(1);
    // Checked while the input is still held, since firing and running end on release.
    EXPECT_TRUE(c.done(*this));
    c.press(false);
    cw.Frames(1);
    // Back to a fresh player for the next case.
    ink::Destroy(&player->Owner());
    cw.Frames(1);
    // The profile outlives the player, so a thrown grenade has to be put back by hand; the grenade
    // case expects exactly 3 - 1 = 2.
    user->GrenadeSO->Amount = 3;
    player = cw.MakePlayer({0, 0, 0});
    // Lets the new player be announced and bound to the controls, as in SetUp.
    cw.Frames(3);
  }
}

TEST_F(PlayerControls, AMouseClickOnAShownButtonOnlyHidesTheTouchControlsAndTheNextClickShoots) {
  // Worked out while the controls are shown and then used for both clicks, so the visibility of
  // the controls is what differs between them.
  const ink::Vec2 at = Centre(controls->grenadeUse);
  Input::InjectPointerMove(at);
  Input::InjectPointerButton(ink::kMouseLeft, true, at);
  cw.Frames(1);
  EXPECT_FALSE(player->Gun->IsFire()) << "the press landed on a shown widget";
  EXPECT_FALSE(controls->TouchControlsShown());
  Input::InjectPointerButton(ink::kMouseLeft, false, at);
  cw.Frames(1);
  // The release falls on the same spot after the press has hidden the button, and the stock still
  // at 3 shows that no click was completed.
  EXPECT_EQ(user->GrenadeSO->Amount, 3) << "a hidden button is not pressed";
  Input::InjectPointerButton(ink::kMouseLeft, true, at);
  cw.Frames(1);
  EXPECT_TRUE(player->Gun->IsFire()) << "with the controls hidden the click is the battle's";
  Input::InjectPointerButton(ink::kMouseLeft, false, at);
  cw.Frames(1);
}

TEST_F(PlayerControls, TouchControlsShowWhileTouchIsInUseAndHideAfterAKeyAMouseButtonOrAPad) {
  struct Case {
    const char* device;
    std::function<void(bool)> press;
  };
  const Case cases[] = {
      {"key", [](bool d) { Input::InjectKey(Key::H, d); }},
      {"mouse button", [](bool d) { Input::InjectPointerButton(ink::kMouseRight, d, {20, 20}); }},
      {"pad button", [](bool d) { Input::InjectGamepadButton(ink::GamepadButton::X, d); }},
      {"pad stick", [](bool d) { Input::InjectGamepadAxis(ink::GamepadAxis::LeftX, d ? 0.9f : 0.0f); }},
  };
  auto* group = controls->touchControls.Get();
  ASSERT_NE(group, nullptr);
  for (const Case& c : cases) {
    // Needed on every pass, because the case before it ended with the controls hidden.
    RevealTouchControls();
    EXPECT_EQ(group->alpha, 1.0f) << c.device;
    EXPECT_TRUE(group->blocksRaycasts) << c.device;
    c.press(true);
    cw.Frames(1);
    c.press(false);
    cw.Frames(1);
    // Read after the release, so this also shows that letting go of the input does not bring the
    // controls back.
    EXPECT_FALSE(controls->TouchControlsShown()) << c.device;
    EXPECT_EQ(group->alpha, 0.0f) << c.device;
    EXPECT_FALSE(group->blocksRaycasts) << c.device << ": hidden controls let presses through";
  }
  Input::InjectPointerMove({300, 300});
  cw.Frames(1);
  EXPECT_FALSE(controls->TouchControlsShown()) << "moving the mouse is no reason to show them";
}

TEST_F(PlayerControls, FloorWeaponInTheTriggerAreaIsPickedUpWithTheButton) {
  ink::GameObject* dropped = ink::Instantiate("Prefabs/Weapon/weapon droped", ink::Vec3{0, 0, 0});
  ASSERT_NE(dropped, nullptr);
  auto* floor = dropped->GetComponent<WeaponDroped>();
  floor->Init(ItemRepository::Instance()->Find<WeaponSO>("shotgun_pump"), nullptr);
  auto* collider = dropped->GetComponentInChildren<ink::Collider2D>();
  ASSERT_NE(collider, nullptr);
  std::vector<bool> shown;
  // Keeps the reported states for this player in order. A state may be reported more than once, so
  // the checks look at the last entry.
  ink::Connection c = Creature::EventCollisionWeaponInFloor.Subscribe(
      [&](Creature* who, bool state, const std::string&) { if (who == player) shown.push_back(state); });
  // The trigger callbacks are called directly, which makes entering and leaving the area
  // independent of where the physics puts the bodies.
  player->OnTriggerStay2D(*collider);
  EXPECT_EQ(player->CurrentReplacement.Get(), floor);
  ASSERT_FALSE(shown.empty());
  EXPECT_TRUE(shown.back()) << "the pick-up button shows";
  player->OnTriggerExit2D(*collider);
  EXPECT_FALSE(shown.back());
  // Leaving the area withdrew the offer, so it has to be entered again before the button can pick
  // anything up.
  player->OnTriggerStay2D(*collider);
  c.Disconnect();
  Tap(Centre(controls->replaceWeapon));
  EXPECT_EQ(WeaponId(), "shotgun_pump") << "the picked gun comes to hand, the held one goes to the floor";
}

TEST_F(PlayerControls, ShortcutsAndReleasesOfTheKeyboard) {
  // Left Shift held runs, released stops; F acts on its release.
  Input::InjectKey(Key::LeftShift, true);
  cw.Frames(1);
  EXPECT_EQ(player->CurrentState(), StateCreature::Run);
  Input::InjectKey(Key::LeftShift, false);
  cw.Frames(1);
  EXPECT_EQ(player->CurrentState(), StateCreature::Idle);
  Input::InjectKey(Key::F, true);
  cw.Frames(1);
  // A jump bound to the press would already show here, one frame after the key went down.
  EXPECT_FALSE(player->IsJumpTranslate);
  Input::InjectKey(Key::F, false);
  cw.Frames(1);
  EXPECT_TRUE(player->IsJumpTranslate);
}

TEST_F(PlayerControls, KeyboardWinsOverTheJoystickWhichDrivesWithoutIt) {
  ink::Ref<ink::Joystick> stick = player->joystick;
  ASSERT_TRUE(stick);
  const ink::Vec2 centre = Centre(stick);
  Input::InjectTouchBegin(3, centre);
  cw.Frames(1);
  Input::InjectTouchMove(3, centre + ink::Vec2{200, 0});  // stick pushed right
  cw.Frames(1);
  // Fatal, because without a deflected stick the movement checks below would say nothing about
  // which input wins.
  ASSERT_GT(stick->Horizontal(), 0.5f);
  float start = X();
  cw.Frames(20);
  EXPECT_GT(X(), start + 0.2f) << "the joystick drives when no key is held";
  // The finger still holds the stick to the right, so the two inputs now pull in opposite
  // directions.
  Input::InjectKey(Key::A, true);
  cw.Frames(10);
  // Measured only after ten frames with A held, so that the change from right to left is not
  // counted against the keyboard.
  start = X();
  cw.Frames(20);
  EXPECT_LT(X(), start - 0.2f) << "the keyboard wins";
  Input::InjectKey(Key::A, false);
  Input::InjectTouchEnd(3, centre);
  cw.Frames(2);
}

TEST_F(PlayerControls, HeadShakeRunsOnlyWithHorizontalInput) {
  auto* animator = cw.world.CreateObject("Head Shake", &player->Owner())->AddComponent<ink::Animator>();
  // An empty controller is enough, as the test looks only at whether the animator is enabled.
  animator->SetController(std::make_shared<ink::AnimatorController>());
  player->animatorHeadShake = animator;
  Input::InjectKey(Key::D, true);
  cw.Frames(5);
  EXPECT_TRUE(animator->Enabled());
  Input::InjectKey(Key::D, false);
  cw.Frames(30);  // the axis eases back to 0
  EXPECT_FALSE(animator->Enabled());
}

TEST_F(PlayerControls, NoMovementWhileDeadOrPickingUp) {
  // Death comes last because this player does not come back from it.
  for (StateCreature s : {StateCreature::Weapon_pickup, StateCreature::Dead}) {
    SCOPED_TRACE(static_cast<int>(s));
    if (s == StateCreature::Dead) {
      Kill();
    } else {
      player->StateController->ChangeState(s);
    }
    const float start = X();
    Input::InjectKey(Key::D, true);
    // One frame lets the held key reach the input state; otherwise Move would be called without
    // any direction and standing still would prove nothing.
    cw.Frames(1);
    // Move is called directly, up to ten times. The state is tested before each call, so the loop
    // stops if the pick-up ends early and no permitted movement is counted.
    for (int i = 0; i < 10 && player->CurrentState() == s; ++i) player->Move();
    EXPECT_FLOAT_EQ(X(), start);
    Input::InjectKey(Key::D, false);
    // Gives the horizontal axis time to ease back to 0, so the next state starts without leftover
    // input.
    cw.Frames(30);
  }
}

}  // namespace
}  // namespace inkfront
