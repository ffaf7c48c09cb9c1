// The bot's plan for the secret documents. It searches the house floor by floor: walks up to each
// document in reach and presses the take button, fights the floor clear and takes the open door
// on. Once the documents are complete it runs for the landing zone, firing on the way (through
// the house's way out when the zone is not on its floor), and then holds the zone until the
// helicopter comes.
#include <cmath>

#include "app/bot/mission_doors.h"
#include "app/bot/mission_plan.h"
#include "creatures/player.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "missions/documents/secret_document.h"
#include "missions/documents/secret_document_step_two.h"
#include "missions/documents/secret_documents_scenario.h"

namespace inkfront {

namespace {

constexpr float kHoldAround = 1.2f;  // how far from the zone's middle it may fight while holding it

class DocumentsPlan : public MissionPlan {
 public:
  std::optional<MissionGoal> Goal(ink::World& world, const Player& player) override {
    const SecretDocumentsScenario* mission = SecretDocumentsScenario::Instance;
    if (!mission || !mission->IsActiveAndEnabled()) return std::nullopt;
    const float x = player.GetTransform().Position().x;
    if (!mission->isStepOne) {
      if (mission->currentDocument && mission->buttonGetDocument && mission->buttonGetDocument->ActiveInHierarchy()) {
        MissionGoal take;
        take.x = x;
        take.press = mission->buttonGetDocument.Get();
        return take;
      }
      const SecretDocument* nearest = nullptr;
      for (const SecretDocument* document : world.FindObjectsOfType<SecretDocument>()) {
        if (document->Owner().IsDestroying()) continue;
        if (!nearest || std::fabs(document->GetTransform().Position().x - x) < std::fabs(nearest->GetTransform().Position().x - x))
          nearest = document;
      }
      if (nearest) {
        MissionGoal walk;
        walk.x = nearest->GetTransform().Position().x;
        return walk;
      }
      return OpenDoorGoal(world, player);
    }
    const SecretDocumentStepTwo* zone = world.FindObjectOfType<SecretDocumentStepTwo>();
    std::optional<MissionGoal> goal;
    if (zone) {
      goal = MissionGoal{};
      goal->x = zone->GetTransform().Position().x;
      if (zone->isStep3) {
        goal->tolerance = kHoldAround;
        return goal;
      }
    } else {
      goal = OpenDoorGoal(world, player);  // the zone lies beyond this floor
    }
    if (goal) goal->urgent = true;
    return goal;
  }
};

}  // namespace

std::unique_ptr<MissionPlan> MakeDocumentsPlan() { return std::make_unique<DocumentsPlan>(); }

}  // namespace inkfront
