// The mission briefing and countdown through their shipped templates: typing speed and closing,
// the skip of the opening message only, the completion and failed messages, and the timer's
// display and end event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/level.h"
#include "battle/level_fixture.h"
#include "core/enums.h"
#include "creatures/creature_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/object/scene_loader.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "localization/localization_service.h"
#include "missions/brief_mamager.h"
#include "missions/mission_log.h"
#include "missions/timer.h"

namespace inkfront::test {
namespace {

// Builds the shipped briefing template in a small world and steps game time by hundredths of a
// second to check what the dialog shows and when. Start hands it messages, Wait and Release play
// time and a pointer click, and the mission log's steps are collected as "step:detail" strings.
// Countdown derives from it to test the timer template with the same world and log, adding a count
// of end events. Level::IsWin and the language outlive a test, so they are put back around each
// one.
class Briefing : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDir_ = std::make_unique<TestDataDir>("inkfront-briefing-");
    ink::Input::Install(w.world).SetWindowSize({1920, 1080});
    auto* lang = w.world.CreateObject("Localization")->AddComponent<LocalizationService>();
    lang->isSave = false;
    lang->useInspectorLanguage = true;
    ink::GameObject* o = ink::SceneLoader::Instantiate(w.world, "Prefabs/Missions/Briefing");
    ASSERT_NE(o, nullptr);
    brief = o->GetComponent<BriefMamager>();
    ASSERT_NE(brief, nullptr);
    // The handler captures this, so TearDown has to disconnect it before the fixture is destroyed.
    steps_ = MissionLog::EventStep.Subscribe([this](const std::string& step, const std::string& detail) {
      steps.push_back(step + ":" + detail);
    });
    Level::IsWin = false;
  }
  void TearDown() override {
    steps_.Disconnect();
    Level::IsWin = false;
    // The Arabic test switches the language; without this the tests after it would read Arabic
    // text.
    if (LocalizationService::Instance()) LocalizationService::Instance()->ChangeLanguage(SystemLanguage::English);
  }

  // Game time in steps of 1/100 s.
  void Wait(float seconds) {
    // The added half rounds to the nearest tick. In float 2.1 - 1.95 gives about 14.99999
    // hundredths, which a plain cast would cut to 14 ticks instead of 15.
    for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) w.world.Tick(0.01f);
  }
  // Gives the manager its messages and enables it again, as a scene that starts with them does.
  void Start(std::vector<std::string> messages) {
    // Disabled first, because enabling is what starts the opening message: the list and the index
    // must be in place by then.
    brief->SetEnabled(false);
    brief->messages = std::move(messages);
    brief->currentIndexBrief = 0;
    brief->SetEnabled(true);
  }
  // Press and release each get a tick of their own, so that the input sees the button go down in
  // one frame and up in a later one. This costs 0.02 seconds of game time.
  void Release() {
    ink::Input::InjectPointerButton(0, true, {900, 900});
    w.world.Tick(0.01f);
    ink::Input::InjectPointerButton(0, false, {900, 900});
    w.world.Tick(0.01f);
  }
  std::string Shown() const { return brief->textBriefing->text; }
  bool Up() const { return brief->Showing(); }

  CreatureWorld w;
  std::unique_ptr<TestDataDir> dataDir_;
  // A plain pointer to a component that lives in w, valid only as long as that world.
  BriefMamager* brief = nullptr;
  std::vector<std::string> steps;
  ink::Connection steps_;
};

TEST_F(Briefing, TheShippedTemplateWithNoMessagesShowsNoOpeningBriefing) {
  w.Frames(2);
  EXPECT_FALSE(Up());
  EXPECT_EQ(brief->currentIndexBrief, 0);
  EXPECT_TRUE(steps.empty());
}

