// Fixed captions bound to the sheet: they follow the language, fall back like every lookup, keep or
// take the language's font, and leave nothing behind when destroyed. Also the two small companions
// of the menus: the plain-to-rich mirror and the content jump.
#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/text/shaping.h"
#include "engine/ui/button.h"
#include "engine/ui/button_call.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "localization/content_target.h"
#include "localization/copy_text_legacy_to_tmp.h"
#include "localization/localization_world.h"
#include "localization/register_localization.h"
#include "localization/ui_text_interpreter.h"

namespace inkfront {
namespace {

namespace L = SystemLanguage;

// Binds captions to a small sheet in a test world and checks what they show as the service's
// language changes. A test calls Start() for the service, creates captions through Caption(), and
// runs Frame() so that the bindings translate for the first time. From then on ChangeLanguage
// reaches the captions at once, so those checks run no further frame. The last two tests use the
// same world for the text mirror and the content jump. The "only_english" row leaves its Russian
// and Arabic cells empty, so a lookup in those languages has to fall back.
constexpr const char* kSheet =
    "key,English,Russian,Arabic\n"
    "continue,Continue,Продолжить,متابعة\n"
    "only_english,Only English,,\n";

class TextBinding : public LocalizationWorld {
 protected:
  TextBinding() : LocalizationWorld(kSheet) {}

