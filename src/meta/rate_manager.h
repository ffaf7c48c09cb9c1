#pragma once
// RateManager: asks the player to rate the game after the levels numbered 1, 5, 10 and 15 are won,
// at most once a run and never again once the player went to the store page ("rate"). Like the
// settings, it sits on a root that stays active in the menu; `panel` is the prompt it shows.
//
// The store page's address is the template's setting `storePageUrl`, opened through the platform's
// URL opener (https only; a headless run logs it).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/ref.h"
#include "engine/object/registry.h"

namespace ink {
class Button;
class GameObject;
class Image;
}  // namespace ink

namespace inkfront {

class RateManager : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<RateManager>& t);

  static constexpr std::string_view KEY_RATE = "rate";  // 1 once the store page was opened
  static bool IsPromptLevel(std::int32_t number);

  static inline std::int32_t lastOpenedLevel = 0;  // Number of the last won level; 0 after a prompt
  static inline bool isOpen = false;               // the prompt was shown in this run

  std::vector<ink::Ref<ink::Image>> stars;  // each star's object carries the Button for EnterStart
  std::string spriteYellow, spriteBlack;
  ink::Ref<ink::GameObject> panel;
  ink::Ref<ink::Button> rateButton;  // OpenUrl
  std::string storePageUrl;
  bool openOnStart = false;  // show the prompt whatever the rule says, for previews; counts as shown

  // The first n stars yellow, the rest black.
  void EnterStart(int numberStar);
  // Opens the store page; once it opened, the prompt never comes back.
  void OpenUrl();
  // Shows or hides the prompt by hand (a "rate us" button); the rule above is not consulted.
  void Open();
  void Close();

  void OnEnable() override;
  void Start() override;
};

}  // namespace inkfront
