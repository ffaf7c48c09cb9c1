// OrderedSlots: the order members joined in survives removals and the compactions that close their
// holes, a member is listed once however often it is added, and a walk sees what is left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/ordered_slots.h"

namespace ink {
namespace {

struct Member {
  int id = 0;
  std::size_t slot = static_cast<std::size_t>(-1);
};
using List = OrderedSlots<Member, &Member::slot>;

std::vector<int> Order(List& list) {
  std::vector<int> ids;
  list.ForEach([&](Member* m) { ids.push_back(m->id); });
  return ids;
}

TEST(OrderedSlots, KeepsTheJoiningOrderThroughRemovalsCompactionsAndWalks) {
  std::vector<Member> members(200);
  List list;
  for (int i = 0; i < 200; ++i) {
    members[static_cast<std::size_t>(i)].id = i;
    list.Add(&members[static_cast<std::size_t>(i)]);
  }
  list.Add(&members[5]);  // already listed: stays where it is
  EXPECT_EQ(list.Size(), 200u);

  // Dropping all but every tenth compacts at least once on the way.
  std::vector<int> expected;
  for (int i = 0; i < 200; ++i) {
    if (i % 10 == 0) expected.push_back(i);
    else list.Remove(&members[static_cast<std::size_t>(i)]);
  }
  list.Remove(&members[1]);  // not listed any more: nothing happens
  EXPECT_EQ(Order(list), expected);
  EXPECT_EQ(list.Size(), 20u);

  list.Add(&members[3]);  // back again: last
  expected.push_back(3);
  EXPECT_EQ(Order(list), expected);

  // Removing during a walk skips the removed and compacts only once the walk is over; a member
  // added during a walk is visited.
  std::vector<int> seen;
  list.ForEach([&](Member* m) {
    seen.push_back(m->id);
    if (seen.size() == 1) {
      for (int i = 10; i < 200; i += 10) list.Remove(&members[static_cast<std::size_t>(i)]);
      list.Add(&members[7]);
    }
  });
  EXPECT_EQ(seen, (std::vector<int>{0, 3, 7}));
  EXPECT_EQ(Order(list), (std::vector<int>{0, 3, 7}));

  // A member whose slot points at another's place (it is listed elsewhere) is not trusted here.
  Member stranger{999, 0};
  list.Remove(&stranger);
  EXPECT_EQ(Order(list), (std::vector<int>{0, 3, 7}));
}

}  // namespace
}  // namespace ink
