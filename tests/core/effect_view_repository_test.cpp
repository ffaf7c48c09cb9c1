/*
 * Checks lookup by id in an EffectViewRepository built from a list: the earliest entry with the id
 * is returned, and an id that is not there throws instead of yielding an empty effect.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/effect_view_repository.h"

namespace inkfront {
namespace {

TEST(EffectViewRepositoryTest, FirstMatchWins) {
  const EffectViewRepository effects(std::vector<Effect>{{"blood", {"Prefabs/Effects/blood"}},
                                      {"tracer", {"Prefabs/Effects/tracer"}},
                                      {"tracer", {"Prefabs/Effects/other"}}});
  EXPECT_EQ(effects.TryGetEffect("tracer").path, "Prefabs/Effects/tracer");
  EXPECT_EQ(effects.TryGetEffect("blood").path, "Prefabs/Effects/blood");
}

TEST(EffectViewRepositoryTest, UnknownIdStopsTheCaller) {
  const EffectViewRepository effects(std::vector<Effect>{{"blood", {"Prefabs/Effects/blood"}}});
  // "Blood" differs from the stored "blood" only by case, so matching must be exact.
  for (const std::string id : {"Blood", "", "no such"}) {
    try {
      effects.TryGetEffect(id);
      // Reached only when the lookup returned; FAIL then leaves the test.
      FAIL() << "found '" << id << "'";
    } catch (const std::out_of_range& e) {
      EXPECT_EQ(std::string(e.what()), "no such effect by id: " + id);
    }
  }
}

}  // namespace
}  // namespace inkfront