  // A caption as a scene authors it: the key is the field's text.
  ink::Text* Caption(const std::string& key, ink::GameObject* parent = nullptr, bool rich = false,
                     bool sendTextComponents = true) {
    ink::GameObject* o = world_->CreateObject("Caption " + key, parent);
    auto* text = o->AddComponent<ink::Text>();
    // The key is in the field before the binding is added, so the binding can take it however
    // early it reads. SendTextComponents can be set afterwards because translation waits for the
    // first frame.
    text->text = key;
    text->rich = rich;
    o->AddComponent<UITextInterpreter>()->SendTextComponents = sendTextComponents;
    return text;
  }
  void Frame() { world_->Tick(1 / 60.f); }
};

TEST_F(TextBinding, ContinueCaptionFollowsEveryLanguageChangeWithTheLanguagesFont) {
  LocalizationService* service = Start();
  // Korean joins the service's languages although the sheet has no such column. The last change of
  // this test therefore selects a language without a single text.
  service->languageGames.push_back({L::Korean, "Korean", "English", "English"});
  ink::Text* caption = Caption("continue");
  // Same key, but a rich field: the plain caption is checked against the language's Font, this one
  // against its FontAsset.
  ink::Text* rich = Caption("continue", nullptr, true);
  EXPECT_EQ(caption->text, "continue") << "translated when it first runs, not before";
  Frame();
  EXPECT_EQ(caption->text, "Continue");

  service->ChangeLanguage(L::Russian);
  EXPECT_EQ(caption->text, "Продолжить");
  service->ChangeLanguage(L::Arabic);
  // Arabic arrives in the field already shaped, so the expected word is shaped as well.
  EXPECT_EQ(caption->text, ink::ShapeRightToLeft("متابعة"));
  EXPECT_EQ(caption->language, LocalizationService::CurrentLanguage().Font);
  EXPECT_EQ(rich->language, LocalizationService::CurrentLanguage().FontAsset);
  service->ChangeLanguage(L::English);
  EXPECT_EQ(caption->text, "Continue") << "each change starts from the key, not the shown text";

  service->ChangeLanguage(L::Korean);  // no column: the key stays readable
  EXPECT_EQ(caption->text, "continue");
}

TEST_F(TextBinding, CaptionOfAHiddenPanelTranslatesWhenShownAndFollowsWhileHidden) {
  LocalizationService* service = Start();
  ink::GameObject* panel = world_->CreateObject("Panel");
  ink::Text* caption = Caption("continue", panel);
  // Hidden before its first frame, the caption has not been translated yet. It misses nothing:
  // when shown, it must use the language current at that time.
  panel->SetActive(false);
  Frame();
  service->ChangeLanguage(L::Russian);
  panel->SetActive(true);
  Frame();
  EXPECT_EQ(caption->text, "Продолжить");

  // By now the caption has run once, so a language change must reach it even while its panel is
  // inactive. No frame runs before the check.
  panel->SetActive(false);
  service->ChangeLanguage(L::English);
  EXPECT_EQ(caption->text, "Continue");
}

TEST_F(TextBinding, MissingKeyShowsTheFallbackAndKeepsItsKey) {
  LocalizationService* service = Start([](LocalizationService& s) { s.isSave = false; });
  struct Case {
    const char* key;
    const char* shown;
  };
  // Two depths of fallback: "only_english" has a row without Russian text and shows the English
  // one, while "no_such_key" has no row and shows itself. Both log the same warning.
  for (const Case& c : {Case{"only_english", "Only English"}, Case{"no_such_key", "no_such_key"}}) {
    // The round before ended in Arabic, and the expected warning names Russian.
    service->ChangeLanguage(L::Russian);
    ink::Text* caption = Caption(c.key);
    Frame();
    EXPECT_EQ(caption->text, c.shown) << c.key;
    EXPECT_TRUE(ink::Log::Contains(std::string("Translation not found: ") + c.key + " (Russian).",
                                   ink::LogLevel::Warning));
    service->ChangeLanguage(L::Arabic);
    EXPECT_EQ(caption->text, c.shown) << c.key << ": the binding still looks up its key";
    // For "only_english" the shown text differs from the key. Had the binding taken the shown text
    // as its id, this would be "Only English".
    EXPECT_EQ(caption->Owner().GetComponent<UITextInterpreter>()->localiztion_id, c.key);
  }
}

TEST_F(TextBinding, WithoutSendingTheFieldTheCaptionKeepsItsOwnFont) {
  LocalizationService* service = Start();
  ink::Text* own = Caption("continue", nullptr, false, false);
  own->language = "Chinese";
  Frame();
  service->ChangeLanguage(L::Arabic);
  EXPECT_EQ(own->text, ink::ShapeRightToLeft("متابعة"));
  EXPECT_EQ(own->language, "Chinese");
}

TEST_F(TextBinding, KeySetByTheEditorAndPlainFieldPreferredOverRich) {
  Start();
  world_->BeginBatch();  // fields are set before Awake, as the loader does
  ink::GameObject* o = world_->CreateObject("Two Fields");
  // The rich field is added first, so a binding that simply took the first text field would fail
  // here.
  auto* rich = o->AddComponent<ink::Text>();
  rich->rich = true;
  rich->text = "rich text";
  auto* plain = o->AddComponent<ink::Text>();
  plain->text = "shown before translation";
  auto* binding = o->AddComponent<UITextInterpreter>();
  // With this off, the key comes from localiztion_id, and the plain field's own text is just
  // overwritten.
  binding->TakeIdFromTextComponent = false;
  binding->localiztion_id = "continue";
  world_->EndBatch();
  Frame();
  EXPECT_EQ(binding->typeText, TextTypeComponent::Text);
  EXPECT_EQ(plain->text, "Continue");
  EXPECT_EQ(rich->text, "rich text");
}

TEST_F(TextBinding, BindingWithoutTextFieldWarnsAndDestroyedCaptionsStopListening) {
  LocalizationService* service = Start();
  ink::GameObject* bare = world_->CreateObject("Bare");
  bare->AddComponent<UITextInterpreter>();
  // Checked before any frame: adding the component is enough to log the warning.
  EXPECT_TRUE(ink::Log::Contains("UITextInterpreter on 'Bare': the object has no text field", ink::LogLevel::Warning));
  ink::Text* caption = Caption("continue");
  Frame();
  ink::Destroy(&caption->Owner());
  Frame();
  service->ChangeLanguage(L::Russian);  // the sanitizer build catches a stale subscriber here
  SUCCEED();
}

TEST_F(TextBinding, PlainTextIsMirroredIntoTheRichFieldEveryFrame) {
  Start();
  ink::GameObject* o = world_->CreateObject("Mirror");
  auto* legacy = world_->CreateObject("Legacy", o)->AddComponent<ink::Text>();
  auto* tmp = world_->CreateObject("Tmp", o)->AddComponent<ink::Text>();
  auto* mirror = o->AddComponent<CopyTextLegacyToTmp>();
  mirror->textLegacy = legacy;
  mirror->textTmp = tmp;
  legacy->text = "12 kills";
  Frame();
  EXPECT_EQ(tmp->text, "12 kills");
  // A second value shows that the copy is repeated and not made just once.
  legacy->text = "13 kills";
  Frame();
  EXPECT_EQ(tmp->text, "13 kills");
}

TEST_F(TextBinding, ButtonMovesTheScrolledContentToItsHeightKeepingX) {
  // ButtonCall below names ContentTarget as a string, so the component has to be registered under
  // that name.
  RegisterLocalizationComponents();
  Start();
  auto* content = world_->CreateObject("Content")->AddComponent<ink::UiRect>();
  content->anchoredPosition = {40, -900};
  ink::GameObject* top = world_->CreateObject("Top Button");
  auto* button = top->AddComponent<ink::Button>();
  auto* jump = top->AddComponent<ContentTarget>();
  jump->target = content;
  jump->posY = 120;
  auto* call = top->AddComponent<ink::ButtonCall>();
  call->component = "ContentTarget";
  call->method = "ChangePos";
  // Component and method were set after ButtonCall was added, so they have to be read at the press
  // itself. The jump replaces y, -900 by 120, and leaves x at 40.
  button->onClick();
  EXPECT_EQ(content->anchoredPosition, (ink::Vec2{40, 120}));

  call->method = "NoSuchOperation";
  EXPECT_FALSE(call->Call());
  EXPECT_TRUE(ink::Log::Contains("ContentTarget has no operation 'NoSuchOperation'", ink::LogLevel::Error));
}

}  // namespace
}  // namespace inkfront
