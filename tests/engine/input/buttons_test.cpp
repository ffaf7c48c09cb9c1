// Pressed / held / released across frames, the same script for every kind of button.
#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "input_fixture.h"

namespace ink {
namespace {

// Puts one kind of button behind the same four functions, so that a single set of scripts can run
// on all of them.
struct Device {
  const char* name;
  std::function<void(bool down)> set;
  std::function<bool()> down, held, up;
};

// The functions capture nothing and go through Input's static calls, so the list depends on no
// fixture object. The trigger is pressed here as a button, not moved as an axis.
std::vector<Device> Devices() {
  return {
      {"key", [](bool d) { Input::InjectKey(Key::Space, d); }, [] { return Input::GetKeyDown(Key::Space); },
       [] { return Input::GetKey(Key::Space); }, [] { return Input::GetKeyUp(Key::Space); }},
      {"mouse", [](bool d) { Input::InjectPointerButton(kMouseRight, d, {5, 5}); },
       [] { return Input::GetMouseButtonDown(kMouseRight); }, [] { return Input::GetMouseButton(kMouseRight); },
       [] { return Input::GetMouseButtonUp(kMouseRight); }},
      {"gamepad", [](bool d) { Input::InjectGamepadButton(GamepadButton::X, d); },
       [] { return Input::GetButtonDown(GamepadButton::X); }, [] { return Input::GetButton(GamepadButton::X); },
       [] { return Input::GetButtonUp(GamepadButton::X); }},
      {"trigger", [](bool d) { Input::InjectGamepadButton(GamepadButton::RightTrigger, d); },
       [] { return Input::GetButtonDown(GamepadButton::RightTrigger); },
       [] { return Input::GetButton(GamepadButton::RightTrigger); },
       [] { return Input::GetButtonUp(GamepadButton::RightTrigger); }},
  };
}

// Each step: events before the frame ("+" press, "-" release), then what the frame reads as
// went-down, held, went-up ("D", "H", "U", "." for none).
struct Step {
  std::string events;
  std::string expected;
};
// A named run of frames that begins with the button at rest.
struct Script {
  const char* name;
  std::vector<Step> steps;
};

// The edges record what happened since the last frame, the held state how it ended. A tap "+-"
// thus reads "D.U", down and up but not held. "-+" on a held button reads "DHU", as it was let go,
// pressed again and is still down.
const Script kScripts[] = {
    {"press, hold, release", {{"+", "DH."}, {"", ".H."}, {"", ".H."}, {"-", "..U"}, {"", "..."}}},
    {"tap between two frames shows both edges", {{"+-", "D.U"}, {"", "..."}}},
    {"repeated press while held is no new edge", {{"+", "DH."}, {"+", ".H."}}},
    {"release without press is ignored", {{"-", "..."}}},
    {"release and press again between frames", {{"+", "DH."}, {"-+", "DHU"}, {"", ".H."}}},
};

class Buttons : public test::InputTest {};

TEST_F(Buttons, EdgesLastOneFrameForEveryDevice) {
  for (const Device& device : Devices()) {
    for (const Script& script : kScripts) {
      for (std::size_t i = 0; i < script.steps.size(); ++i) {
        // All events of a step arrive before the one Frame call, so they count as happening
        // between the same two frames.
        for (char c : script.steps[i].events) device.set(c == '+');
        Frame();
        std::string got = std::string(device.down() ? "D" : ".") + (device.held() ? "H" : ".") + (device.up() ? "U" : ".");
        EXPECT_EQ(got, script.steps[i].expected) << device.name << ", " << script.name << ", frame " << i;
      }
      // Some scripts end with the button held. Without this release and the extra frame, the next
      // script's first press would show no edge.
      device.set(false);
      Frame();
    }
  }
}

TEST_F(Buttons, OtherButtonsStayUntouched) {
  Input::InjectKey(Key::A, true);
  Frame();
  EXPECT_TRUE(Input::GetKey(Key::A));
  EXPECT_FALSE(Input::GetKey(Key::D));
  EXPECT_FALSE(Input::GetKeyDown(Key::D));
  EXPECT_FALSE(Input::GetButton(GamepadButton::A)) << "keys and pad buttons share no state";
}

TEST_F(Buttons, KeyRepeatIsNotANewPress) {
  Input::InjectKey(Key::D, true);
  Frame();
  // Sent as a real SDL event, because the repeat mark is part of the event and InjectKey has no
  // argument for it. SDL sets it on the key-down events that a held key goes on producing.
  SDL_Event repeat{};
  repeat.key.type = SDL_KEYDOWN;
  repeat.key.repeat = 1;
  repeat.key.keysym.sym = SDLK_d;
  Input::HandleEvent(repeat);
  Frame();
  EXPECT_TRUE(Input::GetKey(Key::D));
  EXPECT_FALSE(Input::GetKeyDown(Key::D));
}

// No release is injected for any of the three buttons; the focus event alone must let go of them.
TEST_F(Buttons, LosingFocusReleasesEverythingHeld) {
  Input::InjectKey(Key::D, true);
  Input::InjectPointerButton(kMouseLeft, true, {1, 1});
  Input::InjectGamepadButton(GamepadButton::A, true);
  Frame();
  SDL_Event focus{};
  focus.window.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Input::HandleEvent(focus);
  // The forced release goes through a normal frame and gives an up edge, so code waiting for a
  // release still sees one.
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(Key::D));
  EXPECT_TRUE(Input::GetMouseButtonUp(kMouseLeft));
  EXPECT_TRUE(Input::GetButtonUp(GamepadButton::A));
  EXPECT_FALSE(Input::GetKey(Key::D) || Input::GetMouseButton(kMouseLeft) || Input::GetButton(GamepadButton::A));
}

TEST_F(Buttons, StateIsFrozenUntilTheNextFrame) {
  Frame();
  // Injected after the frame has run, so the press is stored until the next one and gives its down
  // edge there.
  Input::InjectKey(Key::E, true);
  EXPECT_FALSE(Input::GetKey(Key::E)) << "input arriving mid-frame waits for the next frame";
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(Key::E));
}

TEST_F(Buttons, NoInputSystemReadsAsNothing) {
  // Unlike the fixture's world, this one never gets Input::Install. After its tick the reads have
  // to give false, empty and zero, even though a key was injected.
  World bare;
  Input::InjectKey(Key::A, true);
  bare.Tick(1.0f / 60);
  EXPECT_FALSE(Input::GetKey(Key::A));
  EXPECT_TRUE(Input::Touches().empty());
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

}  // namespace
}  // namespace ink
