/*
 * Holds the layer names and the list of pairs that collide, and writes both into the engine.
 * SetupBattleLayers names the layers, gathers them together with Default, and sets every
 * combination from kMeet. A pair absent from that list is switched off explicitly, so a new layer
 * needs entries in both tables.
 */
#include "weapons/battle_layers.h"

#include <utility>

#include "engine/object/layers.h"
#include "engine/physics/physics_world.h"

namespace inkfront {
namespace {

// Takes part in the matrix but is not in kLayers, so DefineBattleLayers does not name it.
constexpr int kDefault = 0;

struct Named {
  int layer;
  const char* name;
};
constexpr std::array<Named, 8> kLayers{{{BattleLayer::Creature, "Creature"},
                                        {BattleLayer::HitArea, "HitArea"},
                                        {BattleLayer::Bullet, "Bullet"},
                                        {BattleLayer::Floor, "Floor"},
                                        {BattleLayer::Pickup, "Pickup"},
                                        {BattleLayer::Sight, "Sight"},
                                        {BattleLayer::Box, "Box"},
                                        {BattleLayer::Grenade, "Grenade"}}};

// The pairs that meet; every other pair among Default and the battle layers is ignored.
constexpr std::array<std::pair<int, int>, 20> kMeet{{
    {BattleLayer::Creature, BattleLayer::Floor},
    {BattleLayer::Creature, BattleLayer::Box},
    {BattleLayer::Creature, BattleLayer::Pickup},
    {BattleLayer::Creature, BattleLayer::Sight},
    {BattleLayer::Creature, kDefault},
    {BattleLayer::HitArea, BattleLayer::Bullet},
    {BattleLayer::HitArea, BattleLayer::Sight},
    {BattleLayer::HitArea, kDefault},
    {BattleLayer::Bullet, BattleLayer::Floor},
    {BattleLayer::Bullet, BattleLayer::Box},
    {BattleLayer::Floor, BattleLayer::Pickup},
    {BattleLayer::Floor, BattleLayer::Box},
    {BattleLayer::Floor, kDefault},
    {BattleLayer::Pickup, BattleLayer::Box},
    {BattleLayer::Pickup, kDefault},
    {BattleLayer::Box, BattleLayer::Box},
    {BattleLayer::Box, kDefault},
    {BattleLayer::Grenade, BattleLayer::Floor},
    {BattleLayer::Grenade, BattleLayer::Box},
    {kDefault, kDefault},
}};

// Each pair is listed once and matched both ways: Creature (8) with Floor (11) is found for 8, 11
// and for 11, 8. Creature with itself is not listed, so it gives false.
bool Meet(int a, int b) {
  for (auto [x, y] : kMeet)
    if ((x == a && y == b) || (x == b && y == a)) return true;
  return false;
}

}  // namespace

void DefineBattleLayers() {
  for (const Named& n : kLayers) ink::Layers::Define(n.layer, n.name);
}

void SetupBattleLayers(ink::World& world) {
  DefineBattleLayers();
  ink::PhysicsWorld& physics = ink::PhysicsWorld::Of(world);
  // One slot more than kLayers for Default, which takes index 0; the battle layers follow from
  // index 1.
  std::array<int, kLayers.size() + 1> all{};
  all[0] = kDefault;
  for (std::size_t i = 0; i < kLayers.size(); ++i) all[i + 1] = kLayers[i].layer;
  // Nine layers give 81 calls. Mixed pairs are set twice with the same answer, and pairs with a
  // layer outside this list are left as they were.
  for (int a : all)
    for (int b : all) physics.SetLayerCollision(a, b, Meet(a, b));
}

}  // namespace inkfront
