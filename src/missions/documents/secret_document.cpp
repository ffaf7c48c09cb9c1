#include "missions/documents/secret_document.h"

#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "missions/documents/secret_documents_scenario.h"
#include "missions/player_body.h"

namespace inkfront {

void SecretDocument::OnTriggerEnter2D(ink::Collider2D& other) {
  if (IsPlayerBody(other) && SecretDocumentsScenario::Instance) SecretDocumentsScenario::Instance->ShowButton(&Owner());
}

void SecretDocument::OnTriggerExit2D(ink::Collider2D& other) {
  // Leaving one document does not take the button from another the player stands at.
  SecretDocumentsScenario* mission = SecretDocumentsScenario::Instance;
  if (IsPlayerBody(other) && mission && mission->currentDocument.Get() == &Owner()) mission->HideButton();
}

}  // namespace inkfront
