// The shipped menu scene, driven through its controls: the first start, the profile views, the
// soldier, the colour swatches, the campaign map with its locks and pages, the difficulty panel
// and scene loading by name.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "battle/level.h"
#include "core/constants.h"
#include "engine/base/log.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_library.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_navigator.h"
#include "engine/base/format.h"
#include "meta/company_changer.h"
#include "meta/company_menu.h"
#include "meta/profile_views.h"
#include "meta/menu_manager.h"
#include "meta/scene_loader.h"
#include "support/menu_world.h"

namespace inkfront {
namespace {

using test::MenuWorld;

std::string TextOf(MenuWorld& m, const std::string& name) {
  ink::GameObject* o = m.Find(name);
  auto* t = o ? o->GetComponent<ink::Text>() : nullptr;
  return t ? t->text : "<none>";
}

bool Shown(ink::GameObject* o) { return o && o->ActiveInHierarchy(); }

// Searches depth first below the root, which is not itself compared, and returns the first match
// in child order. It lets a test pick the "Picture" of one weapon card when both cards have one. A
// null root gives null, so the result of a lookup can be passed straight in.
ink::GameObject* Descendant(ink::GameObject* root, const std::string& name) {
  if (!root) return nullptr;
  for (ink::GameObject* child : root->Children()) {
    if (child->Name() == name) return child;
    if (ink::GameObject* found = Descendant(child, name)) return found;
  }
  return nullptr;
}

// Both accessors go through the current manager instance on every call. Call them again after a
// scene change instead of keeping the reference, since the list belongs to that instance.
const std::vector<ink::Ref<CompanyChanger>>& Destroyers() { return GameplayManager::Instance->companyChangersD; }
const std::vector<ink::Ref<CompanyChanger>>& Missions() { return GameplayManager::Instance->companyChangersM; }

TEST(MenuStart, GoesToTrainingOnlyOnTheFirstStartWithAtMostThreeMissionsOpen) {
  // Training needs both an unrecorded start and at most three open missions. The second row breaks
  // only the mission limit, the third only the first start.
  struct Case {
    const char* what;
    bool seenBefore;
    std::int32_t missionsOpen;
    const char* scene;
  } cases[] = {
      {"first start", false, 3, "Training"},
      {"first start, four missions open", false, 4, "Menu"},
      {"later start", true, 3, "Menu"},
  };
  for (const Case& c : cases) {
    MenuWorld m(c.seenBefore);
    GameplayManager::User().LevelMOpenedCount = c.missionsOpen;
    m.Open();
    EXPECT_EQ(m.world.ActiveSceneName(), c.scene) << c.what;
    EXPECT_EQ(ink::Preferences::GetInt(GameplayManager::PREF_TRAIN_MAP, 0), 1) << c.what << ": the start is recorded";
    if (std::string(c.scene) == "Training") {
      EXPECT_EQ(Level::LevelData, (CurrentLevelData{TypeLevel::Other, DifficultyType::Easy, "Training", 0}));
      // Opening the menu again with the mission count still at 3 leaves the start recorded a
      // moment ago as the only reason to stay.
      ASSERT_TRUE(m.world.LoadSceneNow("Menu"));
      m.world.Tick(MenuWorld::kFrame);
      EXPECT_EQ(m.world.ActiveSceneName(), "Menu") << "the second start stays in the menu";
    }
  }
}

TEST(MenuViews, ANewProfileShowsMoneyAndExperience50AndBothWeaponsWithTheirStats) {
  MenuWorld m;
  m.Open();
  EXPECT_EQ(TextOf(m, "Money Text"), "50");
  EXPECT_EQ(TextOf(m, "Experience Text"), "50");
  const UserSO& user = GameplayManager::User();
  ASSERT_TRUE(user.FirstWeaponSO && user.SecondWeaponSO);
  const WeaponSO& rifle = *user.FirstWeaponSO;
  ink::GameObject* card = m.Find("Weapon 1");
  ASSERT_NE(card, nullptr);
  auto text = [&](const char* name) {
    ink::GameObject* o = Descendant(card, name);
    return o ? o->GetComponent<ink::Text>()->text : "<none>";
  };
  // Pins the weapon for the literal name "Carbine" below. The other captions are computed from the
  // weapon itself, so a change of its numbers needs no change here.
  ASSERT_EQ(rifle.Id, "rifle_carbine");
  EXPECT_EQ(text("Name"), "Carbine");
  EXPECT_EQ(text("Ammo"), "Ammo: " + std::to_string(rifle.Ammo));
  // The total is the rounds of one magazine times the number of magazines: 30 and 4 would show
  // 120.
  EXPECT_EQ(text("Total Ammo"), "Total ammo: " + std::to_string(rifle.Ammo * rifle.Magazine));
  EXPECT_EQ(text("Damage"), "Damage: " + std::to_string(rifle.Damage));
  EXPECT_EQ(text("Rate"), "Rate of fire: " + ink::FormatFloat(rifle.ShotsPerMinute));
  EXPECT_EQ(TextOf(m, "Grenade Amount"), std::to_string(user.GrenadeSO->Amount));
  EXPECT_EQ(TextOf(m, "Med Amount"), std::to_string(user.MedSo->Amount));
  EXPECT_TRUE(Shown(m.world.FindByName("Helmet")) && Shown(m.world.FindByName("Backpack")));

  // Each picture at its natural size, scaled by the factor its natural width calls for, or less
  // when that would overflow the picture's frame.
  for (const auto& [picture, weapon] : {std::pair{"Weapon 1", user.FirstWeaponSO}, {"Weapon 2", user.SecondWeaponSO}}) {
    ink::GameObject* image = Descendant(m.Find(picture), "Picture");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetComponent<ink::Image>()->sprite, weapon->SpriteMain);
    auto mesh = ink::RenderSystem::Of(m.world).Sprites().Get(weapon->SpriteMain);
    ASSERT_TRUE(mesh);
    // The mesh size is in world units; this turns it into the pixels that the factor and the frame
    // are measured in.
    const ink::Vec2 natural = mesh->size * ProfileViews::kPicturePixelsPerUnit;
    const ink::Vec2 frame = image->Parent()->GetComponent<ink::UiRect>()->sizeDelta;
    // The smallest of three limits wins. A picture 500 by 200 in a frame 250 by 150 gets 0.6 for
    // its width, 250/500 = 0.5 and 150/200 = 0.75, so 0.5. Both axes share this scale, which keeps
    // the proportions, and sizeDelta stays at the natural size.
    const float scale =
        std::min({MenuManager::return_factor_size_image(natural.x), frame.x / natural.x, frame.y / natural.y});
    EXPECT_FLOAT_EQ(image->GetComponent<ink::UiRect>()->sizeDelta.x, natural.x);
    EXPECT_FLOAT_EQ(image->GetTransform().LocalScale().x, scale) << picture;
    EXPECT_FLOAT_EQ(image->GetTransform().LocalScale().y, scale) << picture;
  }

