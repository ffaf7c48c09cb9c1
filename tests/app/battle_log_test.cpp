#include <gtest/gtest.h>

#include <string>

#include "app/report/battle_log.h"
#include "creatures/creature_fixture.h"

namespace inkfront {
namespace {

using test::CreatureWorld;

std::string LastHitOwner(const BattleLog& log) {
  for (auto it = log.Events().rbegin(); it != log.Events().rend(); ++it)
    if ((*it)["type"] == "hit") return (*it)["owner"].get<std::string>();
  return "";
}

// A creature made after another was destroyed (often at the same address) and hit before it is
// announced is not named after the destroyed one.
TEST(BattleLog, AHitOnACreatureNotYetAnnouncedNeverTakesTheNumberOfADestroyedOne) {
  CreatureWorld w;
  BattleLog log;
  test::Dummy* first = w.MakeDummy({0, 0, 0}, 0, 100);
  w.Frames(3);  // announced: number 1
  DamagerArgs hit;
  hit.Damage = 5;
  hit.Owner = first;  // as a bullet names who it hit
  first->ApplyDamage(hit);
  EXPECT_EQ(LastHitOwner(log), "Dummy#1");
  ink::Destroy(&first->Owner());
  w.Frames(1);

  test::Dummy* second = w.MakeDummy({1, 0, 0}, 0, 100);
  hit.Owner = second;
  second->ApplyDamage(hit);
  EXPECT_EQ(LastHitOwner(log), "Dummy#0") << "not announced yet";
  w.Frames(3);
  second->ApplyDamage(hit);
  EXPECT_EQ(LastHitOwner(log), "Dummy#2");
}

}  // namespace
}  // namespace inkfront
