/*
 * Runs the documents mission from the first document to the opening of the way out. SecretDocument
 * triggers set and clear `currentDocument` through the static Instance, and the take button acts
 * on whatever is held there. A taken document passes through AddDocuments to CheckWin, which
 * starts the second step once. Creature activation events meanwhile fill `creaturesMy`, which both
 * the doors and the arrows use.
 */
#include "missions/documents/secret_documents_scenario.h"

#include "battle/arrow_manager.h"
#include "battle/boosters/buster_game_controller.h"
#include "battle/level.h"
#include "battle/spawner.h"
#include "creatures/player.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/ui/text.h"
#include "missions/brief_mamager.h"
#include "missions/documents/secret_document.h"
#include "missions/house/door.h"
#include "missions/house/floor_house_scenario.h"
#include "missions/house/floor_passage.h"
#include "missions/mission_log.h"
#include "missions/mission_text.h"

namespace inkfront {

SecretDocumentsScenario* SecretDocumentsScenario::Instance = nullptr;

void SecretDocumentsScenario::Describe(ink::TypeBuilder<SecretDocumentsScenario>& t) {
  t.Field("amount", &SecretDocumentsScenario::amount)
      .Field("enemySpawner", &SecretDocumentsScenario::enemySpawner)
      .Field("needSecretDocuments", &SecretDocumentsScenario::needSecretDocuments)
      .Field("amountSecretDocuments", &SecretDocumentsScenario::amountSecretDocuments)
      .Field("isStepOne", &SecretDocumentsScenario::isStepOne)
      .Field("arrowManager", &SecretDocumentsScenario::arrowManager)
      .Field("buttonGetDocument", &SecretDocumentsScenario::buttonGetDocument)
      .Field("doors", &SecretDocumentsScenario::doors)
      .Method("GetDocument", &SecretDocumentsScenario::GetDocument)
      .Method("HideButton", &SecretDocumentsScenario::HideButton);
}

SecretDocumentsScenario::SecretDocumentsScenario() { Instance = this; }

SecretDocumentsScenario::~SecretDocumentsScenario() {
  // A newer scenario may already have replaced Instance by the time this one is destroyed; its
  // pointer must not be cleared.
  if (Instance == this) Instance = nullptr;
}

void SecretDocumentsScenario::Awake() {
  // Nothing to take before the player stands at a document.
  if (buttonGetDocument) buttonGetDocument->SetActive(false);
}

void SecretDocumentsScenario::OnEnable() {
  Listen(Door::EventEnterDoor, [this](const EnterExitPoint& p) { OnEnterDoor(p); });
  Listen(Creature::EventActiveted, [this](Creature* creature) { AddCreatures(creature); });
  // Each floor's enemies join the battle's count of enemies left as the floor starts.
  Listen(FloorHouseScenario::EventOnStartFloor, [](const std::string&, std::int32_t total, Door*) {
    if (Level::Instance) Level::Instance->CountMoreEnemies(total);
  });
  // Both labels have to be cached before ShowAmount, which builds the counter from them.
  cashFound = CachedLabel(kFoundKey, amount.Get());
  cashFrom = CachedLabel(kFromKey, nullptr);
  ShowAmount();
}

void SecretDocumentsScenario::ShowAmount() {
  ShowCounter(amount.Get(), cashFound, amountSecretDocuments, cashFrom, needSecretDocuments);
}

// There is one slot only: a newly entered document replaces the held one, and the trigger exit of
// the earlier one then leaves the button alone because it no longer matches.
void SecretDocumentsScenario::ShowButton(ink::GameObject* document) {
  if (buttonGetDocument) buttonGetDocument->SetActive(true);
  currentDocument = document;
}

void SecretDocumentsScenario::HideButton() {
  if (buttonGetDocument) buttonGetDocument->SetActive(false);
  currentDocument.Reset();
}

void SecretDocumentsScenario::GetDocument() {
  // A second press before the button has gone (the same frame, a double tap) takes nothing more.
  if (!currentDocument || currentDocument->IsDestroying()) return;
  MissionLog::Step("document taken", currentDocument->Name());
  // The name is logged and the object destroyed before HideButton, which empties
  // `currentDocument`.
  ink::Destroy(currentDocument.Get());
  // Taken, it is no longer there to take: the button goes with it.
  HideButton();
  AddDocuments();
}

void SecretDocumentsScenario::AddDocuments() {
  ++amountSecretDocuments;
  // The counter is refreshed before the check, so it shows the final number when the second step
  // starts.
  ShowAmount();
  CheckWin();
}

void SecretDocumentsScenario::AddCreatures(Creature* creature) {
  // The event reports other creatures too; the cast keeps players only and also drops a null
  // pointer.
  if (dynamic_cast<Player*>(creature)) creaturesMy.emplace_back(creature);
}

void SecretDocumentsScenario::CheckWin() {
  // With 3 documents needed, the second one returns here and the third goes on. A fourth still
  // raises the counter but returns because `isStepOne` is set, so the enemies are not counted
  // twice and the briefing does not move again.
  if (amountSecretDocuments < needSecretDocuments || isStepOne) return;
  isStepOne = true;
  MissionLog::Step("documents complete", std::to_string(amountSecretDocuments));
  if (enemySpawner) {
    enemySpawner->SetActive(true);
    // The spawner's whole total joins the enemies left at once, as a floor's enemies do when the
    // floor starts. An object without a Spawner is still switched on but adds nothing.
    if (const Spawner* spawner = enemySpawner->GetComponent<Spawner>(); spawner && Level::Instance)
      Level::Instance->CountMoreEnemies(spawner->CountTotalEnemy);
  }
  BusterGameController::IsReverse = false;
  if (arrowManager) {
    arrowManager->Owner().SetActive(true);
    // The arrows start from the first player registered. The list may be empty or its reference
    // gone, and then `targetFrom` keeps its earlier value.
    if (!creaturesMy.empty() && creaturesMy.front()) arrowManager->targetFrom = &creaturesMy.front()->Owner();
  }
  if (BriefMamager::Instance) BriefMamager::Instance->NextBrief();
  for (const ink::Ref<Door>& door : doors)
    if (door) door->CloseDoor();
}

void SecretDocumentsScenario::OnEnterDoor(const EnterExitPoint& point) {
  // The filter accepts everyone because AddCreatures has already kept out all but players.
  MoveThroughDoor(creaturesMy, point, [](const Creature&) { return true; });
}

std::vector<std::string> SecretDocumentsScenario::WiringProblems() const {
  std::vector<std::string> out;
  const std::string name = "documents mission '" + Owner().Name() + "'";
  const std::size_t documents = Owner().GetWorld().FindObjectsOfType<SecretDocument>(true).size();
  // Counts the documents actually in the scene: needing 5 where 4 lie would leave CheckWin short
  // for good.
  if (static_cast<std::size_t>(needSecretDocuments) > documents)
    out.push_back(name + " needs " + std::to_string(needSecretDocuments) + " documents, the scene holds " + std::to_string(documents));
  if (needSecretDocuments < 1) out.push_back(name + " needs no document: its second step would never start");
  if (!buttonGetDocument) out.push_back(name + " has no take button");
  if (!arrowManager) out.push_back(name + " has no arrows to the way out");
  if (!enemySpawner) out.push_back(name + " has no enemy spawner for the second step");
  // Doors are numbered from one in the message: an empty doors[0] is reported as door 1.
  for (std::size_t i = 0; i < doors.size(); ++i)
    if (!doors[i]) out.push_back(name + ": door " + std::to_string(i + 1) + " to shut is missing");
  return out;
}

}  // namespace inkfront