TEST_F(Briefing, TwentyCharactersAreTypedOverOneSecondHeldOneSecondThenClosed) {
  // A key the sheet lacks is shown as it stands: 20 characters.
  Start({"aaaaaaaaaabbbbbbbbbb"});
  EXPECT_TRUE(Up());
  EXPECT_EQ(brief->currentIndexBrief, 1);
#ifndef __EMSCRIPTEN__  // the web build's tests run under node, which has no sound device
  EXPECT_TRUE(brief->textMachine->IsPlaying());
#endif
  struct Moment {
    float at;  // seconds since the message started
    std::string text;
    bool up;
  };
  // Twenty characters in one second is 0.05 seconds each: 10 are out by 0.5 and all 20 by 1.0,
  // then the text is held until about 2.0. The moments sit a little to either side of these
  // points, so that one tick does not decide the result.
  const std::vector<Moment> moments = {
      {0.0f, "", true},
      {0.52f, "aaaaaaaaaa", true},
      {1.02f, "aaaaaaaaaabbbbbbbbbb", true},
      {1.95f, "aaaaaaaaaabbbbbbbbbb", true},
      {2.1f, "", false},
  };
  float now = 0;
  for (const Moment& m : moments) {
    // The moments count from the start of the message, so just the gap since the last one is
    // waited.
    Wait(m.at - now);
    now = m.at;
    EXPECT_EQ(Shown(), m.text) << "at " << m.at << " s";
    EXPECT_EQ(Up(), m.up) << "at " << m.at << " s";
  }
  EXPECT_FALSE(brief->textMachine->IsPlaying());
}

TEST_F(Briefing, OnlyTheOpeningMessageIsSkippedByAReleaseAnywhere) {
  // Three messages, so that the second is neither the opening nor the completion message. The 0.2
  // second waits leave each still being typed at the release.
  Start({"opening_key_x", "step_key_x", "done_key_x"});
  Wait(0.2f);
  Release();
  EXPECT_FALSE(Up()) << "the opening briefing closes at a release";
  brief->NextBrief();
  Wait(0.2f);
  Release();
  EXPECT_TRUE(Up()) << "a later message is not skipped";
  EXPECT_EQ(brief->currentIndexBrief, 2);
}

TEST_F(Briefing, TheCompletionMessageRaisesIsWinOnTheDefaultColourAndTheFailedMessageReplacesTyping) {
  Start({"opening_key_x", "done_key_x"});
  EXPECT_FALSE(Level::IsWin);
  // The second of two messages is the last one, which makes it the completion message and raises
  // IsWin. The index stands one past the message shown, hence 2.
  brief->NextBrief();
  EXPECT_TRUE(Level::IsWin);
  EXPECT_EQ(brief->currentIndexBrief, 2);
  EXPECT_EQ(brief->imageBack->color, brief->colorDefault) << "the completion message itself is on the default colour";
  Wait(0.3f);
  // Some text must be out already, or the empty string after the loss would not show that the
  // typing was replaced.
  ASSERT_FALSE(Shown().empty());
  // A loss declared while a message is being typed: the failed message starts over it.
  Level::EventMissionLose();
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(brief->imageBack->color, brief->colorComplete);
  // At 0.05 seconds a character and one second held, 5 seconds covers a message of up to about 80
  // characters.
  Wait(5);
  EXPECT_FALSE(Up());
  const std::string failed = LocalizationService::GetTextTranslation(BriefMamager::kMissionFailed).value();
  // A missing key is shown as it stands, so a text that differs from the key proves that the sheet
  // has a translation.
  EXPECT_NE(failed, BriefMamager::kMissionFailed);
  EXPECT_EQ(steps.back(), std::string("briefing:") + BriefMamager::kMissionFailed);
}

