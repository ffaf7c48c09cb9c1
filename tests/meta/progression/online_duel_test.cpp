// The duel screen from its real template and the duel scene "Online": the start button only after
// the third candidate, nicknames of 8 hexadecimal digits that differ between searches, the same
// seed giving the same opponent, empty pools, and the duel's enemies dressed as the opponent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <tuple>

#include "battle/level.h"
#include "battle/spawner.h"
#include "core/constants.h"
#include "core/wave.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "meta/online/online_menu.h"
#include "meta/progression/progression_world.h"

namespace inkfront::test {
namespace {

// Runs the duel screen frame by frame to a chosen opponent, then checks the scene that fights him.
// The choice travels in static members of OnlineMenu, which outlive both the screen and the world.
// The fixture hangs the real panel on the base class's canvas, and Search ticks it until three
// candidates have appeared; switching the panel off and on starts a new search. The last test
// needs no screen: it fills the static members itself, loads "Online" and clears them afterwards.
struct DuelScreen : ProgressionWorld {
  OnlineMenu* menu = nullptr;
  ink::GameObject* panel = nullptr;
  void SetUp() override {
    // Has to come first: it creates the world and the canvas that Panel uses.
    ProgressionWorld::SetUp();
    // Comes before Panel, which already ticks the menu for one frame, so that whatever is drawn
    // there follows the seed.
    ink::Random::SeedIds(11);
    panel = Panel("Prefabs/Menu/Online/online");
    ASSERT_TRUE(panel);
    menu = panel->GetComponent<OnlineMenu>();
    ASSERT_TRUE(menu);
  }
  // Runs the search to its end and returns the nicknames of the candidates, in order.
  std::vector<std::string> Search() {
    std::vector<std::string> names;
    // At most 60 * 14 = 840 frames, or 14 simulated seconds. A search that stalls therefore ends
    // with fewer than three names, which the callers' size checks report, instead of hanging the
    // test.
    for (int frame = 0; frame < 60 * 14 && menu->CandidatesShown() < 3; ++frame) {
      // Counted before the tick, so that a rise marks the very frame in which a candidate appeared
      // and his nickname is read before the next one replaces it.
      const int before = menu->CandidatesShown();
      EXPECT_FALSE(menu->buttonStart->interactable) << "before the third candidate";
      world->Tick(1.0f / 60);
      if (menu->CandidatesShown() > before) names.push_back(menu->nickNameEnemy->text);
    }
    return names;
  }
};

// Accepts exactly eight digits from 0-9 and a-f: "0a1b2c3d" passes, "0A1b2c3d" fails on its
// capital letter.
bool Hex8(const std::string& s) {
  if (s.size() != 8) return false;
  // The casts matter: the character functions are undefined for a negative char.
  for (char c : s)
    if (!std::isxdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c))) return false;
  return true;
}

TEST_F(DuelScreen, TheStartButtonWaitsForTheThirdCandidateAndEachSearchFindsNewNicknames) {
  EXPECT_EQ(menu->nickNameEnemy->text, "Searching for an opponent, please wait...");
  EXPECT_FALSE(menu->enemy->ActiveSelf());
  const auto first = Search();
  ASSERT_EQ(first.size(), 3u);
  EXPECT_TRUE(menu->buttonStart->interactable);
  for (const auto& name : first) EXPECT_TRUE(Hex8(name)) << name;
  EXPECT_EQ(menu->nickNameEnemy->text, first.back()) << "the third candidate stays";
  EXPECT_TRUE(menu->enemy->ActiveSelf());
  EXPECT_FALSE(menu->animationLoading->ActiveSelf());
  // Leaving and coming back starts a new search with a rebuilt colour pool.
  panel->SetActive(false);
  panel->SetActive(true);
  EXPECT_FALSE(menu->buttonStart->interactable);
  EXPECT_EQ(menu->colorsImages.size(), menu->imageRandomColors.size());
  const auto second = Search();
  ASSERT_EQ(second.size(), 3u);
  EXPECT_NE(first.back(), second.back());
}

