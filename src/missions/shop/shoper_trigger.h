#pragma once
// ShoperTrigger: the area of one field-shop stand (health, ammunition or weapons). It tells the
// shop's view when the player walks in or out, so the stand's button shows only while the player
// stands there. Other creatures pass unnoticed.
#include "core/enums.h"
#include "engine/object/event.h"
#include "engine/object/registry.h"

namespace inkfront {

class Player;

class ShoperTrigger : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<ShoperTrigger>& t) { t.Field("thisShoperType", &ShoperTrigger::thisShoperType); }

  // The stand's kind, the player, and whether it entered (true) or left (false).
  static ink::Event<ShoperType, Player*, bool> eventOnTriggered;

  ShoperType thisShoperType = ShoperType::Health;

  void OnTriggerEnter2D(ink::Collider2D& other) override;
  void OnTriggerExit2D(ink::Collider2D& other) override;

 private:
  void Send(ink::Collider2D& other, bool entered);
};

}  // namespace inkfront
