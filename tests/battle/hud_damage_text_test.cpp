// Floating damage numbers and the deletion of short-lived effects.
#include <gtest/gtest.h>

#include "battle/hud/damage_text.h"
#include "battle/hud/effect_deletter.h"
#include "battle/hud/world_anchor.h"
#include "weapons/blood.h"
#include "weapons/splash.h"
#include "battle/register_level.h"
#include "core/constants.h"
#include "creatures/creature_fixture.h"
#include "engine/base/random.h"
#include "engine/object/scene_loader.h"
#include "engine/ui/canvas.h"
#include "engine/time/clock.h"
#include "engine/ui/text.h"

namespace inkfront::test {
namespace {

class DamageNumbers : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterLevelComponents();
    ink::GameObject* canvas = w.world.CreateObject("HUD");
    canvas->AddComponent<ink::Canvas>();
    container = w.world.CreateObject("Numbers", canvas);
  }
  // Makes a number from the template inside the shared container, where numbers are siblings of
  // one another; stacking depends on that.
  DamageText* Number() {
    ink::GameObject* o = ink::SceneLoader::Instantiate(w.world, Constants::PATH_PREFAB_DAMAGE, container);
    return o->GetComponent<DamageText>();
  }
  CreatureWorld w;
  ink::GameObject* container = nullptr;
};

TEST_F(DamageNumbers, TwoNumbersOnOneEnemyAreOffsetIndependentlyAlongTheDiagonal) {
  // A fixed seed makes the two random offsets the same in every run, so the check that they differ
  // cannot fail by chance.
  ink::Random::Seed(3);
  const ink::Vec3 target{4, 2, 0.5f};
  DamageText* a = Number();
  DamageText* b = Number();
  // A wrong scale on purpose: the number must be set back to 1 when it is initialised.
  a->GetTransform().SetLocalScale({3, 3, 3});
  a->InitDamageText(target, 25);
  b->InitDamageText(target, 7);
  for (DamageText* t : {a, b}) {
    const ink::Vec3 p = t->GetTransform().Position();
    EXPECT_GE(p.x - target.x, 0.0f);
    EXPECT_LE(p.x - target.x, DamageText::kMaxJitter + 1e-6f);
    // One random amount is used for both x and y, so a number moves along the diagonal, to the
    // right and up by at most kMaxJitter. Depth is left as it was.
    EXPECT_NEAR(p.x - target.x, p.y - target.y, 1e-5f);
    EXPECT_FLOAT_EQ(p.z, target.z);
    EXPECT_EQ(t->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(t->damage->color, (ink::Color{1, 0, 0, 1}));
  }
  EXPECT_NE(a->GetTransform().Position().x, b->GetTransform().Position().x);
  EXPECT_EQ(a->damage->text, "-25");
  EXPECT_EQ(b->damage->text, "-7");
}

TEST_F(DamageNumbers, NumbersOfBunchedEnemiesStackInRowsAndAFarEnemysNumberDoesNot) {
  std::vector<float> rows;
  // The first three stand 0.3 units apart, close enough to overlap. The last is more than 7 units
  // from its nearest neighbour.
  for (ink::Vec3 at : {ink::Vec3{4, 0, 0}, ink::Vec3{4.3f, 0, 0}, ink::Vec3{4.6f, 0, 0}, ink::Vec3{12, 0, 0}}) {
    DamageText* t = Number();
    t->InitDamageText(at, 10);
    // Each number is stacked before the next one is made, so it sees only its predecessors: the
    // second goes up one row, the third two, and the fourth stays on the base row.
    t->StackAboveSiblings();
    rows.push_back(t->Owner().GetComponent<WorldAnchor>()->offset.y);
  }
  EXPECT_FLOAT_EQ(rows[1] - rows[0], DamageText::kRowPixels);
  EXPECT_FLOAT_EQ(rows[2] - rows[1], DamageText::kRowPixels);
  EXPECT_FLOAT_EQ(rows[3], rows[0]) << "no neighbour, no stacking";
}

TEST_F(DamageNumbers, TheTemplateRemovesItsNumberAfterItsTime) {
  DamageText* t = Number();
  t->InitDamageText({0, 0, 0}, 3);
  ink::Ref<ink::GameObject> number(&t->Owner());
  const float life = t->Owner().GetComponent<EffectDeletter>()->timeDestroy;
  // Stops 0.1 s before the end of the life, and the 12 frames that follow go 0.1 s beyond it. With
  // a life of 1 s that is 54 frames, then 66.
  w.Frames(static_cast<int>(life * 60) - 6);
  EXPECT_TRUE(number);
  w.Frames(12);
  EXPECT_FALSE(number);
}

TEST_F(DamageNumbers, DeletionWaitsForGameTime) {
  w.Frames(1);  // the level sets its time scale on its first frame
  ink::GameObject* effect = w.world.CreateObject("Blood");
  effect->AddComponent<EffectDeletter>()->timeDestroy = 0.5f;
  ink::Ref<ink::GameObject> ref(effect);
  ink::Time::SetTimeScale(0);
  // Two seconds of frames, four times the life of the effect, but no game time.
  w.Frames(120);
  EXPECT_TRUE(ref);
  // Also needed after this test: the scale is global and this fixture does not restore it.
  ink::Time::SetTimeScale(1);
  w.Frames(40);
  EXPECT_FALSE(ref);
}

TEST_F(DamageNumbers, ABloodSplashFromItsEffectIdLivesTheLevelsBloodTimeAndHidesItsWallStainWhereThereAreNoWalls) {
  struct Case {
    const char* id;
    bool noWalls;
  };
  const Case cases[] = {{"blood", false}, {"blood", true}, {"blood_meat", false}, {"blood_meat", true}};
  w.Frames(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + (c.noWalls ? " without walls" : " with walls"));
    // The level's blood settings are in place before the splash is made, so it can take them over.
    w.level->timeLifeBlood = 2;
    w.level->LevelNotWallBlood = c.noWalls;
    const ink::TemplateRef& splash = w.level->Effect(c.id);
    ASSERT_FALSE(splash.Empty());
    MakeBloodSplash(splash, {3, 1, 0}, 1);
    auto splashes = w.world.FindObjectsOfType<Blood>();
    // Exactly one splash in each round also means that the splash of the round before has gone.
    ASSERT_EQ(splashes.size(), 1u) << "the effect carries the blood rules";
    Blood* blood = splashes[0];
    ASSERT_TRUE(blood->blood1) << "and a wall stain";
    ink::Ref<ink::GameObject> made(&blood->Owner());
    w.Frames(60);  // 1 s: the spray is long over
    ASSERT_TRUE(made) << "the splash outlives its spray";
    EXPECT_FLOAT_EQ(blood->lifeTime, 2);
    EXPECT_EQ(blood->blood1->ActiveSelf(), !c.noWalls);
    // 60 + 66 frames are 2.1 s, just beyond the blood time of 2 s.
    w.Frames(66);
    EXPECT_FALSE(made) << "gone after the level's blood time";
  }
}

}  // namespace
}  // namespace inkfront::test
