/*
 * Translates one text field in place. Awake picks the field and the key, Start subscribes to
 * language changes and translates for the first time, and a later change runs TranslateText again.
 * Awake has to read the key before Start runs, because TranslateText overwrites the field it came
 * from.
 */
#include "localization/ui_text_interpreter.h"

#include "engine/base/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/text.h"
#include "localization/localization_service.h"

namespace inkfront {

void UITextInterpreter::Awake() {
  for (ink::Text* text : Owner().GetComponents<ink::Text>()) {
    if (!text->rich && !_word) _word = text;
    if (text->rich && !_wordTmp) _wordTmp = text;
  }
  // At most one of the two pointers stays set after this. With no field both are null, so Field()
  // returns null and TranslateText does nothing.
  if (_word) {
    typeText = TextTypeComponent::Text;
    _wordTmp = nullptr;
  } else if (_wordTmp) {
    typeText = TextTypeComponent::TmpText;
  } else {
    ink::Log::Warning("UITextInterpreter on '" + Owner().Name() + "': the object has no text field to translate");
    return;
  }
  if (TakeIdFromTextComponent) localiztion_id = Field()->text;
}

void UITextInterpreter::Start() {
  languageChanged_ = LocalizationService::EventChangeLanguage().Subscribe([this] { TranslateText(); });
  TranslateText();
}

void UITextInterpreter::TranslateText() {
  ink::Text* field = Field();
  if (!field) return;
  std::vector<ink::Text*> rich, plain;
  if (SendTextComponents) (typeText == TextTypeComponent::TmpText ? rich : plain).push_back(field);
  // No column for the language (logged by the lookup): the key is still better than a stale text.
  field->text = LocalizationService::GetTextTranslation(localiztion_id, std::nullopt, rich, plain)
                    .value_or(localiztion_id);
}

ink::Text* UITextInterpreter::Field() const {
  return typeText == TextTypeComponent::TmpText ? _wordTmp : _word;
}

// The subscribed lambda holds a raw this, so it must be cut off before the object goes.
void UITextInterpreter::OnDestroy() { languageChanged_.Disconnect(); }

UITextInterpreter::~UITextInterpreter() { languageChanged_.Disconnect(); }

}  // namespace inkfront
