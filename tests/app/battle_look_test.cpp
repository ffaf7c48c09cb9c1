// What a player sees of a real battle: the result table's heading and rolling numbers, the hit
// markers of the player's own shots, the reload bar, the scenery's palette, and the training
// level's guide, from the shipped scenes and templates.
#include <gtest/gtest.h>

#include <string>

#include "app/battle_world.h"
#include "app/registration.h"
#include "battle/guide/training_guide.h"
#include "battle/hud/count_up_text.h"
#include "battle/hud/pool_object.h"
#include "battle/level.h"
#include "battle/level_reward.h"
#include "creatures/enemy.h"
#include "creatures/player.h"
#include "engine/input/input.h"
#include "engine/input/key.h"
#include "engine/object/assets.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/camera.h"
#include "engine/render/parallax_layer.h"
#include "engine/render/scenery_palette.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sky_gradient.h"
#include "engine/render/camera2d.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/text.h"
#include "meta/game_data.h"
#include "app/shipped_battle.h"
#include "meta/gameplay_manager.h"
#include "weapons/gun.h"
#include "weapons/magazine.h"

namespace inkfront {
namespace {

struct Battle : test::ShippedBattle {
  using ShippedBattle::ShippedBattle;
  // Counts sprite renderers whose object has this name. Objects already marked for destruction can
  // still be found in the world, so they are left out.
  int Named(const std::string& name) {
    int n = 0;
    for (ink::SpriteRenderer* r : world.FindObjectsOfType<ink::SpriteRenderer>())
      if (r->Owner().Name() == name && !r->Owner().IsDestroying()) ++n;
    return n;
  }
};

TEST(ResultTable, HeadsWithTheResultAndRollsEveryRowUpToTheCreditedValues) {
  // Each result gets a battle of its own, so the second table does not start from the first one's
  // numbers.
  for (GameResult result : {GameResult::Win, GameResult::Lose}) {
    Battle b("Destroyer 1");
    Level& l = b.level();
    l.score = 12.5f;  // credited as 12
    l.comboPoint = 3;
    l.currentLevelKills = 25;
    l.ShowResultTable(result, 0);
    // One frame is enough for the heading and captions but not for the rolls, which is what the
    // money check below relies on.
    b.Frames(1);
    ASSERT_TRUE(l.TableShown());
    const bool won = result == GameResult::Win;
    EXPECT_EQ(l.finalResultText->text, won ? "Victory" : "Defeat");
    EXPECT_EQ(l.finalResultText->color, won ? l.victoryColor : l.defeatColor);
    EXPECT_EQ(l.finalDifficaltyText->text, "Easy") << "the difficulty stays under the heading";
    const ink::GameObject* caption = l.popUpResult->Find("Card/Score/Score Caption");
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->GetComponent<ink::Text>()->text, "Score") << "rows are labelled from the table's first frame";
    // The expected amounts come from the reward function itself, so a change to its formula does
    // not break this test; only a table that disagrees with it does.
    const LevelReward reward = ComputeReward(3, DifficultyType::Easy, 12.5f);
    EXPECT_NE(l.finalMoneyText->text, std::to_string(reward.Money)) << "the money rolls up, not jumps";
    b.Frames(120);  // every row has had its delay and its roll
    EXPECT_EQ(l.finalScoreText->text, "12");
    EXPECT_EQ(l.finalComboText->text, "3");
    EXPECT_EQ(l.finalKillsText->text, "25");
    EXPECT_EQ(l.finalMoneyText->text, std::to_string(reward.Money));
    EXPECT_EQ(l.finalExperienceText->text, std::to_string(reward.Experience));
    // The time depends on how long the battle ran, so only its unit is checked.
    EXPECT_EQ(l.finalTimeText->text.back(), 's');
  }
}

TEST(ResultTable, TheDoubledRewardRollsOnFromTheShownValue) {
  Battle b("Destroyer 1");
  Level& l = b.level();
  l.ShowResultTable(GameResult::Win, 0);
  // Lets the first roll finish, so that the doubling starts from a settled number.
  b.Frames(120);
  // Read before X2Reward() so that both bounds below refer to the undoubled amount. With 40, the
  // text two frames later must lie between 40 and 79: a roll restarted from zero falls below, a
  // jump to the end gives 80.
  const int money = l.currentLevelMoney;
  l.X2Reward();
  b.Frames(2);
  const int shown = std::stoi(l.finalMoneyText->text);
  EXPECT_GE(shown, money);
  EXPECT_LT(shown, 2 * money) << "on its way from " << money;
  b.Frames(120);
  EXPECT_EQ(l.finalMoneyText->text, std::to_string(2 * money));
}

TEST(HitMarkers, FlashOnlyWhereThePlayersOwnShotsLand) {
  Battle b("Destroyer 1");
  Enemy* enemy = nullptr;
  // Enemies arrive some time into the battle, so frames are run until the first one is found, 600
  // at the most.
  for (int i = 0; i < 600 && !enemy; ++i) {
    b.Frames(1);
    auto enemies = b.world.FindObjectsOfType<Enemy>();
    if (!enemies.empty()) enemy = enemies.front();
  }
  ASSERT_TRUE(enemy);
  Player* player = b.player();
  ASSERT_TRUE(player);
  // Damager is who dealt the hit and Owner is who takes it. The hits go straight to the level's
  // handler, so no bullet has to fly and land for the markers to appear.
  DamagerArgs byPlayer;
  byPlayer.Damage = 1;
  byPlayer.Damager = player;
  byPlayer.Owner = enemy;
  b.level().OnApplyDamage(byPlayer);
  // The same hit again, now on the head, which selects the other marker.
  byPlayer.BoneName = "head";
  b.level().OnApplyDamage(byPlayer);
  DamagerArgs byEnemy;
  byEnemy.Damage = 1;
  byEnemy.Damager = enemy;
  byEnemy.Owner = player;
  b.level().OnApplyDamage(byEnemy);
  b.Frames(1);
  // Three hits were reported and two markers are expected: one body, one head, and none for the
  // enemy's hit on the player.
  EXPECT_EQ(b.Named("Hit Marker"), 1);
  EXPECT_EQ(b.Named("Head Hit Marker"), 1);
  b.Frames(30);
  EXPECT_EQ(b.Named("Hit Marker") + b.Named("Head Hit Marker"), 0) << "a marker is a flash";
}

TEST(PlayerStatus, ShowsTheReloadBarOnlyWhileTheGunReloads) {
  Battle b("Destroyer 1");
  Player* player = b.player();
  ASSERT_TRUE(player && player->Gun);
  ink::GameObject* hud = &b.level().Owner();
  ink::GameObject* reload = hud->Find("Player Status/Reload");
  ASSERT_TRUE(reload);
  EXPECT_FALSE(reload->ActiveSelf());
  // Leaves the magazine short, so there is something to reload.
  player->Gun->GetMagazine()->CurrentAmmo = 1;
  player->Gun->Reload();
  // Few enough frames to land inside the reload, so the fill must lie strictly between empty and
  // full.
  b.Frames(6);
  ASSERT_TRUE(player->Gun->IsReload());
  EXPECT_TRUE(reload->ActiveSelf());
  const float fill = reload->Find("Reload Back/Reload Fill")->GetComponent<ink::Image>()->fillAmount;
  EXPECT_GT(fill, 0);
  EXPECT_LT(fill, 1);
  // Has to outlast the gun's reload time; a much slower starting gun would need more frames.
  b.Frames(600);
  EXPECT_FALSE(player->Gun->IsReload());
  EXPECT_FALSE(reload->ActiveSelf());
}

TEST(Scenery, ALevelsBackdropTakesItsPaletteAndTheCameraItsHorizon) {
  Battle b("Destroyer 13");
  // value() throws if the palette cannot be loaded, which fails the test here instead of comparing
  // against default colours.
  const ink::SceneryPalette night = ink::LoadSceneryPalette("night").value();
  auto skies = b.world.FindObjectsOfType<ink::SkyGradient>();
  ASSERT_EQ(skies.size(), 1u);
  EXPECT_EQ(skies.front()->top, night.skyTop);
  // Counted because the checks in the loop would pass unnoticed if no layer had the role "far".
  int far = 0;
  for (ink::ParallaxLayer* layer : b.world.FindObjectsOfType<ink::ParallaxLayer>())
    if (layer->role == "far") {
      EXPECT_EQ(layer->color, night.far);
      EXPECT_LT(layer->parallax, 0.5f) << "far hills scroll slower than the world";
      ++far;
    }
  EXPECT_EQ(far, 1);
  EXPECT_EQ(ink::Camera::Main(b.world)->background, night.skyHorizon);
}

TEST(CreatureBars, SitOverTheirCreatureOnEveryScreenShapeNotchedOrNot) {
  // 16:9, 4:3 and a long phone screen of about 19.5:9, each with a fresh battle so that no
  // placement carries over.
  for (ink::Vec2 shape : {ink::Vec2{1280, 720}, ink::Vec2{1024, 768}, ink::Vec2{2340, 1080}}) {
    SCOPED_TRACE(testing::Message() << shape.x << "x" << shape.y);
    Battle b("Destroyer 1");
    ink::UiSystem& ui = ink::UiSystem::Of(b.world);
    ui.SetScreenSize(shape);
    // The order matters: this layout applies the new size, the frame then places the bar using it,
    // and the second layout brings the bar's screen bounds up to date before they are read.
    ui.LayOut();  // as a drawn frame does
    b.Frames(1);  // the bar is placed for this shape
    ui.LayOut();
    Player* player = b.player();
    ASSERT_TRUE(player);
    PoolObject* bar = nullptr;
    for (PoolObject* p : b.world.FindObjectsOfType<PoolObject>())
      if (p->GetCreature() == player) bar = p;
    ASSERT_TRUE(bar);
    const ink::Vec3 c = ink::Camera::Main(b.world)->GetTransform().Position();
    // A second camera built from the main camera's position and size gives the expected screen x
    // without going through the UI code under test.
    const ink::Camera2D camera({c.x, c.y}, ink::Camera::Main(b.world)->orthographicSize, static_cast<int>(shape.x),
                               static_cast<int>(shape.y));
    // Only x is used, so the height passed in does not matter.
    const float over = camera.WorldToScreen({player->GetTransform().Position().x, 0}).x;
    const ink::ScreenRect r = bar->Owner().GetComponent<ink::UiRect>()->ScreenBounds();
    // Bounds are stored by their left edge: x 600 and width 80 put the centre at 640. Two pixels
    // of slack allow for rounding.
    EXPECT_NEAR(r.x + r.w / 2, over, 2) << "the bar's centre over the player";
  }
}

struct Guide {
  // The pointer stays null if the scene has no guide, so each test asserts it before calling
  // Prompt(), which dereferences it.
  Guide() : b("Training") {
    auto guides = b.world.FindObjectsOfType<TrainingGuide>();
    if (!guides.empty()) guide = guides.front();
  }
  std::string Prompt() { return guide->prompt->text; }
  // Holds the key for the given frames, then runs two more after the release so the game sees the
  // key go up and the guide can move on.
  void Hold(ink::Key key, int frames) {
    ink::Input::InjectKey(key, true);
    b.Frames(frames);
    ink::Input::InjectKey(key, false);
    b.Frames(2);
  }
  Battle b;
  TrainingGuide* guide = nullptr;
};

TEST(TrainingGuide, EachPromptStaysUntilDoneShowsTheKeyThatDoesItAndStepsAsideAtTheEnd) {
  Guide g;
  ASSERT_TRUE(g.guide);
  ASSERT_TRUE(g.guide->panel->ActiveInHierarchy());
  g.Hold(ink::Key::D, 2);  // the keyboard is now the input in use, but two frames walk no distance
  EXPECT_EQ(g.Prompt(), "Walk left and right");
  EXPECT_EQ(g.guide->keyText->text, "A / D") << "the first key of each binding: MoveLeft, MoveRight";
  g.b.Frames(120);
  EXPECT_EQ(g.Prompt(), "Walk left and right") << "shown until done, however long";
  // The same key as before, now held long enough to cover the distance the step asks for.
  g.Hold(ink::Key::D, 90);
  EXPECT_EQ(g.Prompt(), "Shoot to the right");
  EXPECT_EQ(g.guide->keyText->text, "L");
  g.Hold(ink::Key::L, 60);
  EXPECT_EQ(g.Prompt(), "Shoot to the left");
  g.Hold(ink::Key::J, 60);
  EXPECT_EQ(g.Prompt(), "Crouch behind cover");
  g.Hold(ink::Key::S, 60);
  EXPECT_EQ(g.Prompt(), "Reload your weapon");
  // The guide is still on its reload step here, so the panel goes away because of the table and
  // not because the steps ran out.
  g.b.level().ShowResultTable(GameResult::Win, 0);
  g.b.Frames(2);
  EXPECT_FALSE(g.guide->panel->ActiveSelf()) << "the result table has the screen";
}

TEST(TrainingGuide, PassesOverAStepThatCannotBeDoneAndPulsesTheTouchControl) {
  Guide g;
  ASSERT_TRUE(g.guide);
  // Must be set before the guide reaches the grenade step, which it then cannot wait for.
  GameplayManager::User().GrenadeSO->Amount = 0;
  // Jump straight to the grenade step by doing the ones before it.
  for (ink::Key key : {ink::Key::D, ink::Key::L, ink::Key::J, ink::Key::S}) g.Hold(key, 90);
  g.Hold(ink::Key::R, 10);
  // Time for the reload to finish and for the guide to move past the grenade step.
  g.b.Frames(200);
  EXPECT_EQ(g.Prompt(), "Heal with a med-kit") << "no grenade left: the grenade step is passed over";
  // With touch in use, the heal button pulses and no key is shown.
  ink::Input::InjectTouchBegin(7, {5, 5});
  // A frame between touch down and touch up lets the game see the finger before it is gone.
  g.b.Frames(1);
  ink::Input::InjectTouchEnd(7, {5, 5});
  g.b.Frames(1);
  EXPECT_FALSE(g.guide->keyCap->ActiveSelf());
  ink::Image* heal = nullptr;
  for (ink::Image* image : g.b.world.FindObjectsOfType<ink::Image>())
    if (image->Owner().Name() == "Heal Button") heal = image;
  ASSERT_TRUE(heal);
  const ink::Color before = heal->color;
  // The pulse is judged by two samples of the colour, so the gap must not be a whole period of it,
  // or both samples would match.
  g.b.Frames(7);
  EXPECT_NE(heal->color, before) << "the heal button pulses";
}

}  // namespace
}  // namespace inkfront
