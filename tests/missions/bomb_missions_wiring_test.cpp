// What `inkfront validate` says of the bomb and documents scenes: nothing as shipped, and the
// fault by name when a scene loses what its mission needs.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/physics/collider2d.h"
#include "localization/localization_service.h"
#include "missions/bombs/zone_plant_bomb.h"
#include "missions/documents/secret_documents_scenario.h"
#include "missions/mission_scene.h"
#include "missions/mission_validation.h"

namespace inkfront::test {
namespace {

// Runs the scene validation over a loaded mission and joins the problems into one string, one per
// line, so an untouched scene gives an empty string. The test loads each shipped scene, expects
// that empty string, breaks one thing and looks for the matching problem text.
std::string Problems(MissionScene& m) {
  std::string all;
  for (const std::string& p : MissionSceneProblems(m.world, "scene", LocalizationService::DictionaryLocalization())) all += p + "\n";
  return all;
}

TEST(BombMissionsWiring, TheShippedScenesHaveNoProblemAndABrokenOneIsNamed) {
  struct Case {
    const char* scene;
    std::function<void(MissionScene&)> breakIt;
    const char* said;  // part of the problem's text
  };
  const Case cases[] = {
      {"Mission 5", [](MissionScene& m) { m.world.Destroy(m.Object("Bomb")->GetComponent<ink::Collider2D>()); },
       "bomb 'Bomb' has no trigger area"},
      {"Mission 3", [](MissionScene& m) { m.Component<ZonePlantBomb>("Plant Zone")->zoneTagsTrgiggered.clear(); },
       "bomb zone 'Plant Zone' lists no tag"},
      {"Mission 9", [](MissionScene& m) { m.Component<SecretDocumentsScenario>("Documents Mission")->needSecretDocuments = 4; },
       "needs 4 documents, the scene holds 3"},
      {"Mission 9", [](MissionScene&) { BriefMamager::Instance->messages.pop_back(); }, "the briefing has 3 messages, the mission's path shows 4"},
  };
  // The scene is loaded afresh for each case, so one breakage cannot leak into the next; Mission 9
  // is used twice, with a different fault each time.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    MissionScene m(c.scene);
    ASSERT_TRUE(m.loaded);
    // Checked before the break, so a problem found later can only come from it.
    EXPECT_EQ(Problems(m), "");
    c.breakIt(m);
    m.Frames(1);
    // A search, not an equality, because said is part of the message and one breakage may cause
    // further problems.
    EXPECT_NE(Problems(m).find(c.said), std::string::npos) << Problems(m);
  }
}

}  // namespace
}  // namespace inkfront::test
