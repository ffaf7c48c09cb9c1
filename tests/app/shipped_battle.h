#pragma once
// A shipped battle scene loaded as the program loads it, with the player in, for tests that play
// or look at a real level.
#include <gtest/gtest.h>

#include <functional>

#include "app/battle_world.h"
#include "app/registration.h"
#include "battle/level.h"
#include "creatures/player.h"
#include "engine/object/assets.h"
#include "engine/object/world.h"
#include "meta/game_data.h"

namespace inkfront::test {

struct ShippedBattle {
  explicit ShippedBattle(const char* scene = "Destroyer 1") {
    ink::Assets::SetRoot({});
    RegisterAllComponents();
    LoadGameData();
    PrepareGameWorld(world);
    EXPECT_TRUE(world.LoadSceneNow(scene));
    Frames(30);  // the player is in
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Tick(1.0f / 60.0f);
  }
  // Down one frame, up the next, as a finger or a key does.
  void Tap(const std::function<void(bool)>& press) {
    press(true);
    Frames(1);
    press(false);
    Frames(1);
  }
  Level& level() { return *Level::Instance; }
  Player* player() {
    auto players = world.FindObjectsOfType<Player>();
    return players.empty() ? nullptr : players.front();
  }
  ink::World world;
};

}  // namespace inkfront::test