TEST_F(DuelScreen, TheOpponentComesFromThePoolsDressesTheFigureAndASeedRepeatsIt) {
  // Seeds before the panel comes back, because activation starts the search that draws from the
  // generator. The nickname is not part of the result, so only the equipment and two colour
  // channels have to repeat.
  const auto draw = [&](std::uint64_t seed) {
    ink::Random::Seed(seed);
    panel->SetActive(false);
    panel->SetActive(true);
    Search();
    return std::make_tuple(OnlineMenu::EnemyOnlineWeapon, OnlineMenu::HelmetEnemyOnline, OnlineMenu::BackPuckEnemyOnline,
                           OnlineMenu::EnemyOnlineColor.r, OnlineMenu::EnemyOnlineColor.g);
  };
  // The draws run in this order, so the static members checked below hold the second opponent.
  const auto a = draw(5), b = draw(5);
  EXPECT_EQ(a, b);
  const auto& weapons = menu->weaponRandom.items;
  EXPECT_NE(std::find(weapons.begin(), weapons.end(), OnlineMenu::EnemyOnlineWeapon), weapons.end());
  const auto& helmets = menu->helmetsRandom.items;
  EXPECT_NE(std::find(helmets.begin(), helmets.end(), OnlineMenu::HelmetEnemyOnline), helmets.end());
  ink::SkeletonAnimation& figure = *menu->skeletonAnimationEnemy;
  const auto worn = [&figure](std::string_view slot) {
    const int index = figure.GetSkeleton().Data().FindSlot(slot);
    // A missing slot gives a text that matches no item, so the check fails readably and no
    // negative index is used.
    return index < 0 ? std::string("(no slot)") : figure.GetSkeleton().AttachmentName(index);
  };
  // A negative horizontal scale mirrors the figure.
  EXPECT_LT(figure.GetTransform().LocalScale().x, 0) << "faces the player";
  const std::string& slot = Constants::GetSlotNameByWeaponType(OnlineMenu::EnemyOnlineWeapon->WeaponType);
  EXPECT_EQ(worn(slot), OnlineMenu::EnemyOnlineWeapon->Id);
  EXPECT_EQ(worn("helmets"), OnlineMenu::HelmetEnemyOnline->Id);
  EXPECT_EQ(worn("backpacks"), OnlineMenu::BackPuckEnemyOnline->Id);
  // Starting records the duel as the chosen level.
  menu->SetupSceneOnline();
  EXPECT_EQ(Level::LevelData, CurrentLevelData::Duel());
  EXPECT_EQ(GameplayManager::CurrentDifficultyType(), DifficultyType::Hard);
  // The difficulty is static and TearDown does not touch it; without this line later tests would
  // start at Hard.
  GameplayManager::SetCurrentDifficultyType(DifficultyType::Easy);
}

TEST_F(DuelScreen, EmptyPoolsAreReportedAndTheOpponentStillGetsAWeapon) {
  // The pools are emptied while the panel is off, so that its activation finds them empty. The log
  // is cleared in between, so the three errors can come only from that activation.
  panel->SetActive(false);
  menu->weaponRandom.items.clear();
  menu->helmetsRandom.items.clear();
  menu->imageRandomColors.clear();
  ink::Log::Clear();
  panel->SetActive(true);
  EXPECT_TRUE(ink::Log::Contains("OnlineMenu pool 'weaponRandom' is empty", ink::LogLevel::Error));
  EXPECT_TRUE(ink::Log::Contains("OnlineMenu pool 'helmetsRandom' is empty", ink::LogLevel::Error));
  EXPECT_TRUE(ink::Log::Contains("'imageRandomColors' is empty", ink::LogLevel::Error));
  Search();
  EXPECT_TRUE(menu->buttonStart->interactable);
  // With nothing to draw from, the opponent carries the player's own first weapon, while a helmet
  // may simply be absent.
  EXPECT_EQ(OnlineMenu::EnemyOnlineWeapon, User().FirstWeaponSO);
  EXPECT_EQ(OnlineMenu::HelmetEnemyOnline, nullptr);
}

TEST_F(ProgressionWorld, TheDuelSceneDressesEveryEnemyEntryAsTheOpponentAtHard) {
  OnlineMenu::EnemyOnlineWeapon = Item<WeaponSO>("shotgun_auto");
  OnlineMenu::HelmetEnemyOnline = Item<ClothSO>("mask_skull");
  OnlineMenu::BackPuckEnemyOnline = Item<ClothSO>("backpack_plate");
  OnlineMenu::EnemyOnlineColor = {0.5f, 0.1f, 0.2f, 1};
  // Starts from Easy, so that the Hard expected below must come from loading the scene.
  GameplayManager::SetCurrentDifficultyType(DifficultyType::Easy);
  ASSERT_TRUE(world->LoadSceneNow("Online"));
  world->Tick(1.0f / 60);
  auto* spawner = world->FindObjectOfType<Spawner>();
  ASSERT_TRUE(spawner);
  ASSERT_FALSE(spawner->waves.empty());
  for (const Wave& wave : spawner->waves)
    for (const GeneralInfoWave& entry : wave.Creatures) {
      // All three weapon lists must hold the opponent's weapon and nothing else, whichever of them
      // a spawn uses. Each is tested for being set before it is dereferenced.
      for (const auto* list : {&entry.Settings.weapons, &entry.Settings.weaponsMedium, &entry.Settings.weaponsHard}) {
        ASSERT_TRUE(*list);
        EXPECT_EQ(**list, (std::vector<std::shared_ptr<WeaponSO>>{OnlineMenu::EnemyOnlineWeapon}));
      }
      EXPECT_EQ(entry.Settings.helmet, OnlineMenu::HelmetEnemyOnline);
      EXPECT_EQ(entry.Settings.backPuck, OnlineMenu::BackPuckEnemyOnline);
      EXPECT_FLOAT_EQ(entry.Settings.mainColor.r, 0.5f);
    }
  EXPECT_EQ(Level::LevelData.Type, TypeLevel::Other);
  EXPECT_EQ(Level::LevelData.Difficulty, DifficultyType::Hard);
  EXPECT_TRUE(world->FindByName("Duel Banner")->ActiveSelf());
  // The world goes before the items it uses. The static members share ownership of those items and
  // would otherwise keep them alive after the catalogue is gone.
  world.reset();
  OnlineMenu::EnemyOnlineWeapon.reset();
  OnlineMenu::HelmetEnemyOnline.reset();
  OnlineMenu::BackPuckEnemyOnline.reset();
  GameplayManager::SetCurrentDifficultyType(DifficultyType::Easy);
  Level::LevelData = {};
}

}  // namespace
}  // namespace inkfront::test
