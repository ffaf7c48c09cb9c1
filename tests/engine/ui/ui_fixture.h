#pragma once
// A world with a UI system and a 1920×1080 canvas, and a helper to add rectangles to it.
#include <gtest/gtest.h>

#include "engine/object/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/register_ui.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace ink::test {

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() : ui(UiSystem::Of(world)) {
    RegisterUiComponents();
    canvasObject = world.CreateObject("Canvas");
    canvas = canvasObject->AddComponent<Canvas>();
    ui.SetScreenSize({1920, 1080});
  }

  // A rectangle anchored at one point of its parent (both anchors the same), pivot at that point too.
  GameObject* Rect(const char* name, Vec2 anchor, Vec2 position, Vec2 size, GameObject* parent = nullptr) {
    GameObject* o = world.CreateObject(name, parent ? parent : canvasObject);
    auto* r = o->AddComponent<UiRect>();
    r->anchorMin = r->anchorMax = r->pivot = anchor;
    r->anchoredPosition = position;
    r->sizeDelta = size;
    return o;
  }

  World world;
  UiSystem& ui;
  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace ink::test
