// The run report's event log names creatures by the ids they take at creation.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/report/battle_log.h"
#include "battle/level.h"
#include "missions/mission_log.h"
#include "battle/spawner_fixture.h"
#include "creatures/creature.h"
#include "engine/object/scene_loader.h"
#include "engine/object/world.h"

namespace inkfront::test {
namespace {

Creature* MakeEnemy(CreatureWorld& w, float x) {
  ink::GameObject* o = ink::SceneLoader::Instantiate(w.world, "Prefabs/Creatures/Enemy", nullptr, ink::Vec3{x, 0, 0});
  auto* enemy = o->GetComponent<Creature>();
  enemy->Configuration.Setup(EnemyEntry(1, x));
  return enemy;
}

std::vector<std::string> Owners(const BattleLog& log, const char* type) {
  std::vector<std::string> out;
  for (const auto& e : log.Events())
    if (e["type"] == type) out.push_back(e.contains("owner") ? e["owner"].get<std::string>() : e["creature"].get<std::string>());
  return out;
}

TEST(BattleLog, CreaturesAreNamedByKindAndSerialFromCreationEvenWhenHitBeforeTheirAnnouncement) {
  BattleLog log;
  SpawnerBattle b(/*withPlayer=*/true);
  Creature* first = MakeEnemy(b.w, 5);
  Creature* second = MakeEnemy(b.w, 8);
  EXPECT_EQ(first->Id(), "Enemy 1");
  EXPECT_EQ(second->Id(), "Enemy 2");
  first->Init();
  b.w.Frames(30);  // shown and announced
  DamagerArgs hit;
  hit.Damage = 100000;
  first->ApplyDamage(hit);
  b.w.Frames(200);  // its body is removed
  Creature* third = MakeEnemy(b.w, 6);
  EXPECT_EQ(third->Id(), "Enemy 3") << "a serial is never handed out twice in a scene";
  third->Init();
  hit.Damage = 10;
  hit.Owner = third;  // as a bullet names the creature it hits
  third->ApplyDamage(hit);  // before its announcement
  EXPECT_EQ(Owners(log, "spawn"), (std::vector<std::string>{"Player 1", "Enemy 1"}));
  EXPECT_EQ(Owners(log, "death"), (std::vector<std::string>{"Enemy 1"}));
  EXPECT_EQ(Owners(log, "hit").back(), "Enemy 3");
}

TEST(BattleLog, ALogThatIsGoneHearsNoLaterEventAndTheNextLogHearsItOnce) {
  // One run after another in the same process (the campaign tests, the web page): every event a
  // log listens to must let go of it when it goes.
  auto first = std::make_unique<BattleLog>();
  first.reset();
  BattleLog second;
  Level::EventResultDeclared(GameResult::Win);
  Level::EventWin();
  MissionLog::Step("door used", "Front Door");
  EXPECT_EQ(second.Result(), "win");
  int results = 0, steps = 0;
  for (const auto& e : second.Events()) {
    results += e["type"] == "result";
    steps += e["type"] == "mission";
  }
  EXPECT_EQ(results, 1) << "declared and won: one result entry";
  EXPECT_EQ(steps, 1);
}

}  // namespace
}  // namespace inkfront::test
