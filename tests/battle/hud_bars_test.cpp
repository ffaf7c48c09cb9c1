// The bar pool: a bar over every creature in play, following it, showing its counters.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/hud/bar_pool.h"
#include "battle/hud/bar_views.h"
#include "battle/hud/pool_object.h"
#include "battle/hud/world_anchor.h"
#include "battle/register_level.h"
#include "creatures/creature_fixture.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "weapons/gun.h"
#include "weapons/magazine.h"

namespace inkfront::test {
namespace {

// Builds a canvas with a pool below it, in a world that can make creatures. The tests then follow
// a bar from creation through its assignment to a creature until it is given back.
class BarPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterLevelComponents();
    ink::GameObject* canvas = w.world.CreateObject("HUD");
    canvas->AddComponent<ink::Canvas>();
    ink::GameObject* holder = w.world.CreateObject("Bars", canvas);
    holder->SetActive(false);  // the template is set before the pool wakes, as a scene would
    pool = holder->AddComponent<BarPool>();
    pool->barsPrefab.path = "Prefabs/Battle/hud_bar";
    // Waking the holder enables the pool, which makes its bars from barsPrefab at that moment, so
    // the path has to be set by now.
    holder->SetActive(true);
  }

  // A creature announced to the pool (the announcement comes 0.01 s after it is shown).
  Dummy* Announced(int armor = 10, int health = 10, ink::Vec3 at = {0, 0, 0}) {
    // MakeDummy takes armour before health, as this helper does.
    Dummy* d = w.MakeDummy(at, armor, health);
    // The anchor has to be set before the frames run, since the pool hands out the bar when the
    // creature is announced. Two frames are about 0.033 s, enough for the delay of 0.01 s.
    d->BarTarget = d->Child(8);
    w.Frames(2);
    return d;
  }

  // The fill is read straight from the image, so values below 0 are seen as they are.
  static float Fill(const ink::Ref<HealthBarView>& v) { return v->transformBar->fillAmount; }
  static float Fill(const ink::Ref<ArmorBarView>& v) { return v->transformBar->fillAmount; }

  CreatureWorld w;
  BarPool* pool = nullptr;
};

TEST_F(BarPoolTest, MakesItsBarsHiddenInAdvance) {
  ASSERT_EQ(pool->bars.size(), BarPool::kBarsPerEnable);
  EXPECT_EQ(BarPool::Instance, pool);
  for (const auto& bar : pool->bars) {
    ASSERT_TRUE(bar);
    EXPECT_FALSE(bar->IsBusy());
    EXPECT_FALSE(bar->obj->ActiveSelf());
  }
}

TEST_F(BarPoolTest, TheHundredAndFiftyFirstCreatureHasNoBar) {
  std::vector<Dummy*> creatures;
  // The <= makes one creature more than the pool has bars. They are announced in the order they
  // were made, so creature i must hold bar i and the last one finds the pool empty.
  for (std::size_t i = 0; i <= BarPool::kBarsPerEnable; ++i) {
    Dummy* d = w.MakeDummy({static_cast<float>(i), 0, 0}, 5, 5);
    d->BarTarget = d->Child(8);
    creatures.push_back(d);
  }
  w.Frames(2);
  for (std::size_t i = 0; i < BarPool::kBarsPerEnable; ++i) {
    PoolObject* bar = pool->BarOf(creatures[i]);
    ASSERT_NE(bar, nullptr) << i;
    EXPECT_EQ(bar, pool->bars[i].Get()) << "bars go out in creation order";
  }
  // A creature for which no bar was left is simply unknown to the pool: BarOf gives null.
  EXPECT_EQ(pool->BarOf(creatures.back()), nullptr);

  // A death frees a bar, which the next creature takes.
  DamagerArgs fatal;
  fatal.Damage = 1000;
  // The damage far exceeds 5 armour and 5 health. No frame runs before the next check, so the
  // death itself must release the bar.
  creatures[3]->ApplyDamage(fatal);
  EXPECT_FALSE(pool->bars[3]->IsBusy());
  Dummy* late = Announced();
  // Bar 3 is the one free bar. That the newcomer gets it also shows that the creature left without
  // a bar did not take it in the meantime.
  EXPECT_EQ(pool->BarOf(late), pool->bars[3].Get());
}

