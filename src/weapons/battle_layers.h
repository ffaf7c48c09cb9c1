#pragma once
// The battle's physics layers and who meets whom. Filtering is the cheapest speed-up Box2D has,
// and it keeps bullets from stopping at things that are not targets.
//
//   Creature  bodies that walk: meet floors, crates, pick-ups, sight sensors and Default; not
//             each other
//   HitArea   body-part triggers with a Target: meet bullets, sight sensors and Default (fire)
//   Bullet    meets hit areas, crates and floors only
//   Floor     ground and platforms (tag "floor"): meet everything but hit areas, sight and floors
//   Pickup    floor weapons, air drops: meet creatures, floors, crates and Default
//   Sight     vision sensors: meet creatures and hit areas only, never each other
//   Box       crates (their Target sits on the crate's own collider): meet creatures, bullets,
//             floors, pick-ups, crates and Default
//   Grenade   thrown grenades: meet floors and crates only, so a grenade leaves its thrower
//   Default   everything else (fire areas, resting pick-ups): meets creatures, hit areas, floors,
//             pick-ups, crates and itself
#include <array>
#include <string_view>

namespace ink {
class World;
}

namespace inkfront {

struct BattleLayer {
  static constexpr int Creature = 8;
  static constexpr int HitArea = 9;
  static constexpr int Bullet = 10;
  static constexpr int Floor = 11;
  static constexpr int Pickup = 12;
  static constexpr int Sight = 13;
  static constexpr int Box = 14;
  static constexpr int Grenade = 15;
};

// Gives the layer numbers their names, so templates may name them. Idempotent.
void DefineBattleLayers();
// Names the layers and sets the world's collision matrix for every pair that involves them.
void SetupBattleLayers(ink::World& world);

}  // namespace inkfront
