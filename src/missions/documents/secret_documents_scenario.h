#pragma once
// SecretDocumentsScenario: the controller of the secret-documents house. It counts the documents
// taken ("documents found n from total") through the take button that shows while the player
// stands at one, takes the player through the doors, counts each floor's enemies among the
// battle's enemies left, and once enough are taken turns the mission to its second step: the
// enemy spawner starts, the arrows point the way out, the briefing moves on and the listed doors
// shut.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/registry.h"
#include "missions/mission_wiring.h"

namespace ink {
class Text;
}

namespace inkfront {

class ArrowManager;
class Creature;
class Door;
struct EnterExitPoint;

class SecretDocumentsScenario : public ink::Component, public MissionWiring {
 public:
  static void Describe(ink::TypeBuilder<SecretDocumentsScenario>& t);  // in the .cpp: needs the full types

  static SecretDocumentsScenario* Instance;
  static constexpr const char* kFoundKey = "documents_found";
  static constexpr const char* kFromKey = "from";

  ink::Ref<ink::Text> amount;
  ink::Ref<ink::GameObject> enemySpawner;  // switched on when the documents are complete
  std::int32_t needSecretDocuments = 1;
  std::int32_t amountSecretDocuments = 0;
  bool isStepOne = false;  // the documents are complete: the way out is open to take
  ink::Ref<inkfront::ArrowManager> arrowManager;
  std::vector<ink::Ref<Creature>> creaturesMy;  // only the player travels through doors here
  ink::Ref<ink::GameObject> buttonGetDocument;
  std::vector<ink::Ref<Door>> doors;            // shut when the documents are complete
  ink::Ref<ink::GameObject> currentDocument;    // the one the player stands at
  std::string cashFrom, cashFound;

  SecretDocumentsScenario();
  ~SecretDocumentsScenario() override;

  void ShowButton(ink::GameObject* document);
  void HideButton();
  // The take button: takes the document the player stands at.
  void GetDocument();
  void AddDocuments();
  void AddCreatures(Creature* creature);
  void CheckWin();
  void OnEnterDoor(const EnterExitPoint& point);

  void Awake() override;
  void OnEnable() override;

  int BriefSteps() const override { return 1; }
  std::vector<std::string> TextKeys() const override { return {kFoundKey, kFromKey}; }
  std::vector<std::string> WiringProblems() const override;

 private:
  void ShowAmount();
};

}  // namespace inkfront
