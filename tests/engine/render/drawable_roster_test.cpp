// The render system's roster of drawables: the order they were enabled survives removals and the
// compactions that close their holes, and a drawable is listed once however often it is added.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/drawable.h"
#include "engine/render/drawable_roster.h"

namespace ink {
namespace {

class Mark : public Drawable {
 public:
  void Submit(DrawList&, RenderSystem&) override {}
};

std::vector<std::string> Order(DrawableRoster& roster) {
  std::vector<std::string> names;
  roster.ForEach([&](Drawable* d) { names.push_back(d->Owner().Name()); });
  return names;
}

TEST(DrawableRoster, KeepsTheOrderOfEnablingThroughRemovalsAndCompactions) {
  World world;
  std::vector<Drawable*> marks;
  for (int i = 0; i < 200; ++i) {
    GameObject* o = world.CreateObject(std::to_string(i));
    o->SetActive(false);  // never enabled: the world's render system does not list them
    marks.push_back(o->AddComponent<Mark>());
  }
  DrawableRoster roster;
  for (Drawable* d : marks) roster.Add(d);
  roster.Add(marks[5]);  // already listed: stays where it is
  EXPECT_EQ(roster.Size(), 200u);

  // Dropping all but every tenth compacts at least once on the way.
  std::vector<std::string> expected;
  for (int i = 0; i < 200; ++i) {
    if (i % 10 == 0) expected.push_back(std::to_string(i));
    else roster.Remove(marks[static_cast<std::size_t>(i)]);
  }
  roster.Remove(marks[1]);  // not listed any more: nothing happens
  EXPECT_EQ(Order(roster), expected);
  EXPECT_EQ(roster.Size(), 20u);

  roster.Add(marks[3]);  // enabled again: drawn after the others
  expected.push_back("3");
  EXPECT_EQ(Order(roster), expected);

  // Removing while walking skips the removed one and compacts only after the walk.
  std::vector<std::string> seen;
  roster.ForEach([&](Drawable* d) {
    seen.push_back(d->Owner().Name());
    if (seen.size() == 1)
      for (int i = 10; i < 200; i += 10) roster.Remove(marks[static_cast<std::size_t>(i)]);
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"0", "3"}));
  EXPECT_EQ(Order(roster), (std::vector<std::string>{"0", "3"}));
}

}  // namespace
}  // namespace ink
