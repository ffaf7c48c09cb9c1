/*
 * Checks that the world's typed searches give what a full walk over its objects gives, while
 * objects and components come and go. One test drives the world through random changes from a
 * fixed seed and compares the two after each step, both with destroys pending and after they have
 * run. The other goes through a short life of two objects by hand and states the expected lists
 * outright.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/object/world.h"

namespace ink {
namespace {

// Soldier and Medic share this base, so a search for it has to mix both kinds in walk order.
// Marker stands outside the family.
class Unit : public Component {};
class Soldier : public Unit {};
class Medic : public Unit {};
class Marker : public Component {};

// Comparing the vectors checks the pointers and their order at once. The single search must give
// the front of the walk, or null when the walk is empty.
template <class T>
void ExpectIndexAgreesWithWalk(const World& world, const std::string& when) {
  for (bool inactive : {false, true}) {
    EXPECT_EQ(world.FindObjectsOfType<T>(inactive), world.WalkObjectsOfType<T>(inactive))
        << when << (inactive ? " (inactive included)" : "");
    const auto walk = world.WalkObjectsOfType<T>(inactive);
    EXPECT_EQ(world.FindObjectOfType<T>(inactive), walk.empty() ? nullptr : walk.front()) << when;
  }
}

void ExpectAllAgree(const World& world, const std::string& when) {
  ExpectIndexAgreesWithWalk<Unit>(world, when);
  ExpectIndexAgreesWithWalk<Soldier>(world, when);
  ExpectIndexAgreesWithWalk<Medic>(world, when);
  ExpectIndexAgreesWithWalk<Marker>(world, when);
}

// Searches answer from the index exactly as a walk over every object does, order included,
// through creation, components added to old objects, deactivation, pending and done destruction.
TEST(ComponentIndex, SearchesAgreeWithAWalkOverTheWorldThroughRandomChurn) {
  World world;
  // A fixed seed repeats the same changes on each run, so a failure reported at some step can be
  // reproduced.
  Random::Seed(7);
  // A Ref reads null once its object is gone, so dead entries can stay in this list and are
  // skipped when the candidates are gathered.
  std::vector<Ref<GameObject>> known;
  for (int i = 0; i < 6; ++i) {
    GameObject* o = world.CreateObject("early" + std::to_string(i));
    o->AddComponent<Soldier>();
    known.emplace_back(o);
  }
  ExpectAllAgree(world, "before any change");  // the lists are made from what exists
  for (int step = 0; step < 400; ++step) {
    const std::string when = "step " + std::to_string(step);
    std::vector<GameObject*> objects;  // those not gone or going
    for (auto& r : known)
      if (GameObject* o = r.Get(); o && !o->IsDestroying()) objects.push_back(o);
    // The pick is used as an index, so Range must leave out its upper bound. With no objects it
    // stays 0, and each use below checks for an empty list first.
    const int pick = objects.empty() ? 0 : Random::Range(0, static_cast<int>(objects.size()));
    switch (Random::Range(0, 8)) {
      case 0:
      case 1: {
        GameObject* parent = !objects.empty() && Random::Range(0, 3) == 0 ? objects[pick] : nullptr;
        GameObject* o = world.CreateObject("o" + std::to_string(step), parent);
        if (Random::Range(0, 2)) o->AddComponent<Soldier>();
        if (Random::Range(0, 2)) o->AddComponent<Medic>();
        if (Random::Range(0, 2)) o->AddComponent<Marker>();
        known.emplace_back(o);
        break;
      }
      case 2:
        if (!objects.empty()) objects[pick]->AddComponent<Medic>();  // an old object gains one
        break;
      case 3:
        if (!objects.empty()) objects[pick]->SetActive(!objects[pick]->ActiveSelf());
        break;
      case 4:
        if (!objects.empty()) {
          // Destroys one component and leaves its object alive, unlike the later case that
          // destroys the whole object.
          auto units = objects[pick]->GetComponents<Unit>();
          if (!units.empty()) world.Destroy(units.front());
        }
        break;
      case 5:
      case 6:
        if (!objects.empty()) world.Destroy(objects[pick]);  // children go with it
        break;
      default:
        // Compares while destroys may still be waiting, then runs them; the check at the end of
        // the step compares again afterwards.
        ExpectAllAgree(world, when + " (destruction pending)");
        world.FlushDestroys();
        break;
    }
    // Flushing on only some of the steps lets pending destroys pile up across several others, so
    // the searches are compared in both states.
    if (Random::Range(0, 4) == 0) {
      world.FlushDestroys();
    }
    ExpectAllAgree(world, when);
  }
  // Two empty lists would agree as well, so this shows that there was something to compare.
  EXPECT_FALSE(world.FindObjectsOfType<Unit>().empty()) << "the churn should leave some units";
}

TEST(ComponentIndex, FindsADerivedTypeByItsBaseAndForgetsADestroyedComponentWhenTheDestroysRun) {
  World world;
  GameObject* a = world.CreateObject("a");
  GameObject* b = world.CreateObject("b");
  Soldier* soldier = a->AddComponent<Soldier>();
  Medic* medic = b->AddComponent<Medic>();
  EXPECT_EQ(world.FindObjectsOfType<Unit>(), (std::vector<Unit*>{soldier, medic}));
  world.Destroy(soldier);
  EXPECT_EQ(world.FindObjectsOfType<Unit>(), (std::vector<Unit*>{soldier, medic})) << "still there until the frame ends";
  world.FlushDestroys();
  EXPECT_EQ(world.FindObjectsOfType<Unit>(), (std::vector<Unit*>{medic}));
  // Switching off the object hides its medic from the default search, while the search that
  // includes inactive ones still returns it.
  b->SetActive(false);
  EXPECT_TRUE(world.FindObjectsOfType<Unit>().empty());
  EXPECT_EQ(world.FindObjectOfType<Unit>(true), medic);
  // The first object outlived its destroyed soldier, and a new one added to it must be found
  // without the old one coming back.
  Soldier* late = a->AddComponent<Soldier>();
  EXPECT_EQ(world.FindObjectsOfType<Soldier>(), (std::vector<Soldier*>{late}));
}

}  // namespace
}  // namespace ink
