/*
 * Builds the shop's cards from the offered item lists and works out where cards and sections sit.
 * Start sorts the lists, makes the cards group by group and ends with LayOut, which relies on the
 * order of the cards in their containers and passes the section offsets to the scroll component.
 * The card lists filled on the way are what the Deseleted methods walk to clear the marks of one
 * group. Cards reach the shop through `Instance`.
 */
#include "meta/shop/arsenal_displayer.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/object/game_object.h"
#include "engine/object/scene_loader.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/ui_rect.h"
#include "meta/gameplay_manager.h"
#include "meta/shop/arsenal_product.h"
#include "meta/shop/scroll_shop.h"

namespace inkfront {

void ArsenalDisplayer::Describe(ink::TypeBuilder<ArsenalDisplayer>& t) {
  t.Field("weaponsToArsenal", &ArsenalDisplayer::weaponsToArsenal)
      .Field("clothsSo", &ArsenalDisplayer::clothsSo)
      .Field("grenades", &ArsenalDisplayer::grenades)
      .Field("medSo", &ArsenalDisplayer::medSo)
      .Field("sizesCloths", &ArsenalDisplayer::sizesCloths)
      .Field("card", &ArsenalDisplayer::card)
      .Field("contentWeapons", &ArsenalDisplayer::contentWeapons)
      .Field("contentPistols", &ArsenalDisplayer::contentPistols)
      .Field("cloths", &ArsenalDisplayer::cloths)
      .Field("contentHealthAndGrenade", &ArsenalDisplayer::contentHealthAndGrenade)
      .Field("sections", &ArsenalDisplayer::sections)
      .Field("content", &ArsenalDisplayer::content)
      .Field("scrollShop", &ArsenalDisplayer::scrollShop)
      .Field("stickman", &ArsenalDisplayer::stickman)
      .Field("columns", &ArsenalDisplayer::columns)
      .Field("cardSize", &ArsenalDisplayer::cardSize)
      .Field("spacing", &ArsenalDisplayer::spacing)
      .Field("sectionHeader", &ArsenalDisplayer::sectionHeader);
}

namespace {
// The sort is stable, so items that compare equal keep the order in which they were listed.
template <class T>
void SortByCost(std::vector<std::shared_ptr<T>>& items) {
  std::stable_sort(items.begin(), items.end(), ByNaturalOrder{});
}

void HideAll(std::vector<ink::Ref<ArsenalProduct>>& cards) {
  for (auto& card : cards)
    if (card) card->Hide();
}

// Cards of a container in rows of `columns`, from its top-left corner; returns the height used.
float PlaceCards(ink::GameObject* container, int columns, ink::Vec2 size, float spacing) {
  if (!container) return 0;
  int i = 0;
  for (ink::GameObject* child : container->Children()) {
    auto* rect = child->GetComponent<ink::UiRect>();
    if (!rect) continue;
    // With anchors and pivot at the top-left corner, positions are offsets from that corner, and
    // lower rows have a negative y.
    rect->anchorMin = rect->anchorMax = {0, 1};
    rect->pivot = {0, 1};
    rect->sizeDelta = size;
    // The integer division picks the row. With 5 columns, cards of 330 by 460 and spacing 24, card
    // 7 is in column 2 of row 1, at x = 2 * 354 = 708 and y = -484.
    rect->anchoredPosition = {(i % columns) * (size.x + spacing), -(i / columns) * (size.y + spacing)};
    ++i;
  }
  // Rounds up to whole rows, so `columns` must be at least 1. With 5 columns, 11 cards give (11 +
  // 4) / 5 = 3 rows, and a height of 3 * 460 + 2 * 24 = 1428.
  const int rows = (i + columns - 1) / columns;
  return rows > 0 ? rows * size.y + (rows - 1) * spacing : 0;
}
}  // namespace

ArsenalDisplayer* ArsenalDisplayer::Instance = nullptr;

void ArsenalDisplayer::Awake() { Instance = this; }

// Balances shown on the panel are filled as it opens, not only at the next change.
void ArsenalDisplayer::OnEnable() { GameplayManager::UpdateTextMoney(); }

void ArsenalDisplayer::OnDestroy() {
  // Clears the pointer only if it still names this shop, so destroying an older shop does not
  // unregister a newer one.
  if (Instance == this) Instance = nullptr;
}

ink::SkeletonAnimation* ArsenalDisplayer::MenuStickman() const { return stickman.Get(); }

// Null means that no usable card was made, and Start then skips that item. Only a template without
// an ArsenalProduct is logged here.
ArsenalProduct* ArsenalDisplayer::MakeCard(ink::GameObject* container) {
  if (!container || card.Empty()) return nullptr;
  ink::GameObject* made = ink::SceneLoader::Instantiate(Owner().GetWorld(), card.path, container);
  auto* product = made ? made->GetComponent<ArsenalProduct>() : nullptr;
  if (made && !product) ink::Log::Error("arsenal card template '" + card.path + "' has no ArsenalProduct");
  return product;
}

void ArsenalDisplayer::Start() {
  Instance = this;
  weapons.clear();
  pistols.clear();
  for (const auto& weapon : weaponsToArsenal.items)
    (weapon->WeaponType == WeaponType::Pistol ? pistols : weapons).push_back(weapon);
  SortByCost(weapons);
  SortByCost(pistols);
  // These lists are sorted in place, and before any card is made, because `sizesCloths` is matched
  // to the clothes by sorted position.
  SortByCost(clothsSo.items);
  SortByCost(grenades.items);
  SortByCost(medSo.items);

  for (const auto& weapon : weapons)
    if (ArsenalProduct* product = MakeCard(contentWeapons.Get())) {
      product->Init(weapon);
      w.emplace_back(product);
    }
  for (const auto& pistol : pistols)
    if (ArsenalProduct* product = MakeCard(contentPistols.Get())) {
      product->Init(pistol);
      p.emplace_back(product);
    }
  // An empty `sizesCloths` is accepted silently; only a partly filled list is reported.
  if (sizesCloths.size() < clothsSo.items.size() && !sizesCloths.empty())
    ink::Log::Warning("ArsenalDisplayer on '" + Owner().Name() + "': 'sizesCloths' has " +
                      std::to_string(sizesCloths.size()) + " sizes for " + std::to_string(clothsSo.items.size()) +
                      " clothes; the rest keep the card's own size");
  for (std::size_t i = 0; i < clothsSo.items.size(); ++i)
    if (ArsenalProduct* product = MakeCard(cloths.Get())) {
      // Has to be set before Init, which hands SizeImage on as the picture's divisor.
      if (i < sizesCloths.size()) product->SizeImage = sizesCloths[i];
      product->Init(clothsSo.items[i]);
      c.emplace_back(product);
    }
  // Grenades go into the shared container before med-kits, because LayOut tells the two apart by
  // child position.
  for (const auto& grenade : grenades.items)
    if (ArsenalProduct* product = MakeCard(contentHealthAndGrenade.Get())) {
      product->Init(grenade);
      g.emplace_back(product);
    }
  for (const auto& med : medSo.items)
    if (ArsenalProduct* product = MakeCard(contentHealthAndGrenade.Get())) {
      product->Init(med);
      m.emplace_back(product);
    }
  LayOut();
}

void ArsenalDisplayer::LayOut() {
  // Sections stack from the top of the content, each a title and then its cards. Grenades and
  // med-kits share the last section: grenades on its first row, med-kits under a second title.
  const float rowStep = cardSize.y + spacing;
  const float width = columns * (cardSize.x + spacing);
  std::vector<float> tops;
  float y = 0;
  // Records the top and moves y on even when no panel is set at that index, so the sections below
  // keep their places. Seven cards with the default sizes make two rows: height 90 + 944 = 1034,
  // and the next section starts 1058 further down.
  const auto stack = [&](std::size_t index, float height) {
    tops.push_back(y);
    if (index < sections.size() && sections[index]) {
      ink::UiRect& section = *sections[index];
      section.anchorMin = section.anchorMax = section.pivot = {0, 1};
      section.anchoredPosition = {0, -y};
      section.sizeDelta = {width, height};
    }
    y += height + spacing;
  };
  stack(0, sectionHeader + PlaceCards(contentWeapons.Get(), columns, cardSize, spacing));
  stack(1, sectionHeader + PlaceCards(contentPistols.Get(), columns, cardSize, spacing));
  stack(2, sectionHeader + PlaceCards(cloths.Get(), columns, cardSize, spacing));
  if (ink::GameObject* shared = contentHealthAndGrenade.Get()) {
    std::size_t i = 0;
    for (ink::GameObject* child : shared->Children()) {
      auto* rect = child->GetComponent<ink::UiRect>();
      if (!rect) continue;
      // The first g.size() children count as grenades and the rest as med-kits, whose columns
      // start again from 0. With 3 grenades and the default sizes, child 4 is a med-kit in column
      // 1, at x = 354 and y = -(484 + 90) = -574.
      const bool med = i >= g.size();
      const std::size_t column = med ? i - g.size() : i;
      rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
      rect->sizeDelta = cardSize;
      rect->anchoredPosition = {column * (cardSize.x + spacing), med ? -(rowStep + sectionHeader) : 0};
      ++i;
    }
  }
  // Saved before stack moves y on, since the med-kits' title is measured from the top of this
  // section.
  const float consumablesTop = y;
  // Room for two titles and two rows is reserved even if one kind has no cards: 180 + 920 + 24 =
  // 1124 with the defaults.
  stack(3, 2 * sectionHeader + 2 * cardSize.y + spacing);
  tops.push_back(consumablesTop + sectionHeader + rowStep);  // the med-kits' title
  // Room below the last section so that every section can scroll to the top.
  if (content) content->sizeDelta = {width, y + 2 * rowStep};
  if (scrollShop) scrollShop->SetSections(tops);
}

void ArsenalDisplayer::DeseletedWeaponAll() { HideAll(w); }
void ArsenalDisplayer::DeseletedPistolAll() { HideAll(p); }
void ArsenalDisplayer::DeseletedClothAll() { HideAll(c); }
void ArsenalDisplayer::DeseletedGrenadeAll() { HideAll(g); }
void ArsenalDisplayer::DeseletedMedAll() { HideAll(m); }

}  // namespace inkfront