  // The soldier wears it: the rifle family's skin, the rifle in hand, the pistol on the hip.
  ink::SkeletonAnimation* figure = MenuManager::Instance->skeletonAnimation.Get();
  ASSERT_NE(figure, nullptr);
  const ink::Skeleton& body = figure->GetSkeleton();
  EXPECT_EQ(body.CurrentSkin().Name(), GameplayManager::SkinNameFor(rifle.WeaponType));
  // The slot follows from the weapon's type, while the attachment in it carries the weapon's Id.
  EXPECT_EQ(body.AttachmentName(body.Data().FindSlot(Constants::GetSlotNameByWeaponType(rifle.WeaponType))), rifle.Id);
  EXPECT_EQ(body.AttachmentName(body.Data().FindSlot(Constants::BONE_PISTOLS_HIP)), user.SecondWeaponSO->Id);
  EXPECT_EQ(figure->FillColor(), user.Color);
}

TEST(MenuManager, PictureScaleFactorFollowsTheNaturalWidth) {
  // The widths sit on either side of each limit, and a limit still belongs to the larger factor:
  // 400 gives 0.7 and 401 gives 0.6. The widths 1 and 5000 show that the factor stays flat beyond
  // the outer limits.
  const struct {
    float width, factor;
  } cases[] = {{1, 0.7f},   {400, 0.7f}, {401, 0.6f}, {600, 0.6f},  {601, 0.5f},
               {800, 0.5f}, {801, 0.4f}, {1200, 0.4f}, {1201, 0.3f}, {5000, 0.3f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(MenuManager::return_factor_size_image(c.width), c.factor) << c.width;
}

TEST(MenuManager, TheSoldierWalksRunsStandsAndShootsThreeSecondsEachAfterThreeSeconds) {
  MenuWorld m;
  m.Open();
  ink::SkeletonAnimation* figure = MenuManager::Instance->skeletonAnimation.Get();
  ASSERT_NE(figure, nullptr);
  // The first "idle" is the wait before the cycle. The cycle is walk, run, idle, shoot, and the
  // final "walk" shows it starting over.
  const char* expected[] = {"idle", "walk", "run", "idle", "shoot", "walk"};
  // Starting at 1.5 s puts each sample in the middle of its three seconds (1.5, 4.5, 7.5 and so
  // on), so a frame more or less at a switch doesn't matter.
  float at = 1.5f;
  for (const char* name : expected) {
    // Runs only the time left until the sample, because opening the menu may have used some of it
    // and the frames need not add up exactly.
    m.Run(at - m.world.GetClock().time);
    ASSERT_NE(figure->GetCurrent(0), nullptr);
    EXPECT_EQ(figure->GetCurrent(0)->AnimationName(), name) << "at " << at << " s";
    EXPECT_TRUE(figure->GetCurrent(0)->Loop()) << name;
    at += MenuManager::kAnimationSeconds;
  }
}

TEST(SaveColorButton, ASwatchTouchedColoursTheProfileAndTheSoldierWhoKeepsHisClothes) {
  MenuWorld m;
  m.Open();
  ink::SkeletonAnimation* figure = MenuManager::Instance->skeletonAnimation.Get();
  const ink::Skeleton& body = figure->GetSkeleton();
  const int helmet = body.Data().FindSlot("helmets");
  const std::string worn = body.AttachmentName(helmet);
  // With no helmet worn, the comparison at the end would hold without proving that the clothes
  // were kept.
  ASSERT_FALSE(worn.empty());
  ink::GameObject* swatch = m.Find("Swatch 2");
  ASSERT_NE(swatch, nullptr);
  const ink::Color colour = swatch->GetComponent<ink::Image>()->color;
  // The swatch has to differ from the present colour, or the touch could do nothing and still
  // pass.
  ASSERT_NE(colour, GameplayManager::User().Color);
  m.Touch(swatch);
  EXPECT_EQ(GameplayManager::User().Color, colour);
  EXPECT_EQ(figure->FillColor(), colour);
  EXPECT_EQ(body.AttachmentName(helmet), worn);
}

TEST(CampaignMap, ANewProfileOpensThreeEntriesPerListAndClosedOrComingSoonEntriesIgnorePresses) {
  MenuWorld m;
  m.Open();
  ink::GameObject* map = GameplayManager::Instance->company.Get();
  EXPECT_FALSE(Shown(map)) << "a fresh menu opens on the profile";
  m.Tap(m.Find("Campaign Button"));
  ASSERT_TRUE(Shown(map));
  ASSERT_EQ(Destroyers().size(), 15u);
  // The first entry's panel stands for all of them: entries of both lists are tapped below, and
  // this same panel is checked each time.
  ink::GameObject* difficulty = Destroyers()[0]->difPanel.Get();
  ASSERT_NE(difficulty, nullptr);
  ASSERT_EQ(Missions().size(), 16u);
  for (std::size_t i = 0; i < Destroyers().size(); ++i) {
    const CompanyChanger& entry = *Destroyers()[i];
    // Whether a level is still to come is worked out from the assets, so adding a level's scene
    // needs no change to this test.
    const bool hasScene = ink::Assets::Exists("Scenes/" + entry.nameLevel);
    EXPECT_EQ(entry.isOpened, i < 3) << entry.nameLevel;
    EXPECT_EQ(Shown(entry.closeMask.Get()), i >= 3) << entry.nameLevel;
    EXPECT_EQ(Shown(entry.comingSoon.Get()), !hasScene) << entry.nameLevel;
    EXPECT_EQ(entry.numberText->text, std::to_string(i + 1));
  }

  m.Tap(&Destroyers()[3]->Owner());  // closed
  m.Tap(&Destroyers()[8]->Owner());  // closed further down the list
  EXPECT_FALSE(Shown(difficulty));
  // A closed entry must neither open the panel nor leave its level selected.
  EXPECT_EQ(GameplayManager::SceneName, "");

  // The Mission page: entries without a scene say so and stay locked, like those not yet opened.
  m.Tap(m.Find("Mission Tab"));
  EXPECT_TRUE(Shown(m.world.FindByName("Mission Page")));
  // FindByName does not return the page that has been switched off, so null is the expected sign
  // of a hidden page here.
  EXPECT_EQ(m.world.FindByName("Destroyer Page"), nullptr);
  for (std::size_t i = 0; i < Missions().size(); ++i) {
    const CompanyChanger& entry = *Missions()[i];
    const bool hasScene = ink::Assets::Exists("Scenes/" + entry.nameLevel);
    EXPECT_EQ(Shown(entry.comingSoon.Get()), !hasScene) << entry.nameLevel;
    // Among the first three missions, one without a scene is masked too, so being opened is not
    // enough to lose the mask.
    EXPECT_EQ(Shown(entry.closeMask.Get()), i >= 3 || !hasScene) << entry.nameLevel;
  }
  m.Tap(&Missions()[6]->Owner());  // closed on a new profile, whether or not its scene exists
  EXPECT_FALSE(Shown(difficulty));

  m.Tap(m.Find("Destroyer Tab"));
  EXPECT_TRUE(Shown(m.world.FindByName("Destroyer Page")));
  m.Tap(&Destroyers()[1]->Owner());
  ASSERT_TRUE(Shown(difficulty));
  EXPECT_EQ(GameplayManager::SceneName, "Destroyer 2");
  // Index 1 is level number 2, since the list counts from 0 and the levels from 1. Choosing an
  // entry sets Easy, and the difficulty button then replaces only that part.
  EXPECT_EQ(Level::LevelData, (CurrentLevelData{TypeLevel::Destroyer, DifficultyType::Easy, "Destroyer 2", 2}));
  m.Tap(m.Find("Medium Button"));
  EXPECT_EQ(m.world.ActiveSceneName(), "Destroyer 2");
  EXPECT_EQ(Level::LevelData, (CurrentLevelData{TypeLevel::Destroyer, DifficultyType::Medium, "Destroyer 2", 2}))
      << "the entry's level, at the chosen difficulty";
}

TEST(CampaignMap, PagesSwitchTabsAndCaptionColours) {
  MenuWorld m;
  m.Open();
  m.Tap(m.Find("Campaign Button"));
  auto* map = GameplayManager::Instance->company->GetComponent<CompanyMenu>();
  ASSERT_NE(map, nullptr);
  // Going to 1, back to 0 and to 1 again shows each page being switched both on and off. It also
  // ends on page 1, which the check after the loop relies on.
  for (int page : {1, 0, 1}) {
    m.Tap(m.Find(page == 0 ? "Destroyer Tab" : "Mission Tab"));
    for (int i = 0; i < 2; ++i) {
      const bool on = i == page;
      EXPECT_EQ(map->section[static_cast<std::size_t>(i)]->ActiveSelf(), on) << page << "/" << i;
      EXPECT_EQ(map->imagesButton[static_cast<std::size_t>(i)]->Enabled(), on) << page << "/" << i;
      EXPECT_EQ(map->texts[static_cast<std::size_t>(i)]->color, on ? map->colorLight : map->colorDark) << page << "/" << i;
    }
  }
  // Only indexes 0 and 1 have a page, so 7 must be ignored and leave the page from the last round
  // in place.
  map->ClickSection(7);  // no such page
  EXPECT_EQ(map->Shown(), 1);
}

TEST(CampaignMap, OpenCountsLargerThanAListOpenTheWholeList) {
  MenuWorld m;
  // 40 is far past the 15 destroyer entries and 0 opens no mission, so one menu covers both ends
  // of the range.
  GameplayManager::User().LevelDOpenedCount = 40;
  GameplayManager::User().LevelMOpenedCount = 0;
  m.Open();
  m.Tap(m.Find("Campaign Button"));
  for (std::size_t i = 0; i < Destroyers().size(); ++i) {
    EXPECT_TRUE(Destroyers()[i]->isOpened) << i;
    EXPECT_EQ(Destroyers()[i]->Playable(), ink::Assets::Exists("Scenes/" + Destroyers()[i]->nameLevel))
        << "only levels with a scene can be played";
  }
  for (const auto& entry : Missions()) EXPECT_FALSE(entry->isOpened) << entry->nameLevel;
}

TEST(CampaignMap, TheMenuAfterABattleOpensOnTheMap) {
  MenuWorld m;
  // Stands in for the return from a battle. LevelData is static and outlives the scene, and with a
  // played level in it the menu opens on the map instead of the profile. Hard makes the reset to
  // Easy visible.
  Level::LevelData = {TypeLevel::Destroyer, DifficultyType::Hard, "Destroyer 1", 1};
  GameplayManager::User().LevelDOpenedCount = 4;  // the battle was won
  m.Open();
  ASSERT_TRUE(Shown(GameplayManager::Instance->company.Get()));
  // Four open levels reach index 3, the entry that is still masked on a new profile.
  EXPECT_FALSE(Shown(Destroyers()[3]->closeMask.Get())) << "the newly opened entry shows open";
  EXPECT_EQ(GameplayManager::CurrentDifficultyType(), DifficultyType::Easy) << "the menu resets the difficulty";
}

TEST(MenuStart, TheSettingsButtonOpensTheSettingsPanel) {
  MenuWorld m;
  m.Open();
  // The Shade child is what gets shown; the Settings Panel around it can be found before the
  // button is tapped.
  ink::GameObject* card = m.Find("Settings Panel")->Find("Shade");
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(card->ActiveSelf());
  m.Tap(m.Find("Settings Button"));
  EXPECT_TRUE(card->ActiveInHierarchy());
}

TEST(MenuKeys, EnterOpensTheMapAndChoosesALevelAndEscapeGoesBackPanelByPanel) {
  MenuWorld m;
  m.Open();
  // Press and release get a frame each. Without the released frame, two Returns in a row would
  // look like one key held down.
  auto key = [&](ink::Key k) {
    ink::Input::InjectKey(k, true);
    m.world.Tick(MenuWorld::kFrame);
    ink::Input::InjectKey(k, false);
    m.world.Tick(MenuWorld::kFrame);
  };
  ink::GameObject* map = GameplayManager::Instance->company.Get();
  key(ink::Key::Return);  // shows the focus, on the campaign button
  ASSERT_NE(ink::UiNavigator::Of(m.world).Focused(), nullptr);
  EXPECT_EQ(ink::UiNavigator::Of(m.world).Focused()->Owner().Name(), "Campaign Button");
  EXPECT_FALSE(Shown(map)) << "the key that shows the focus presses nothing";
  key(ink::Key::Return);
  ASSERT_TRUE(Shown(map));
  ink::GameObject* difficulty = Destroyers()[0]->difPanel.Get();
  key(ink::Key::Return);
  ASSERT_TRUE(Shown(difficulty)) << "the first level has the map's first focus";
  EXPECT_EQ(GameplayManager::SceneName, "Destroyer 1");
  key(ink::Key::Escape);
  EXPECT_FALSE(Shown(difficulty));
  EXPECT_TRUE(Shown(map));
  key(ink::Key::Escape);
  EXPECT_FALSE(Shown(map));
  // No panel is left to close, so this press must not change the scene.
  key(ink::Key::Escape);
  EXPECT_EQ(m.world.ActiveSceneName(), "Menu") << "the menu itself has no way back";
}

TEST(SceneLoader, ANameWithoutASceneIsLoggedAndTheMenuStays) {
  MenuWorld m;
  m.Open();
  auto* loader = GameplayManager::Instance->sceneLoader.Get();
  ASSERT_NE(loader, nullptr);
  ink::Log::Clear();
  EXPECT_FALSE(loader->LoadScene("Destroyer 99"));
  EXPECT_TRUE(ink::Log::Contains("Scenes/Destroyer 99.json", ink::LogLevel::Error)) << "the line names the file";
  // A missing level, an empty name, a path leading out of the scene folder and an absolute path
  // must all be refused with the same message.
  for (const char* name : {"Destroyer 99", "", "../Scenes/Menu", "/etc/passwd"}) {
    ink::Log::Clear();
    EXPECT_FALSE(loader->LoadScene(name)) << name;
    EXPECT_TRUE(ink::Log::Contains("scene '" + std::string(name) + "' does not exist", ink::LogLevel::Error)) << name;
    // A scene change could take effect only in the next frame, so one runs before the menu is
    // checked.
    m.world.Tick(MenuWorld::kFrame);
    EXPECT_EQ(m.world.ActiveSceneName(), "Menu");
    EXPECT_NE(GameplayManager::Instance, nullptr);
  }
}

TEST(SceneLoader, RestartReloadsTheLevelAndKeepsTheChosenLevel) {
  MenuWorld m;
  m.Open();
  m.Tap(m.Find("Campaign Button"));
  m.Tap(&Destroyers()[2]->Owner());
  m.Tap(m.Find("Hard Button"));
  ASSERT_EQ(m.world.ActiveSceneName(), "Destroyer 3");
  // A copy, because the reload could write to the static LevelData that it is compared with.
  const CurrentLevelData chosen = Level::LevelData;
  ink::World& w = m.world;
  // The test brings its own loader, so it does not depend on the level scene having one.
  ink::GameObject* loaderObject = w.CreateObject("Restart Loader");
  auto* loader = loaderObject->AddComponent<SceneLoader>();
  // A handle, not an address: the new level may be built where the old one lived.
  const ink::Ref<Level> before(Level::Instance);
  ASSERT_TRUE(before);
  EXPECT_TRUE(loader->Restart());
  w.Tick(MenuWorld::kFrame);
  EXPECT_EQ(w.ActiveSceneName(), "Destroyer 3");
  EXPECT_NE(Level::Instance, nullptr);
  EXPECT_FALSE(before) << "the old level is gone: the scene was loaded again";
  EXPECT_EQ(Level::LevelData, chosen);
}

}  // namespace
}  // namespace inkfront
