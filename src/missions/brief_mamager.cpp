#include "missions/brief_mamager.h"

#include "battle/level.h"
#include "battle/level_text.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/routine/routine.h"
#include "engine/time/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "missions/mission_log.h"

namespace inkfront {

namespace {
constexpr const char* kRoutine = "brief";

// One step of typing: the whole character, so a letter of a non-Latin script is never cut in two.
std::size_t NextCharacter(const std::string& s, std::size_t at) {
  std::size_t next = at + 1;
  while (next < s.size() && (static_cast<unsigned char>(s[next]) & 0xC0) == 0x80) ++next;
  return next;
}
}  // namespace

BriefMamager* BriefMamager::Instance = nullptr;

void BriefMamager::Describe(ink::TypeBuilder<BriefMamager>& t) {
  t.Field("imageBack", &BriefMamager::imageBack)
      .Field("textBriefing", &BriefMamager::textBriefing)
      .Field("colorComplete", &BriefMamager::colorComplete)
      .Field("colorDefault", &BriefMamager::colorDefault)
      .Field("messages", &BriefMamager::messages)
      .Field("startBriefOnEnabled", &BriefMamager::startBriefOnEnabled)
      .Field("timeDelayOutputLetter", &BriefMamager::timeDelayOutputLetter)
      .Field("timeClose", &BriefMamager::timeClose)
      .Field("currentIndexBrief", &BriefMamager::currentIndexBrief)
      .Field("audioSource", &BriefMamager::audioSource)
      .Field("textMachine", &BriefMamager::textMachine)
      .Field("lose", &BriefMamager::lose)
      .Field("win", &BriefMamager::win)
      .Field("overTableTop", &BriefMamager::overTableTop)
      .Field("overTableHeight", &BriefMamager::overTableHeight)
      .Method("NextBrief", &BriefMamager::NextBrief)
      .Method("ShowBriefLose", &BriefMamager::ShowBriefLose);
}

BriefMamager::BriefMamager() { Instance = this; }

BriefMamager::~BriefMamager() {
  if (Instance == this) Instance = nullptr;
}

bool BriefMamager::Showing() const { return imageBack && imageBack->Enabled(); }

void BriefMamager::Awake() {
  // The dialog is hidden until a message is shown.
  if (imageBack) imageBack->SetEnabled(false);
}

void BriefMamager::OnEnable() {
  // The level asks for the failed message when it declares a loss in a mission.
  Listen(Level::EventMissionLose, [this] { ShowBriefLose(); });
  // The dialog's text takes the current language's font with every message it is given.
  if (startBriefOnEnabled && !messages.empty()) ShowBrief(0);
}

void BriefMamager::ShowBrief(int index) {
  StopAllRoutines();
  if (index >= 0 && static_cast<std::size_t>(index) < messages.size()) {
    MissionLog::Step("briefing", messages[static_cast<std::size_t>(index)]);
    StartShow(LevelLabel(messages[static_cast<std::size_t>(index)], {textBriefing.Get()}));
  }
  currentIndexBrief = index + 1;
}

void BriefMamager::NextBrief() {
  StopAllRoutines();
  // Past the last message (a mission's trigger firing again after its result) there is nothing
  // new to say; the index still grows, as it only ever does.
  if (currentIndexBrief >= 0 && static_cast<std::size_t>(currentIndexBrief) < messages.size()) {
    const std::string& key = messages[static_cast<std::size_t>(currentIndexBrief)];
    MissionLog::Step("briefing", key);
    StartShow(LevelLabel(key, {textBriefing.Get()}));
  }
  ++currentIndexBrief;
  if (static_cast<std::size_t>(currentIndexBrief) >= messages.size() && !Level::IsWin) {
    Level::IsWin = true;
    if (audioSource && !win.empty()) audioSource->PlayOneShot(win);
  }
}

void BriefMamager::ShowBriefLose() {
  if (audioSource && !lose.empty()) audioSource->PlayOneShot(lose);
  StopAllRoutines();
  MissionLog::Step("briefing", kMissionFailed);
  StartShow(LevelLabel(kMissionFailed, {textBriefing.Get()}));
  ++currentIndexBrief;
}

void BriefMamager::StartShow(std::string text) { StartRoutine(kRoutine, Show(std::move(text))); }

ink::Routine BriefMamager::Show(std::string newText) {
  if (textMachine) textMachine->Play();
  SetText(textBriefing.Get(), "");
  if (imageBack) {
    imageBack->SetEnabled(true);
    imageBack->color = static_cast<std::size_t>(currentIndexBrief) < messages.size() ? colorDefault : colorComplete;
  }
  // The dialog wraps, so it gets the text in reading order and shapes it itself, line by line
  // after breaking (a line shaped first and wrapped after would put the sentence's end on top).
  // Each character is due at a fixed time from the start, so the pace does not drift with the
  // frame rate.
  const double start = ink::Time::GameTime();
  std::size_t at = 0;
  for (std::size_t typed = 0; at < newText.size();) {
    co_await ink::NextFrame();
    const double due = timeDelayOutputLetter > 0 ? (ink::Time::GameTime() - start) / timeDelayOutputLetter + 1e-4 : 1e9;
    const std::size_t before = at;
    for (; at < newText.size() && static_cast<double>(typed + 1) <= due; ++typed) at = NextCharacter(newText, at);
    if (at != before) SetText(textBriefing.Get(), newText.substr(0, at));
  }
  co_await ink::WaitForSeconds(timeClose);
  CloseDialog();
}

void BriefMamager::CloseDialog() {
  if (textMachine) textMachine->Stop();
  if (imageBack) imageBack->SetEnabled(false);
  SetText(textBriefing.Get(), "");
}

void BriefMamager::ClearTheTable() {
  clearedTable_ = true;
  auto* rect = imageBack ? imageBack->Owner().GetComponent<ink::UiRect>() : nullptr;
  if (!rect) return;
  rect->anchoredPosition.y = overTableTop;
  rect->sizeDelta.y = overTableHeight;
}

void BriefMamager::Update() {
  if (!clearedTable_ && Level::Instance && Level::Instance->TableShown()) ClearTheTable();
  // Only the opening briefing can be skipped: a release anywhere on the screen closes it.
  if (!ink::Input::PrimaryPointerReleased() || !Showing() || currentIndexBrief != 1) return;
  StopAllRoutines();
  CloseDialog();
  MissionLog::Step("briefing skipped", "");
}

}  // namespace inkfront
