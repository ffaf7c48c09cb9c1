#pragma once
// BriefMamager: the mission's briefing dialog. It types the mission's messages into the dialog one
// character at a time (with the typing sound), holds a finished message for `timeClose` and closes.
// The messages are localization keys in the order they are shown: the opening briefing first, one
// per mission step, and the completion message last; reaching the last one raises the level's
// `IsWin`. The opening briefing alone can be skipped by a tap anywhere.
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/object/registry.h"

namespace ink {
class AudioSource;
class Image;
class Routine;
class Text;
}  // namespace ink

namespace inkfront {

class BriefMamager : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<BriefMamager>& t);  // fields in the .cpp: they need the full types

  static BriefMamager* Instance;
  static constexpr const char* kMissionFailed = "mission_failed";

  ink::Ref<ink::Image> imageBack;      // its enabled flag is the dialog's visibility
  ink::Ref<ink::Text> textBriefing;
  ink::Color colorComplete = ink::Color::White();
  ink::Color colorDefault = ink::Color::White();
  std::vector<std::string> messages;
  bool startBriefOnEnabled = true;
  float timeDelayOutputLetter = 0.05f;
  float timeClose = 1.0f;
  int currentIndexBrief = 0;
  ink::Ref<ink::AudioSource> audioSource;  // plays `win` and `lose`
  ink::Ref<ink::AudioSource> textMachine;  // the typing sound
  std::string lose, win;                   // clip names
  // Where the dialog stands while the result table is up (its top edge and its height), so the
  // failed or completion message hides none of the table's rows.
  float overTableTop = -8;
  float overTableHeight = 128;

  BriefMamager();
  ~BriefMamager() override;

  void ShowBrief(int index);
  void NextBrief();
  void ShowBriefLose();
  // Types `newText` (a translated text, logical order) into the dialog; its first step runs now.
  ink::Routine Show(std::string newText);

  // The dialog is up (typing or holding a message).
  bool Showing() const;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void StartShow(std::string text);
  void CloseDialog();
  void ClearTheTable();

  bool clearedTable_ = false;
};

}  // namespace inkfront
