#pragma once
// UITextInterpreter: makes a fixed caption follow the language. The field's own text (as authored)
// is the translation key; the caption shows that key's translation from its first frame on and again
// after every language change. The key is read once, so later changes always start from the key,
// never from a translated text.
#include <cstdint>
#include <string>

#include "engine/base/enum_traits.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"
#include "engine/object/registry.h"

namespace ink {
class Text;
}

namespace inkfront {

enum class TextTypeComponent : std::int32_t { Text = 0, TmpText = 1 };

}  // namespace inkfront

template <>
struct ink::EnumTraits<inkfront::TextTypeComponent> {
  static constexpr std::array<std::pair<inkfront::TextTypeComponent, std::string_view>, 2> values{{
      {inkfront::TextTypeComponent::Text, "Text"},
      {inkfront::TextTypeComponent::TmpText, "TmpText"},
  }};
};

namespace inkfront {

class UITextInterpreter : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<UITextInterpreter>& t) {
    t.Field("localiztion_id", &UITextInterpreter::localiztion_id)
        .Field("TakeIdFromTextComponent", &UITextInterpreter::TakeIdFromTextComponent)
        .Field("SendTextComponents", &UITextInterpreter::SendTextComponents)
        .Method("TranslateText", &UITextInterpreter::TranslateText);
  }

  std::string localiztion_id;           // the translation key
  bool TakeIdFromTextComponent = true;  // the key is the field's authored text
  bool SendTextComponents = true;       // the field takes the language's font

  // Found at creation on the same object: a plain field first, else a rich one.
  ink::Text* _word = nullptr;
  ink::Text* _wordTmp = nullptr;
  TextTypeComponent typeText = TextTypeComponent::Text;

  // Writes the current language's text of the key into the field.
  void TranslateText();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  ~UITextInterpreter() override;

 private:
  ink::Text* Field() const;
  // Lives from the first frame to destruction, so captions of hidden panels follow too.
  ink::Connection languageChanged_;
};

}  // namespace inkfront
