/*
 * Shows a short message and hides it again through a delayed call, whose pending state also serves
 * as the "busy" flag.
 */
#include "battle/series/text_notification_manager.h"

#include "battle/level_text.h"
#include "engine/object/game_object.h"
#include "engine/ui/text.h"

namespace inkfront {

TextNotificationManager* TextNotificationManager::Instance = nullptr;

void TextNotificationManager::Describe(ink::TypeBuilder<TextNotificationManager>& t) {
  t.Field("textNotification", &TextNotificationManager::textNotification)
      .Field("text", &TextNotificationManager::text)
      .Method("Hide", &TextNotificationManager::Hide);
}

// Set on construction, so Instance is available before any Start has run.
TextNotificationManager::TextNotificationManager() { Instance = this; }

TextNotificationManager::~TextNotificationManager() {
  if (Instance == this) Instance = nullptr;
}

void TextNotificationManager::ShowNotification(const std::string& message) {
  // Tests the call scheduled below, so both must use the same name. A dropped message does not
  // extend the one on screen.
  if (IsInvoking("Hide")) return;
  SetText(text.Get(), message);
  if (textNotification) textNotification->SetActive(true);
  Invoke("Hide", kShowSeconds);
}

void TextNotificationManager::Hide() {
  if (textNotification) textNotification->SetActive(false);
  SetText(text.Get(), "");
}

}  // namespace inkfront