TEST_F(Briefing, AnArabicMessageIsTypedInReadingOrderForTheDialogToShapeAfterWrapping) {
  ASSERT_TRUE(LocalizationService::Instance()->ChangeLanguage(SystemLanguage::Arabic));
  Start({BriefMamager::kMissionFailed});
  const std::string logical = LocalizationService::GetLogicalText(BriefMamager::kMissionFailed).value();
  int characters = 0;
  // Counts characters, not bytes: in UTF-8 every byte after a character's first has the form
  // 10xxxxxx and is left out. A two-byte Arabic letter adds 1.
  for (unsigned char c : logical) characters += (c & 0xC0) != 0x80;
  // For 20 characters this is 1.0 + 0.1 seconds, well inside the second for which the finished
  // text is held.
  Wait(0.05f * static_cast<float>(characters) + 0.1f);  // every character typed, not yet closed
  EXPECT_EQ(Shown(), logical);
}

TEST_F(Briefing, OverTheResultTableTheDialogMovesToTheTopOfTheScreen) {
  auto* rect = brief->imageBack->Owner().GetComponent<ink::UiRect>();
  ASSERT_NE(rect, nullptr);
  const float authored = rect->anchoredPosition.y;
  // The template's own position must differ from the target, or the check at the end would pass
  // without any move.
  EXPECT_NE(authored, brief->overTableTop);
  // The table has to be open before the loss is declared, since it is what sends the dialog to the
  // top.
  w.level->EndLevelShowTable();
  Level::EventMissionLose();
  w.Frames(1);
  EXPECT_EQ(rect->anchoredPosition.y, brief->overTableTop) << "the failed message hides none of the table's rows";
  EXPECT_EQ(rect->sizeDelta.y, brief->overTableHeight);
}

class Countdown : public Briefing {
 protected:
  void SetUp() override {
    Briefing::SetUp();
    ended_ = Timer::EndTimer.Subscribe([this] { ++ends; });
  }
  void TearDown() override {
    ended_.Disconnect();
    Briefing::TearDown();
  }
  // Makes the shipped timer, which hides itself at creation unless told otherwise, and sets its
  // length last so that the given seconds replace the template's own.
  Timer* Make(bool hiddenAtStart, float seconds) {
    ink::GameObject* o = ink::SceneLoader::Instantiate(w.world, "Prefabs/Missions/Timer");
    Timer* t = o->GetComponent<Timer>();
    if (!hiddenAtStart) {
      // As a scene that lets it run from the start: not hidden at creation.
      t->firstStartEnabled = false;
      o->SetActive(true);
    }
    t->Reset(seconds);
    return t;
  }
  int ends = 0;
  ink::Connection ended_;
};

TEST_F(Countdown, ThirtySecondsCountDownToZeroAndEndInTheFirstFrameBelowZeroOnce) {
  Timer* t = Make(true, 30);
  EXPECT_FALSE(t->Owner().ActiveSelf()) << "hidden at creation";
  Wait(1);
  EXPECT_FLOAT_EQ(t->CurrentValue(), 30) << "a hidden timer does not count";
  t->Enable();
  EXPECT_EQ(t->timer->text, "30s");
  // 30 - 29.6 leaves 0.4 seconds: the display already reads zero while the timer has not ended.
  Wait(29.6f);
  EXPECT_EQ(t->timer->text, "00s");
  EXPECT_EQ(ends, 0);
  // The frame that takes it below zero still counts; the next one ends it.
  while (t->CurrentValue() >= 0) w.world.Tick(0.01f);
  EXPECT_EQ(ends, 0);
  w.world.Tick(0.01f);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(t->Owner().ActiveSelf());
  Wait(1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(steps.back(), "timer ended:");
}

TEST_F(Countdown, ATimerNotHiddenAtCreationRunsFromTheStart) {
  Timer* t = Make(false, 5);
  Wait(2);
  // 5 - 2 = 3, with two ticks of 0.01 allowed either way.
  EXPECT_NEAR(t->CurrentValue(), 3, 0.02);
  EXPECT_EQ(t->timer->text, "03s");
}

}  // namespace
}  // namespace inkfront::test