TEST_F(BarPoolTest, TheBarFollowsItsAnchorAndHidesWithIt) {
  Dummy* d = Announced(10, 10, {2, 1, 0});
  PoolObject* bar = pool->BarOf(d);
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->obj->ActiveSelf());
  d->GetTransform().SetPosition({5, 1, 0});
  w.Frames(1);
  EXPECT_EQ(bar->GetTransform().Position().x, d->BarTarget->GetTransform().Position().x);

  // Being taken and being visible are separate states. While its creature is hidden the bar
  // disappears but stays reserved, so the same bar returns with the creature and no other creature
  // can take it in between.
  d->Owner().SetActive(false);
  w.Frames(1);
  EXPECT_TRUE(bar->IsBusy());
  EXPECT_FALSE(bar->obj->ActiveSelf());
  d->Owner().SetActive(true);
  w.Frames(1);
  EXPECT_TRUE(bar->obj->ActiveSelf());
}

TEST_F(BarPoolTest, TheBarsRectangleStaysOverItsCreatureWhenTheCreatureOrTheCameraMoves) {
  // A fixed screen size keeps the projection from world to canvas the same on every machine.
  ink::UiSystem::Of(w.world).SetScreenSize({1920, 1080});
  ink::GameObject* view = w.world.CreateObject("Main Camera");
  view->SetTag("MainCamera");
  view->AddComponent<ink::Camera>();
  Dummy* d = Announced(10, 10, {2, 1, 0});
  PoolObject* bar = pool->BarOf(d);
  ASSERT_NE(bar, nullptr);
  auto* rect = bar->Owner().GetComponent<ink::UiRect>();
  const ink::Vec2 offset = bar->Owner().GetComponent<WorldAnchor>()->offset;
  // Works out the place afresh at each call, from the target and the camera as they stand then:
  // the target's position on the canvas plus the anchor's fixed offset.
  auto expected = [&] { return *WorldToCanvas(bar->Owner(), d->BarTarget->GetTransform().Position()) + offset; };

  d->GetTransform().SetPosition({5, 1, 0});
  w.Frames(1);
  EXPECT_EQ(rect->anchoredPosition, expected());
  const ink::Vec2 before = rect->anchoredPosition;
  // The creature stands still while the camera moves 3 units to the right, so on the canvas the
  // bar must slide left. An anchor that reacted only to its target's movement would fail here.
  view->GetTransform().SetPosition({3, 0, 0});
  w.Frames(1);
  EXPECT_LT(rect->anchoredPosition.x, before.x);
  EXPECT_EQ(rect->anchoredPosition, expected());
}

// One counter size, the damage dealt to it and the fill expected afterwards, which is (max -
// damage) / max.
struct FillCase {
  int max;
  int damage;
  float fill;
};

TEST_F(BarPoolTest, HealthAndArmourFillsFollowTheirCounters) {
  // 5 off 10 leaves 0.5. 15 off 10 leaves -5 / 10 = -0.5, since neither the counter nor the fill
  // stops at zero. Nothing off 4 is a full bar, and 8 off 8 is exactly empty.
  const FillCase cases[] = {{10, 5, 0.5f}, {10, 15, -0.5f}, {4, 0, 1.0f}, {8, 8, 0.0f}};
  for (const FillCase& c : cases) {
    // Packs both numbers into one label: a maximum of 10 with 15 damage reads 1015.
    SCOPED_TRACE(c.max * 100 + c.damage);
    Dummy* d = Announced(c.max, c.max);
    PoolObject* bar = pool->BarOf(d);
    ASSERT_NE(bar, nullptr);
    // The counters are hit directly. ApplyDamage would divide the hit between armour and health,
    // and the two fills would no longer match the one expected value.
    d->Health.InflictDamage(c.damage);
    d->Armor.InflictDamage(c.damage);
    EXPECT_FLOAT_EQ(Fill(bar->healthBarView), c.fill);
    EXPECT_FLOAT_EQ(Fill(bar->armorBarView), c.fill);
    // A returned bar must be full and hidden again, or its next creature would start with the fill
    // of the last one, such as -0.5.
    bar->Return();
    EXPECT_FLOAT_EQ(Fill(bar->healthBarView), 1.0f);
    EXPECT_FALSE(bar->obj->ActiveSelf());
  }
}

