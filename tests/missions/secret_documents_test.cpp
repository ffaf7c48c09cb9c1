// The secret-documents mission through its shipped scene: the take button and the counter, the
// second step that the last document starts (enemies, arrows, shut doors), and the escape area's
// hold-out that ends in the evacuation.
#include <gtest/gtest.h>

#include <string>

#include "battle/arrow_manager.h"
#include "battle/series/text_notification_manager.h"
#include "battle/spawner.h"
#include "engine/ui/animator.h"
#include "engine/ui/text.h"
#include "missions/documents/secret_document_step_two.h"
#include "missions/documents/secret_documents_scenario.h"
#include "missions/house/door.h"
#include "missions/mission_scene.h"
#include "missions/timer.h"

namespace inkfront::test {
namespace {

const std::vector<std::string> kFloors{"Hall", "Office", "Archive", "Outside"};

// The house with nobody to fight, so that a test's player stands where it is put.
struct DocumentsHouse : MissionScene {
  DocumentsHouse() : MissionScene("Mission 9") {
    for (const char* spawner : {"Hall Spawner", "Office Spawner", "Archive Spawner"}) Object(spawner)->SetActive(false);
    mission = SecretDocumentsScenario::Instance;
  }
  std::string Counter() const { return mission->amount->text; }
  bool ButtonUp() const { return mission->buttonGetDocument->ActiveSelf(); }
  // Walks up to a document and taps the take button.
  void Take(float x, const std::string& floor) {
    PutPlayer(x, floor, kFloors);
    Tap(mission->buttonGetDocument.Get());
  }
  void TakeAll() {
    Take(4.5f, "Hall");
    Take(43.5f, "Office");
    Take(84, "Archive");
  }
  SecretDocumentsScenario* mission = nullptr;
};

TEST(SecretDocuments, TheTakeButtonShowsOnlyAtADocumentAndTakesItOnce) {
  DocumentsHouse m;
  ASSERT_TRUE(m.loaded);
  ASSERT_NE(m.mission, nullptr);
  EXPECT_EQ(m.Counter(), "Documents found 0 of 3");
  EXPECT_FALSE(m.ButtonUp());
  m.PutPlayer(4.5f);
  EXPECT_TRUE(m.ButtonUp());
  EXPECT_EQ(m.mission->currentDocument.Get(), m.Object("Document 1"));
  m.PutPlayer(-5);
  EXPECT_FALSE(m.ButtonUp());
  EXPECT_FALSE(m.mission->currentDocument);
  m.mission->GetDocument();  // away from every document: nothing to take
  EXPECT_EQ(m.mission->amountSecretDocuments, 0);
  m.PutPlayer(4.5f);
  m.Tap(m.mission->buttonGetDocument.Get());
  m.mission->GetDocument();  // pressed again before the document has gone: nothing more
  m.Frames(2);
  EXPECT_EQ(m.mission->amountSecretDocuments, 1);
  EXPECT_EQ(m.Counter(), "Documents found 1 of 3");
  EXPECT_EQ(m.Object("Document 1"), nullptr);
  EXPECT_FALSE(m.ButtonUp());
  EXPECT_TRUE(m.Heard("document taken:Document 1"));
  EXPECT_FALSE(m.mission->isStepOne);
}

TEST(SecretDocuments, TheLastDocumentStartsTheSecondStepAndShutsTheListedDoors) {
  DocumentsHouse m;
  ASSERT_TRUE(m.loaded);
  Door* backDoorIn = m.Component<Door>("Back Door In");
  ASSERT_TRUE(backDoorIn->StartIsOpened);
  m.TakeAll();
  EXPECT_EQ(m.Counter(), "Documents found 3 of 3");
  EXPECT_TRUE(m.mission->isStepOne);
  EXPECT_TRUE(m.Object("Pursuit Spawner")->ActiveSelf());
  EXPECT_TRUE(m.Object("Escape Arrows")->ActiveSelf());
  EXPECT_EQ(m.mission->arrowManager->targetFrom.Get(), &m.ThePlayer()->Owner());
  EXPECT_EQ(m.BriefIndex(), 2);
  for (const char* name : {"Back Door In", "Office Door", "Archive Door"}) EXPECT_FALSE(m.Component<Door>(name)->StartIsOpened) << name;
  // The door that was open says so when tapped now.
  m.PutPlayer(115, "Outside", kFloors);
  ASSERT_TRUE(backDoorIn->isEnterCollision());
  backDoorIn->Tap();
  EXPECT_TRUE(m.Heard("door shut:Back Door In"));
  EXPECT_EQ(TextNotificationManager::Instance->text->text, "Clear the room first");
  EXPECT_TRUE(m.Object("Outside")->ActiveSelf());
}

TEST(SecretDocuments, TheEscapeAreaHoldsOutOnlyAfterTheDocumentsAndTheTimerEndWinsWithTheEvacuation) {
  DocumentsHouse m;
  ASSERT_TRUE(m.loaded);
  auto* area = m.Component<SecretDocumentStepTwo>("Landing Zone");
  ASSERT_NE(area, nullptr);
  m.PutPlayer(129, "Outside", kFloors);  // too early: nothing happens
  EXPECT_FALSE(area->isStep3);
  EXPECT_FALSE(Timer::Instance->Owner().ActiveSelf());
  EXPECT_EQ(m.BriefIndex(), 1);
  m.PutPlayer(120);
  m.TakeAll();
  m.PutPlayer(129, "Outside", kFloors);
  EXPECT_TRUE(area->isStep3);
  EXPECT_TRUE(Timer::Instance->Owner().ActiveSelf());
  EXPECT_TRUE(m.Object("Hold Label")->ActiveSelf());
  const Spawner* pursuit = m.Component<Spawner>("Pursuit Spawner");
  EXPECT_TRUE(pursuit->isNextWave);
  EXPECT_EQ(pursuit->wall, 0);
  EXPECT_EQ(m.BriefIndex(), 3);
  m.PutPlayer(120);
  m.PutPlayer(129);  // again during the hold-out: nothing more
  EXPECT_EQ(m.BriefIndex(), 3);
  ink::Animator* evacuation = m.Object("Evacuation Helicopter")->GetComponent<ink::Animator>();
  EXPECT_FALSE(evacuation->Enabled());
  Timer::Instance->Reset(0.2f);
  m.Run(0.5f);
  EXPECT_TRUE(evacuation->Enabled());
  EXPECT_EQ(m.BriefIndex(), 4);  // three steps past the opening briefing
  EXPECT_TRUE(Level::IsWin);
  EXPECT_EQ(Level::Instance->currentGameResult, GameResult::Win);
  EXPECT_FALSE(Level::Instance->TableShown());
  m.Run(3);
  EXPECT_TRUE(Level::Instance->TableShown());
}

}  // namespace
}  // namespace inkfront::test
