#pragma once
// TextNotificationManager: the battle's one-line message banner (mission goals and turns). A
// message asked for while another still shows is dropped, not queued.
#include <string>

#include "engine/object/registry.h"

namespace ink {
class Text;
}

namespace inkfront {

class TextNotificationManager : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<TextNotificationManager>& t);  // needs the full field types

  static constexpr float kShowSeconds = 2;
  static TextNotificationManager* Instance;

  ink::Ref<ink::GameObject> textNotification;
  ink::Ref<ink::Text> text;

  TextNotificationManager();
  ~TextNotificationManager() override;

  void ShowNotification(const std::string& message);
  void Hide();
};

}  // namespace inkfront
