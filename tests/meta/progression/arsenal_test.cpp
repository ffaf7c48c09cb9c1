// The arsenal on the real shop panel with the real catalogue: cards sorted by cost in their
// sections, buying and equipping (owned items are free, consumables cost every time), the
// selection marks, the names in every language, a shop list naming an unknown item, and the section rule of the scroll.
#include <gtest/gtest.h>

#include "core/cloth_so.h"
#include "core/grenade_so.h"
#include "core/med_so.h"
#include "core/weapon_so.h"
#include "engine/ui/image.h"
#include "engine/text/shaping.h"
#include "engine/text/text_layout.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "localization/language_game.h"
#include "meta/shop/arsenal_displayer.h"
#include "meta/shop/arsenal_product.h"
#include "meta/shop/scroll_shop.h"
#include "meta/progression/progression_world.h"
#include "support/temp_dir.h"

namespace inkfront::test {
namespace {

// Opens the real shop panel and drives its cards the way a player would. Each test finds a card
// through its item, calls TryBuyAndChange on it, then reads the result back from the profile, from
// the item's own IsBuyed or Amount, and from the marks and texts of the cards. Items are shared
// between catalogue, profile and cards, so a purchase made through a card shows in all of them.
// The remaining tests check the texts against their boxes, the loading of a shop list, and the
// scroll's choice of a section.
struct Arsenal : ProgressionWorld {
  ArsenalDisplayer* shop = nullptr;
  void SetUp() override {
    ProgressionWorld::SetUp();
    ink::GameObject* panel = Panel("Prefabs/Menu/Arsenal/arsenal");
    ASSERT_TRUE(panel);
    shop = panel->GetComponent<ArsenalDisplayer>();
    // A fatal failure during set-up keeps the test body from running, so the tests use shop
    // without checking it again.
    ASSERT_TRUE(shop);
  }
  // Looks the card up by the identity of its item, not by its id, so the item has to come from the
  // same catalogue as the panel's. The type T picks the field to compare, and whatever is not a
  // weapon, cloth or grenade is compared with medSo. Without a match the test is marked as failed
  // and null comes back. The item itself must not be null, because the failure message reads its
  // id.
  template <class T>
  ArsenalProduct* Card(const std::vector<ink::Ref<ArsenalProduct>>& cards, const std::shared_ptr<T>& item) {
    for (const auto& c : cards) {
      // The choice must be made at compile time: only the branch for T is instantiated, and
      // comparing shared pointers to unrelated item types would not compile.
      if constexpr (std::is_same_v<T, WeaponSO>) { if (c->currentWeaposSo == item) return c.Get(); }
      else if constexpr (std::is_same_v<T, ClothSO>) { if (c->clothSO == item) return c.Get(); }
      else if constexpr (std::is_same_v<T, GrenadeSO>) { if (c->grenadeSO == item) return c.Get(); }
      else { if (c->medSo == item) return c.Get(); }
    }
    ADD_FAILURE() << "no card for " << item->Id;
    return nullptr;
  }
};

TEST_F(Arsenal, EverySectionListsItsItemsCheapestFirstWithTheEquippedOnesMarked) {
  // Weapons are spread over two lists, so only the sum of both can match the catalogue.
  EXPECT_EQ(shop->w.size() + shop->p.size(), catalogue->weaponsSo.size());
  EXPECT_EQ(shop->c.size(), catalogue->clothsSo.size());
  EXPECT_EQ(shop->g.size(), catalogue->grenadesSo.size());
  EXPECT_EQ(shop->m.size(), catalogue->medSo.size());
  // Neighbours are compared with "less or equal", so two items at the same cost may stand in
  // either order. Starting at 1 also lets an empty list pass without reading anything.
  for (const auto* list : {&shop->w, &shop->p, &shop->c, &shop->g, &shop->m})
    for (std::size_t i = 1; i < list->size(); ++i) EXPECT_LE((*list)[i - 1]->Cost, (*list)[i]->Cost);
  for (const auto& card : shop->p) EXPECT_EQ(card->currentWeaposSo->WeaponType, WeaponType::Pistol);
  for (const auto& card : shop->w) EXPECT_NE(card->currentWeaposSo->WeaponType, WeaponType::Pistol);
  const auto marked = [](const std::vector<ink::Ref<ArsenalProduct>>& cards) {
    int n = 0;
    // A shown mark counts as 1 and a hidden one as 0, so the sum is the number of marked cards.
    for (const auto& c : cards) n += c->IsShown();
    return n;
  };
  EXPECT_EQ(marked(shop->w), 1);
  EXPECT_TRUE(Card(shop->w, User().FirstWeaponSO)->IsShown());
  EXPECT_TRUE(Card(shop->p, User().SecondWeaponSO)->IsShown());
  EXPECT_EQ(marked(shop->c), 2) << "the worn helmet and backpack";
  // A card shows its item's look, name, stats and price.
  ArsenalProduct* sniper = Card(shop->w, Item<WeaponSO>("rifle_heavy_sniper"));
  EXPECT_EQ(sniper->image->sprite, "Sprites/weapons/rifle_heavy_sniper");
  EXPECT_EQ(sniper->id->text, "Heavy Sniper");
  // The button of an item not yet owned carries its price; once it is bought the same button reads
  // "Equip".
  EXPECT_EQ(sniper->textButton->text, std::to_string(sniper->Cost));
  EXPECT_TRUE(sniper->_lock->ActiveSelf());
  EXPECT_FLOAT_EQ(sniper->image->color.a, 0.25f);
  EXPECT_EQ(sniper->damage->text, "Damage: " + std::to_string(sniper->currentWeaposSo->Damage));
  // A weapon has no armor value, so the whole object of that line is switched off instead of
  // showing a zero.
  EXPECT_FALSE(sniper->armor->Owner().ActiveSelf());
}

TEST_F(Arsenal, CardsShowTheirNamesAndStatsInALanguageChosenWhileTheyAreShownOrClosed) {
  ArsenalProduct* carbine = Card(shop->w, Item<WeaponSO>("rifle_carbine"));
  ArsenalProduct* helmet = Card(shop->c, Item<ClothSO>("helmet_steel"));
  // The panel is open here, so the cards must renew their texts on the change itself, without
  // being opened again.
  ASSERT_TRUE(LocalizationService::Instance()->ChangeLanguage(SystemLanguage::German));
  EXPECT_EQ(carbine->id->text, "Karabiner");
  EXPECT_EQ(helmet->id->text, "Stahlhelm");
  EXPECT_EQ(carbine->damage->text, "Schaden: 16");
  // The carbine belongs to the start profile, so its button shows the translated "Equip" and not a
  // price.
  EXPECT_EQ(carbine->textButton->text, "Ausrüsten");
  // Closed while the language changes: the cards are in the new one when the panel opens again.
  shop->Owner().SetActive(false);
  LocalizationService::Instance()->ChangeLanguage(SystemLanguage::Arabic);
  shop->Owner().SetActive(true);
  // The label holds Arabic already shaped for drawing from right to left, so the expected name has
  // to pass through the same shaping before the two can be equal.
  EXPECT_EQ(carbine->id->text, ink::ShapeRightToLeft("قربينة"));
  LocalizationService::Instance()->ChangeLanguage(SystemLanguage::English);
  EXPECT_EQ(carbine->id->text, "Carbine");
  EXPECT_EQ(carbine->damage->text, "Damage: 16");
}

// A name wider than its box is drawn smaller; none may need to shrink below four fifths of its size.
TEST_F(Arsenal, EveryCardsNameShrinksToFitItsBoxByAtMostAFifthInEveryLanguage) {
  ink::FontRegistry fonts(ink::Assets::SourceTree() / "Fonts");
  for (const LanguageGame& language : ShippedLanguages()) {
    LocalizationService::Instance()->ChangeLanguage(language.SystemLanguage);
    // The width of the box is read from the layout, so the layout is computed before the cards are
    // measured.
    ink::UiSystem::Of(*world).LayOut();
    for (const auto* list : {&shop->w, &shop->p, &shop->c, &shop->g, &shop->m})
      for (const auto& card : *list) {
        const ink::Text& name = *card->id;
        ink::TextStyle style;
        style.language = name.FontLanguage();
        style.pixelSize = name.fontSize;
        const float box = name.Owner().GetComponent<ink::UiRect>()->Layout().Size().x;
        ASSERT_GT(box, 0);
        // Measuring one unbroken line is only meaningful while the text does not wrap.
        EXPECT_TRUE(name.shrinkToFit && !name.wrap);
        // The scale a name needs is box / width, and this keeps it at 0.8 or more. A box 200 wide
        // accepts a name up to 250 wide at full size, since 250 * 0.8 = 200.
        EXPECT_LE(ink::MeasureLineWidth(fonts, name.text, style), box / 0.8f) << language.MainId << ": " << name.text;
      }
  }
  LocalizationService::Instance()->ChangeLanguage(SystemLanguage::English);
}

TEST_F(Arsenal, BuyingAWeaponPaysOnceEquipsItAndTakingItAgainIsFree) {
  const auto smg = Item<WeaponSO>("smg_scout");
  ArsenalProduct* card = Card(shop->w, smg);
  User().Money = smg->Cost - 1;
  card->TryBuyAndChange();
  EXPECT_FALSE(smg->IsBuyed) << "one coin short: nothing happens";
  EXPECT_EQ(User().Money, smg->Cost - 1);
  EXPECT_FALSE(card->IsShown());
  // Ten coins more than the price: a remainder of exactly 10 shows that the cost was taken once
  // and in full.
  User().Money = smg->Cost + 10;
  card->TryBuyAndChange();
  EXPECT_TRUE(smg->IsBuyed);
  EXPECT_EQ(User().Money, 10);
  EXPECT_EQ(User().FirstWeaponSO, smg);
  EXPECT_TRUE(card->IsShown());
  EXPECT_EQ(card->textButton->text, "Equip");
  EXPECT_FALSE(card->_lock->ActiveSelf());
  // The first-weapon slot holds one weapon, so the mark moves from the carbine to the new card.
  EXPECT_FALSE(Card(shop->w, Item<WeaponSO>("rifle_carbine"))->IsShown());
  EXPECT_TRUE(Card(shop->p, User().SecondWeaponSO)->IsShown()) << "a main weapon leaves the pistol's mark";
  // Back to the carbine (owned): free.
  Card(shop->w, Item<WeaponSO>("rifle_carbine"))->TryBuyAndChange();
  // The balance is still the 10 left from the purchase, so going back to an owned weapon charged
  // nothing.
  EXPECT_EQ(User().Money, 10);
  EXPECT_EQ(User().FirstWeaponSO->Id, "rifle_carbine");
  EXPECT_FALSE(card->IsShown());
}

TEST_F(Arsenal, AGrenadeBoughtTwiceCostsTwiceAndAddsTwo) {
  const auto stick = Item<GrenadeSO>("grenade_stick");
  ArsenalProduct* card = Card(shop->g, stick);
  // The profile may already hold some of this kind, so the result is checked against the amount
  // before buying.
  const std::int32_t held = stick->Amount;
  // Enough for exactly two. The third press finds a balance of 0 and must change neither the money
  // nor the amount.
  User().Money = 2 * stick->Cost;
  card->TryBuyAndChange();
  card->TryBuyAndChange();
  card->TryBuyAndChange();  // no money left for a third
  EXPECT_EQ(User().Money, 0);
  EXPECT_EQ(stick->Amount, held + 2);
  EXPECT_EQ(User().GrenadeSO, stick);
  EXPECT_EQ(card->amount->text, "Amount: " + std::to_string(held + 2));
  EXPECT_TRUE(card->IsShown());
  EXPECT_FALSE(Card(shop->g, Item<GrenadeSO>("grenade_frag"))->IsShown());
  EXPECT_EQ(Item<GrenadeSO>("grenade_frag")->Amount, 3) << "the previous kind keeps its own amount";
  // A med-kit purchase leaves the grenade marks alone.
  User().Money = 1000;
  // Marks are cleared per kind of item: choosing a med-kit changes the profile's MedSo and leaves
  // the grenade's card marked.
  Card(shop->m, Item<MedSO>("med_kit"))->TryBuyAndChange();
  EXPECT_TRUE(card->IsShown());
  EXPECT_EQ(User().MedSo->Id, "med_kit");
}

TEST_F(Arsenal, ABackpackClearsTheHelmetsMarkButTheHelmetStaysWorn) {
  // Taken before the purchase, so the slot can be compared with the very same helmet afterwards.
  const auto helmet = User().SkinSO->Clots[SkinSO::kHelmet];
  const auto satchel = Item<ClothSO>("backpack_satchel");
  User().Money = satchel->Cost;
  Card(shop->c, satchel)->TryBuyAndChange();
  EXPECT_EQ(User().SkinSO->Clots[SkinSO::kBackpack], satchel);
  EXPECT_EQ(User().SkinSO->Clots[SkinSO::kHelmet], helmet);
  // The mark and the slot are separate things: a purchase clears the other cloth marks, while each
  // slot of Clots keeps its item until one of the same slot replaces it.
  EXPECT_FALSE(Card(shop->c, helmet)->IsShown());
  EXPECT_TRUE(Card(shop->c, satchel)->IsShown());
  EXPECT_TRUE(satchel->IsBuyed);
}

TEST_F(ProgressionWorld, AShopListNamingAnUnknownItemKeepsEveryOtherItemAndSaysWhichEntry) {
  ink::test::TempDir assets;
  const std::string file = "Prefabs/broken list";
  ink::Json doc = {{"version", 1},
                   {"object",
                    {{"name", "Shop"},
                     {"components",
                      {{{"type", "ArsenalDisplayer"}, {"weaponsToArsenal", {"pistol_p9", "laser_rifle", "smg_box"}}}}}}}};
  assets.Write(file + ".json", doc.dump());
  // The other root is needed for a single load and is put back before the first assertion, so a
  // failing check cannot leave the test with the temporary folder still set.
  ink::Assets::SetRoot(assets.Path());  // the catalogue stays loaded from the real one
  ink::GameObject* shopObject = ink::SceneLoader::Instantiate(*world, file, canvas);
  ink::Assets::SetRoot({});
  ASSERT_TRUE(shopObject) << "one bad entry does not refuse the shop";
  auto* shop = shopObject->GetComponent<ArsenalDisplayer>();
  // The unknown name stands between two good ones, so this also shows that reading goes on after
  // it. The list closes up: "smg_box" is entry 2 in the file and index 1 here.
  ASSERT_EQ(shop->weaponsToArsenal.items.size(), 2u);
  EXPECT_EQ(shop->weaponsToArsenal.items[1]->Id, "smg_box");
  EXPECT_TRUE(ink::Log::Contains("broken list", ink::LogLevel::Error));
  // The message counts entries from zero, as they stand in the file.
  EXPECT_TRUE(ink::Log::Contains("entry [1] \"laser_rifle\"", ink::LogLevel::Error));
}

TEST(ScrollShop, TheSectionIsTheLastWhoseStartTheContentHasReached) {
  ScrollShop scroll;
  scroll.positionsYContentShop = {0, 600, 1200, 1800, 2400};
  // A start belongs to its own section: 599.9 is still section 0 and 600 is already section 1.
  // Positions before the first start stay at 0, and those far past the last start stay at 4.
  const std::pair<float, int> cases[] = {{-50, 0}, {0, 0}, {599.9f, 0}, {600, 1}, {1199, 1}, {1200, 2},
                                         {1799, 2}, {1800, 3}, {2400, 4}, {99999, 4}};
  for (auto [y, section] : cases) EXPECT_EQ(scroll.SectionAt(y), section) << y;
}

TEST_F(Arsenal, ATabScrollsToItsSectionAndMarksItsTab) {
  ScrollShop* scroll = shop->scrollShop.Get();
  ASSERT_TRUE(scroll);
  ASSERT_EQ(scroll->positionsYContentShop.size(), 5u);
  Run(0.1f);  // laid out
  // The order jumps forwards and backwards and includes both ends, so no result can come from
  // merely stepping to the next section.
  for (int tab : {2, 4, 0, 3}) {
    scroll->ClickAutoSrollContent(tab);
    EXPECT_FLOAT_EQ(scroll->rect->anchoredPosition.y, scroll->positionsYContentShop[tab]) << tab;
    EXPECT_EQ(scroll->CurrentSection(), tab);
    // The mark is inverted: the chosen tab is the one whose back image is disabled, while the
    // other four stay enabled.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(scroll->buttonsBack[i]->Enabled(), i != tab) << tab << " " << i;
  }
}

}  // namespace
}  // namespace inkfront::test
