#pragma once
// Door: a door between two floors of a house. It is shut (grey exit sign) until its floor is
// cleared and open (green sign) after; while the player stands in its trigger area its prompt
// shows, and a tap on an open door announces the passage (the listeners move the player and the
// creatures travelling with it to the exit point), then shows what lies behind the door and hides
// what is left behind. A tap on a shut door only shows its notification.
#include <string>
#include <vector>

#include "engine/object/event.h"
#include "engine/object/registry.h"
#include "missions/house/enter_exit_point.h"
#include "missions/mission_wiring.h"

namespace ink {
class SpriteRenderer;
}

namespace inkfront {

class TextNotificationManager;

class Door : public ink::Component, public MissionWiring {
 public:
  static void Describe(ink::TypeBuilder<Door>& t);  // in the .cpp: needs the renderer

  static ink::Event<const inkfront::EnterExitPoint&> EventEnterDoor;

  std::vector<ink::Ref<ink::GameObject>> showObjects;
  std::vector<ink::Ref<ink::GameObject>> disableObjects;
  ink::Ref<ink::GameObject> icon;  // the use prompt
  ink::Ref<ink::SpriteRenderer> exitIcon;
  std::string exitGreen, exitGray;  // sprite names
  // Shown when a shut door is tapped: a sheet key is shown translated, any other text as written.
  std::string messageNotification;
  ink::Ref<ink::GameObject> ExitPoint;  // the door itself when empty
  ink::Ref<ink::GameObject> clearText;
  bool StartIsOpened = false;

  // The player is at the door: its prompt is up.
  bool isEnterCollision() const;
  // The passage's two points, on the ground.
  inkfront::EnterExitPoint EnterExitPoint() const;

  void OpenDoor();
  void CloseDoor();
  // Shut for good: the room behind it is cleared.
  void ClearRoom();
  // What a tap does (a pointer press on the door's collider).
  void Tap();

  void Start() override;
  void OnTriggerEnter2D(ink::Collider2D& other) override;
  void OnTriggerExit2D(ink::Collider2D& other) override;
  void OnPointerDown() override { Tap(); }

  std::vector<std::string> WiringProblems() const override;

 private:
  std::string Notice(TextNotificationManager& banner) const;
  void ShowSign(const std::string& sprite);
};

}  // namespace inkfront
