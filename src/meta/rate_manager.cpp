/*
 * Decides at Start whether to show the rating panel and handles its buttons. A star press only
 * recolours the row; the number is not stored, and OpenUrl does not depend on it. The KEY_RATE
 * preference, written after the page has opened, is what stops later prompts.
 */
#include "meta/rate_manager.h"

#include "engine/app/url_opener.h"
#include "engine/object/game_object.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace inkfront {

void RateManager::Describe(ink::TypeBuilder<RateManager>& t) {
  t.Field("stars", &RateManager::stars)
      .Field("spriteYellow", &RateManager::spriteYellow)
      .Field("spriteBlack", &RateManager::spriteBlack)
      .Field("panel", &RateManager::panel)
      .Field("rateButton", &RateManager::rateButton)
      .Field("storePageUrl", &RateManager::storePageUrl)
      .Field("openOnStart", &RateManager::openOnStart)
      .Method("OpenUrl", &RateManager::OpenUrl)
      .Method("Open", &RateManager::Open)
      .Method("Close", &RateManager::Close);
}

// Exact matches only: 5 prompts, while 6 and 20 do not.
bool RateManager::IsPromptLevel(std::int32_t number) {
  return number == 1 || number == 5 || number == 10 || number == 15;
}

void RateManager::OnEnable() {
  for (std::size_t i = 0; i < stars.size(); ++i) {
    if (!stars[i]) continue;
    // The star number is captured by value and counts from 1, so the star at index 0 sends 1.
    if (auto* button = stars[i]->Owner().GetComponent<ink::Button>())
      Listen(button->onClick, [this, n = static_cast<int>(i) + 1] { EnterStart(n); });
  }
  if (rateButton) Listen(rateButton->onClick, [this] { OpenUrl(); });
}

void RateManager::Start() {
  // openOnStart bypasses all three conditions, including an earlier rating.
  const bool due = IsPromptLevel(lastOpenedLevel) && !ink::Preferences::HasKey(KEY_RATE) && !isOpen;
  if (!due && !openOnStart) return;
  Open();
  isOpen = true;
  // 0 is not a prompt level, so the same finished level can't make the panel due again. Close only
  // hides the panel and leaves isOpen set.
  lastOpenedLevel = 0;
}

// Stars below the number turn yellow: 3 lights indexes 0, 1 and 2 and blackens the rest, so a
// lower choice undoes a higher one.
void RateManager::EnterStart(int numberStar) {
  for (std::size_t i = 0; i < stars.size(); ++i)
    if (stars[i]) stars[i]->sprite = static_cast<int>(i) < numberStar ? spriteYellow : spriteBlack;
}

void RateManager::OpenUrl() {
  // Only a page that really opened counts as rated: a refused address asks again another run.
  if (!ink::UrlOpener::Open(storePageUrl)) return;
  ink::Preferences::SetInt(KEY_RATE, 1);
  Close();
}

void RateManager::Open() {
  if (panel) panel->SetActive(true);
}

void RateManager::Close() {
  if (panel) panel->SetActive(false);
}

}  // namespace inkfront
