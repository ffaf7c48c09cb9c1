/*
 * Handles one door's sign, prompt and passage. Trigger entry and exit by the player switch the
 * prompt, and Tap works only while that prompt is up: a shut door gives its notice, an open one
 * raises EventEnterDoor with the two passage points and then swaps the objects on either side.
 * StartIsOpened holds the current state throughout, not just the starting one.
 */
#include "missions/house/door.h"

#include "battle/series/text_notification_manager.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "battle/level_text.h"
#include "localization/localization_service.h"
#include "missions/house/floor_passage.h"
#include "missions/player_body.h"
#include "missions/mission_log.h"

namespace inkfront {

ink::Event<const EnterExitPoint&> Door::EventEnterDoor;

void Door::Describe(ink::TypeBuilder<Door>& t) {
  t.Field("showObjects", &Door::showObjects)
      .Field("disableObjects", &Door::disableObjects)
      .Field("icon", &Door::icon)
      .Field("exitIcon", &Door::exitIcon)
      .Field("exitGreen", &Door::exitGreen)
      .Field("exitGray", &Door::exitGray)
      .Field("messageNotification", &Door::messageNotification)
      .Field("ExitPoint", &Door::ExitPoint)
      .Field("clearText", &Door::clearText)
      .Field("StartIsOpened", &Door::StartIsOpened)
      .Method("OpenDoor", &Door::OpenDoor)
      .Method("CloseDoor", &Door::CloseDoor)
      .Method("ClearRoom", &Door::ClearRoom);
}

namespace {
// Searches the texts of all languages, so a key found in any one of them counts as a key.
bool IsSheetKey(const std::string& text) {
  for (const auto& [language, texts] : LocalizationService::DictionaryLocalization())
    if (texts.count(text)) return true;
  return false;
}
}  // namespace

// A designer may write the notice as a sheet key, so that it reads in the player's language;
// any other text is shown as written.
std::string Door::Notice(TextNotificationManager& banner) const {
  if (messageNotification.empty() || !IsSheetKey(messageNotification)) return messageNotification;
  return LevelText(messageNotification, {banner.text.Get()});
}

// The prompt's own flag is not enough: it stays set when a parent is hidden, and a door on a
// hidden floor must not answer taps.
bool Door::isEnterCollision() const { return icon && icon->ActiveSelf() && icon->ActiveInHierarchy(); }

// Only x is taken from the scene. A door at x 12 with its exit at x 40 gives (12, 0, 0) and (40,
// 0, 0); without an exit point both are 12.
inkfront::EnterExitPoint Door::EnterExitPoint() const {
  const float x = GetTransform().Position().x;
  const float exit = ExitPoint ? ExitPoint->GetTransform().Position().x : x;
  return {{x, 0, 0}, {exit, 0, 0}};
}

void Door::Start() {
  // A door that starts shut keeps whatever sprite the scene gave its sign.
  if (StartIsOpened) ShowSign(exitGreen);
}

void Door::ShowSign(const std::string& sprite) {
  if (exitIcon) exitIcon->sprite = sprite;
}

void Door::OpenDoor() {
  // Logged only on the change from shut to open, so opening an open door adds no second entry.
  if (!StartIsOpened) MissionLog::Step("door opened", Owner().Name());
  ShowSign(exitGreen);
  StartIsOpened = true;
}

void Door::CloseDoor() {
  ShowSign(exitGray);
  StartIsOpened = false;
}

void Door::ClearRoom() {
  CloseDoor();
  if (clearText) clearText->SetActive(true);
  // With the box disabled as well as the door shut, the cleared room's door no longer has that
  // collider to react with.
  if (auto* box = Owner().GetComponent<ink::BoxCollider2D>()) box->SetEnabled(false);
}

void Door::OnTriggerEnter2D(ink::Collider2D& other) {
  if (icon && IsPlayerBody(other)) icon->SetActive(true);
}

void Door::OnTriggerExit2D(ink::Collider2D& other) {
  if (icon && IsPlayerBody(other)) icon->SetActive(false);
}

void Door::Tap() {
  if (!isEnterCollision()) return;
  if (!StartIsOpened) {
    if (TextNotificationManager* banner = TextNotificationManager::Instance) banner->ShowNotification(Notice(*banner));
    MissionLog::Step("door shut", Owner().Name());
    return;
  }
  MissionLog::Step("door used", Owner().Name());
  // The passage is announced before the objects are switched, so the listeners are told while the
  // floor being left is still active.
  EventEnterDoor(EnterExitPoint());
  for (const ink::Ref<ink::GameObject>& o : showObjects)
    if (o) o->SetActive(true);
  // Hiding runs last, so an object named in both lists ends up hidden.
  for (const ink::Ref<ink::GameObject>& o : disableObjects)
    if (o) o->SetActive(false);
}

std::vector<std::string> Door::WiringProblems() const {
  std::vector<std::string> out;
  const std::string name = "door '" + Owner().Name() + "'";
  // The passage still runs without an exit point, since EnterExitPoint falls back to the door's
  // own x.
  if (!ExitPoint) out.push_back(name + " has no exit point: whoever goes through it stays where it stands");
  if (!exitIcon) out.push_back(name + " has no exit sign");
  if (showObjects.empty()) out.push_back(name + " shows nothing behind it");
  return out;
}

}  // namespace inkfront
