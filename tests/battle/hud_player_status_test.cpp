// The player's status panel: health, armour and ammunition as the counters and the gun hold them.
#include <gtest/gtest.h>

#include <string>

#include "battle/hud/player_status_view.h"
#include "battle/register_level.h"
#include "creatures/creature_fixture.h"
#include "creatures/player.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "weapons/gun.h"
#include "weapons/magazine.h"

namespace inkfront::test {
namespace {

// The expected texts are read from the counters and the magazine each time, so the test does not
// depend on the player's starting values or on how a hit is divided between armour and health.
TEST(PlayerStatus, TextsFollowHealthArmourAndAmmunitionAcrossEndlessAmmunitionAndBack) {
  RegisterLevelComponents();
  CreatureWorld w;
  ink::GameObject* hud = w.world.CreateObject("HUD");
  hud->AddComponent<ink::Canvas>();
  auto text = [&](const char* name) { return w.world.CreateObject(name, hud)->AddComponent<ink::Text>(); };
  auto* view = hud->AddComponent<PlayerStatusView>();
  view->healthText = text("Health");
  view->armorText = text("Armour");
  view->ammoText = text("Ammo");
  Player* player = w.MakePlayer({0, 0, 0});
  w.Frames(2);  // announced 0.01 s after it is shown
  ASSERT_TRUE(player->Gun && player->Gun->GetMagazine());
  Magazine& magazine = *player->Gun->GetMagazine();
  // Composes the text from the magazine as it is at the call, for instance "30 / 90".
  auto counted = [&] {
    return std::to_string(magazine.CurrentAmmo) + " / " + std::to_string(magazine.CurrentAmmoTotal);
  };
  EXPECT_EQ(view->healthText->text, std::to_string(player->Health.CurrentValue()));
  EXPECT_EQ(view->armorText->text, std::to_string(player->Armor.CurrentValue()));
  EXPECT_EQ(view->ammoText->text, counted());

  DamagerArgs hit;
  hit.Damage = 7;
  player->ApplyDamage(hit);
  // Written straight into the field, without any event, so the view has to compare the counts
  // itself on each frame.
  magazine.CurrentAmmo -= 3;
  w.Frames(1);
  EXPECT_EQ(view->healthText->text, std::to_string(player->Health.CurrentValue()));
  EXPECT_EQ(view->armorText->text, std::to_string(player->Armor.CurrentValue()));
  EXPECT_EQ(view->ammoText->text, counted());

  player->Gun->LocalInfiniteAmmo = true;
  w.Frames(1);
  EXPECT_EQ(view->ammoText->text, "\u221E");
  // The counts have not changed since they were last shown. A view that rewrote its text only when
  // a count changed would keep the infinity sign here.
  player->Gun->LocalInfiniteAmmo = false;  // the same counts as before the endless spell
  w.Frames(1);
  EXPECT_EQ(view->ammoText->text, counted());
}

}  // namespace
}  // namespace inkfront::test
