/*
 * Fills its owner with language buttons made from a template and keeps the current language's
 * button highlighted. Start builds the buttons, then subscribes to the service's language event. A
 * press goes from a button to ChangeLanguage and comes back as that event, which recolours the
 * images.
 */
#include "localization/language_picker.h"

#include "engine/base/log.h"
#include "engine/object/game_object.h"
#include "engine/object/scene_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "localization/localization_service.h"

namespace inkfront {

void LanguagePicker::Describe(ink::TypeBuilder<LanguagePicker>& t) {
  t.Field("buttonTemplate", &LanguagePicker::buttonTemplate)
      .Field("columns", &LanguagePicker::columns)
      .Field("cellSize", &LanguagePicker::cellSize)
      .Field("spacing", &LanguagePicker::spacing)
      .Field("normalColor", &LanguagePicker::normalColor)
      .Field("selectedColor", &LanguagePicker::selectedColor);
}

// The direct MarkCurrent call is needed because the service raises the event in its own Awake, and
// a subscription made after that does not hear it.
void LanguagePicker::Start() {
  Build();
  languageChanged_ = LocalizationService::EventChangeLanguage().Subscribe([this] { MarkCurrent(); });
  MarkCurrent();
}

void LanguagePicker::Build() {
  LocalizationService* service = LocalizationService::Instance();
  if (!service) {
    ink::Log::Warning("LanguagePicker on '" + Owner().Name() + "': no translation service, no languages to offer");
    return;
  }
  const LanguageTable& sheet = LocalizationService::DictionaryLocalization();
  // At least 1, because it divides below; zero or a negative setting gives a single column.
  const int perRow = std::max<std::int32_t>(1, columns);
  for (const LanguageGame& language : service->languageGames) {
    // Without a sheet column a lookup in this language returns null, so no button is offered.
    if (!sheet.contains(language.MainId)) continue;
    ink::GameObject* made = ink::Instantiate(buttonTemplate.path, &Owner());
    auto* button = made ? made->GetComponent<ink::Button>() : nullptr;
    if (!button) {
      ink::Log::Error("LanguagePicker on '" + Owner().Name() + "': '" + buttonTemplate.path + "' is not a button");
      return;
    }
    // Counts the buttons made, not list positions, so a skipped language leaves no gap in the
    // grid.
    const int index = static_cast<int>(buttons_.size());
    made->SetName(language.MainId);
    if (auto* rect = made->GetComponent<ink::UiRect>()) {
      rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
      rect->sizeDelta = cellSize;
      // With the default sizes and 5 columns, index 7 falls in column 2, row 1: x = 2 * 320 = 640,
      // y = -110.
      rect->anchoredPosition = {static_cast<float>(index % perRow) * (cellSize.x + spacing.x),
                                -static_cast<float>(index / perRow) * (cellSize.y + spacing.y)};
    }
    if (ink::GameObject* labelObject = made->Find("Label"))
      if (auto* label = labelObject->GetComponent<ink::Text>()) {
        // Each name in its own language and font, whatever language is current.
        label->text = LocalizationService::GetTextTranslation("language_name", language.SystemLanguage)
                          .value_or(language.MainId);
        label->language = label->rich ? language.FontAsset : language.Font;
      }
    // A plain copy for the handler, which outlives this loop; it asks for the service at press
    // time because that may be gone by then.
    const int number = language.SystemLanguage;
    // The subscription ends with the button, which this object owns.
    button->onClick.Subscribe([number] {
      if (LocalizationService* s = LocalizationService::Instance()) s->ChangeLanguage(number);
    });
    buttons_.push_back({number, button});
  }
}

void LanguagePicker::MarkCurrent() {
  const int current = LocalizationService::CurrentLanguage().SystemLanguage;
  for (const Entry& entry : buttons_)
    if (entry.button)
      if (auto* image = entry.button->Owner().GetComponent<ink::Image>())
        image->color = entry.systemLanguage == current ? selectedColor : normalColor;
}

// The handler captures this object while the event lives in static state, so the connection must
// end first; the destructor covers the case where OnDestroy did not run.
void LanguagePicker::OnDestroy() { languageChanged_.Disconnect(); }

LanguagePicker::~LanguagePicker() { languageChanged_.Disconnect(); }

}  // namespace inkfront
