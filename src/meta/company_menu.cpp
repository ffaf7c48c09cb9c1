/*
 * Switches the campaign map between pages held in three parallel lists, which may differ in
 * length. ClickSection checks the number, turns every page off and the chosen one on, then keeps
 * the number in shown_; OnEnable replays it, so the map comes back on the same page.
 */
#include "meta/company_menu.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace inkfront {

namespace {

template <class T>
T* At(const std::vector<ink::Ref<T>>& list, std::size_t i) {
  // Null past the end of a list, so a page without a tab or caption of its own still switches.
  return i < list.size() ? list[i].Get() : nullptr;
}

void Mark(ink::GameObject* page, ink::Image* tab, ink::Text* caption, bool on, ink::Color color) {
  if (page) page->SetActive(on);
  if (tab) tab->SetEnabled(on);
  if (caption) caption->color = color;
}

}  // namespace

void CompanyMenu::Describe(ink::TypeBuilder<CompanyMenu>& t) {
  t.Field("section", &CompanyMenu::section)
      .Field("imagesButton", &CompanyMenu::imagesButton)
      .Field("texts", &CompanyMenu::texts)
      .Field("colorDark", &CompanyMenu::colorDark)
      .Field("colorLight", &CompanyMenu::colorLight);
}

void CompanyMenu::OnEnable() { ClickSection(shown_); }

void CompanyMenu::ClickSection(int sectionNumber) {
  const std::size_t pages = std::max({section.size(), imagesButton.size(), texts.size()});
  if (sectionNumber < 0 || static_cast<std::size_t>(sectionNumber) >= pages) {
    ink::Log::Warning("CompanyMenu on '" + Owner().Name() + "': no page " + std::to_string(sectionNumber));
    return;
  }
  // Everything goes dark first, so only the chosen page stays lit, whatever was active before.
  for (std::size_t i = 0; i < pages; ++i) Mark(At(section, i), At(imagesButton, i), At(texts, i), false, colorDark);
  const auto n = static_cast<std::size_t>(sectionNumber);
  Mark(At(section, n), At(imagesButton, n), At(texts, n), true, colorLight);
  shown_ = sectionNumber;
}

}  // namespace inkfront
