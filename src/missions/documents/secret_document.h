#pragma once
// SecretDocument: a document lying in the house. While the player stands at it, the mission's take
// button shows for it; stepping away hides the button and forgets the document.
#include "engine/object/registry.h"

namespace ink {
class Collider2D;
}

namespace inkfront {

class SecretDocument : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<SecretDocument>& /*t*/) {}

  void OnTriggerEnter2D(ink::Collider2D& other) override;
  void OnTriggerExit2D(ink::Collider2D& other) override;
};

}  // namespace inkfront