TEST_F(BarPoolTest, AHiddenBarDoesNotReact) {
  Dummy* d = Announced();
  PoolObject* bar = pool->BarOf(d);
  ASSERT_NE(bar, nullptr);
  // Hiding also takes the bar off the creature's events. The health falls to half afterwards, yet
  // the fill stays at 1 and the counter has no listener left.
  bar->Hide();
  d->Health.InflictDamage(5);
  EXPECT_FLOAT_EQ(Fill(bar->healthBarView), 1.0f);
  EXPECT_EQ(d->Health.EventChange.ListenerCount(), 0u);
}

TEST_F(BarPoolTest, AmmunitionAndReloadShowTheGun) {
  // Announced is not used here because the gun and its magazine must be in place before the frames
  // that announce the creature.
  Dummy* d = w.MakeDummy({0, 0, 0}, 5, 5);
  auto* gun = w.world.CreateObject("Gun", &d->Owner())->AddComponent<Gun>();
  // 30 rounds loaded and 90 in total reserve. The pointer is shared with the gun, so the test can
  // take rounds out of the same magazine the bar is showing.
  auto magazine = std::make_shared<Magazine>(30, 90);
  gun->SetMagazine(magazine);
  d->Gun = gun;
  d->BarTarget = d->Child(8);
  w.Frames(2);
  PoolObject* bar = pool->BarOf(d);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->ammoBarView->magazine->text, "30");
  EXPECT_EQ(bar->ammoBarView->totalAmmo->text, "90");
  // No frame runs before the check, so the text must change through the magazine's own event.
  magazine->TryTakeFromMagazine();
  EXPECT_EQ(bar->ammoBarView->magazine->text, "29");

  // The event carries the progress in percent, while the image wants a share of one: 40 becomes
  // 0.4.
  gun->EventReload(40.0f);
  EXPECT_FLOAT_EQ(bar->_reloadingUiView->imageTimerReload->fillAmount, 0.4f);

  // A picked-up weapon brings its own magazine; the bar shows that one.
  auto picked = std::make_shared<Magazine>(8, 24);
  gun->SetMagazine(picked);
  // The swap is noticed on the next frame. The bar must also let go of the old magazine, or rounds
  // taken from that one would overwrite the count of the new.
  w.Frames(1);
  EXPECT_EQ(bar->ammoBarView->magazine->text, "8");
  EXPECT_EQ(magazine->EventUpdate.ListenerCount(), 0u);
}

TEST_F(BarPoolTest, ACreatureWithoutMagazineShowsNoAmmunition) {
  // This dummy has no gun. Both texts must be switched off, and so must the object that holds
  // them, so that no empty frame is left on the screen.
  Dummy* d = Announced();
  PoolObject* bar = pool->BarOf(d);
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->ammoBarView->magazine->Enabled());
  EXPECT_FALSE(bar->ammoBarView->totalAmmo->Enabled());
  EXPECT_FALSE(bar->ammoBarView->magazine->Owner().Parent()->ActiveSelf());
}

TEST_F(BarPoolTest, ADestroyedCreatureFreesItsBarWithoutLeavingItOnScreen) {
  Dummy* d = Announced();
  PoolObject* bar = pool->BarOf(d);
  ASSERT_NE(bar, nullptr);
  d->DeAttach();  // the movement driver lets go first, as a despawn does
  // The creature goes without dying, so the release cannot rely on a death. The bar belongs to the
  // pool and not to the creature, which is why its pointer may still be used below.
  w.world.Destroy(&d->Owner());
  w.Frames(2);
  EXPECT_FALSE(bar->IsBusy());
  EXPECT_FALSE(bar->obj->ActiveSelf());
}

TEST_F(BarPoolTest, ACreatureAnnouncedAgainKeepsItsOneBar) {
  Dummy* d = Announced();
  PoolObject* first = pool->BarOf(d);
  // Raises the announcement by hand for a creature that already has a bar. A pool that did not
  // look for it first would hand out a second one, and the sum below would be 2.
  Creature::EventActiveted(d);
  EXPECT_EQ(pool->BarOf(d), first);
  int taken = 0;
  for (const auto& bar : pool->bars) taken += bar->IsBusy();
  EXPECT_EQ(taken, 1);
}

}  // namespace
}  // namespace inkfront::test
