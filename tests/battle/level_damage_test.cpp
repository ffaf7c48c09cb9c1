// What the level shows for hits and pick-ups: damage numbers, the red border, the pick-up button.
#include <gtest/gtest.h>

#include "battle/hud/damage_text.h"
#include "battle/register_level.h"
#include "creatures/creature_fixture.h"
#include "engine/ui/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace inkfront::test {
namespace {

class LevelHits : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterLevelComponents();
    ink::GameObject* canvas = w.world.CreateObject("HUD");
    canvas->AddComponent<ink::Canvas>();
    container = w.world.CreateObject("Numbers", canvas);
    w.level->containerDamageTextNotification = container;
    ink::GameObject* border = w.world.CreateObject("Border", canvas);
    auto* animator = border->AddComponent<ink::Animator>();
    animator->controller = "Animations/ui/hud_border_flash";
    w.level->animBorderBloodDamage = animator;
    pickup = w.world.CreateObject("Pick-up", canvas);
    pickup->SetActive(false);
    w.level->buttonWeaponReplacement = pickup;
    w.level->textIdWeaponButtonReplacment = w.world.CreateObject("Id", canvas)->AddComponent<ink::Text>();
    w.Frames(1);
  }

  Dummy* Tagged(const char* tag, ink::Vec3 at = {0, 0, 0}) {
    Dummy* d = w.MakeDummy(at, 0, 100);
    d->Owner().SetTag(tag);
    return d;
  }

  static void Hit(Creature* c, int damage) {
    DamagerArgs hit;
    hit.Damage = damage;
    hit.Owner = c;  // a bullet names the creature it hit
    c->ApplyDamage(hit);
  }

  CreatureWorld w;
  ink::GameObject* container = nullptr;
  ink::GameObject* pickup = nullptr;
};

struct HitCase {
  const char* tag;
  std::size_t numbers;
  bool border;
};

TEST_F(LevelHits, OnlyEnemiesGetNumbersAndOnlyThePlayerFlashesTheBorder) {
  const HitCase cases[] = {{"enemy", 1, false}, {"zombie", 0, false}, {"car", 0, false},
                           {"ally", 0, false},  {"player", 0, true}};
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.tag);
    w.level->animBorderBloodDamage->Play("Idle");
    const std::size_t before = container->Children().size();
    Hit(Tagged(c.tag, {3, 0, 0}), 12);
    EXPECT_EQ(container->Children().size() - before, c.numbers);
    EXPECT_EQ(w.level->animBorderBloodDamage->IsInState("Flash"), c.border);
  }
  auto* number = container->Children().front()->GetComponent<DamageText>();
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->damage->text, "-12");
  EXPECT_NEAR(number->GetTransform().Position().x, 3.05f, 0.051f);
}

TEST_F(LevelHits, ThePickUpButtonFollowsThePlayersWeapon) {
  Dummy* player = Tagged("player");
  Dummy* enemy = Tagged("enemy");
  Creature::EventCollisionWeaponInFloor(player, true, "rifle_assault");
  EXPECT_TRUE(pickup->ActiveSelf());
  EXPECT_EQ(w.level->textIdWeaponButtonReplacment->text, "rifle_assault");
  Creature::EventCollisionWeaponInFloor(enemy, false, "smg_box");
  EXPECT_TRUE(pickup->ActiveSelf());
  EXPECT_EQ(w.level->textIdWeaponButtonReplacment->text, "rifle_assault");
  Creature::EventCollisionWeaponInFloor(player, false, "rifle_assault");
  EXPECT_FALSE(pickup->ActiveSelf());
}

}  // namespace
}  // namespace inkfront::test
