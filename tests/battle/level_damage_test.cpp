// What the level shows for hits and pick-ups: damage numbers, the red border, the pick-up button
// with the floor weapon's name.
#include <gtest/gtest.h>

#include "battle/hud/damage_text.h"
#include "battle/register_level.h"
#include "core/constants.h"
#include "core/item_catalogue.h"
#include "core/item_repository.h"
#include "core/weapon_so.h"
#include "creatures/creature_fixture.h"
#include "engine/object/scene_loader.h"
#include "engine/physics/box_collider2d.h"
#include "engine/text/shaping.h"
#include "engine/ui/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "localization/localization_service.h"
#include "localization/system_language.h"
#include "support/trigger_player.h"
#include "weapons/battle_layers.h"
#include "weapons/weapon_droped.h"

namespace inkfront::test {
namespace {

// Gives the level a number container, an animated border, a pick-up button and its label, all made
// here and handed over through public fields. The tests then cause a hit or a weapon contact and
// read the result from these same objects.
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
    // Hidden from the start, so a visible button later proves that the level switched it on.
    pickup->SetActive(false);
    w.level->buttonWeaponReplacement = pickup;
    w.level->textIdWeaponButtonReplacment = w.world.CreateObject("Id", canvas)->AddComponent<ink::Text>();
    // The real sheet, in English until a test says otherwise (the language outlives the world).
    localization = w.world.CreateObject("Localization")->AddComponent<LocalizationService>();
    localization->ChangeLanguage(SystemLanguage::English);
    w.Frames(1);
  }
  void TearDown() override { localization->ChangeLanguage(SystemLanguage::English); }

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
  LocalizationService* localization = nullptr;
  ink::GameObject* container = nullptr;
  ink::GameObject* pickup = nullptr;
};

// One hit and what it should cause: numbers is how many children the container gains, not the
// damage shown, and border is whether the animator ends in Flash.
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
    // The cases share one animator, so it goes back to Idle first; a Flash left by an earlier hit
    // would otherwise count for this one.
    w.level->animBorderBloodDamage->Play("Idle");
    // Numbers from earlier cases stay in the container, so the test compares counts: the enemy
    // takes it from 0 to 1, and the zombie must leave it at 1.
    const std::size_t before = container->Children().size();
    Hit(Tagged(c.tag, {3, 0, 0}), 12);
    EXPECT_EQ(container->Children().size() - before, c.numbers);
    EXPECT_EQ(w.level->animBorderBloodDamage->IsInState("Flash"), c.border);
  }
  auto* number = container->Children().front()->GetComponent<DamageText>();
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->damage->text, "-12");
  // The dummy stands at x 3 and the check accepts about 2.999 to 3.101, so the number may appear
  // up to 0.1 to the right.
  EXPECT_NEAR(number->GetTransform().Position().x, 3.05f, 0.051f);
}

TEST_F(LevelHits, ThePickUpButtonFollowsThePlayersWeapon) {
  Dummy* player = Tagged("player");
  Dummy* enemy = Tagged("enemy");
  Creature::EventCollisionWeaponInFloor(player, true, "rifle_assault");
  EXPECT_TRUE(pickup->ActiveSelf());
  EXPECT_EQ(w.level->textIdWeaponButtonReplacment->text, "Assault Rifle");
  // Leaving a weapon hides the button only for the player: this enemy's event carries false and
  // another id, and must change neither the button nor the name.
  Creature::EventCollisionWeaponInFloor(enemy, false, "smg_box");
  EXPECT_TRUE(pickup->ActiveSelf());
  EXPECT_EQ(w.level->textIdWeaponButtonReplacment->text, "Assault Rifle");
  Creature::EventCollisionWeaponInFloor(player, false, "rifle_assault");
  EXPECT_FALSE(pickup->ActiveSelf());
}

TEST_F(LevelHits, APlayerOverAFloorWeaponSeesItsNameInTheLanguageOnThePickUpButton) {
  ink::GameObject* floor = w.world.CreateObject("Floor");
  floor->SetTag(Constants::TAG_FLOOR);
  floor->SetLayer(BattleLayer::Floor);
  // The box is 1 high, so its centre at -0.5 puts the top edge at 0, the height where the players
  // are placed.
  floor->GetTransform().SetPosition({0, -0.5f, 0});
  floor->AddComponent<ink::BoxCollider2D>()->SetSize({40, 1});
  const auto catalogue = LoadItemRepository();
  ASSERT_TRUE(catalogue);
  ink::GameObject* dropped = ink::SceneLoader::Instantiate(w.world, Constants::PATH_WEAPON_DROPED, nullptr,
                                                             ink::Vec3{1, 1, 0});
  dropped->GetComponent<WeaponDroped>()->Init(catalogue->Find<WeaponSO>("pistol_service"), nullptr);
  w.Frames(90);  // it lands

  struct Case {
    int language;
    std::string name;
  };
  const Case cases[] = {{SystemLanguage::German, "Dienstpistole"},
                        {SystemLanguage::Arabic, ink::ShapeRightToLeft("مسدس الخدمة")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    localization->ChangeLanguage(c.language);
    // A new player for each case makes a new contact after the language change, so the label has
    // to come from the new language.
    Player* player = MakeTriggerPlayer(w.world, {1, 0, 0});
    w.Frames(6);
    EXPECT_TRUE(pickup->ActiveSelf());
    EXPECT_EQ(w.level->textIdWeaponButtonReplacment->text, c.name);
    ink::Destroy(&player->Owner());
    w.Frames(6);
  }
}

}  // namespace
}  // namespace inkfront::test
