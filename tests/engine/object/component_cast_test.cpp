/*
 * Holds the typed component lookups of GameObject to the answers of a plain dynamic_cast, pointer
 * for pointer and in the same order. The types cover a registered family, one type left
 * unregistered and one whose Component part does not sit at its start. They are registered before
 * the first lookup, then objects carrying different mixes are made in one World and asked for each
 * type in two rounds. At the end the world's own typed searches are compared with a walk over the
 * same objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/registry.h"
#include "engine/object/world.h"

namespace ink {
namespace {

class Unit : public Component {};
class Soldier : public Unit {};
class Medic : public Unit {};
class Marker : public Component {};
// Component is not its first base, so its address as a Component differs from its own.
class Tagged {
 public:
  virtual ~Tagged() = default;
  // A known value to read back: a Flag pointer that was not adjusted for the offset of its bases
  // would look for it in the wrong place.
  int tag = 7;
};
class Flag : public Tagged, public Soldier {};
class Stray : public Soldier {};  // never registered: cast the slow way

void RegisterCastTestTypes() {
  auto& registry = ComponentRegistry::Instance();
  registry.Register<Unit>("CastTestUnit");
  registry.Register<Soldier>("CastTestSoldier");
  registry.Register<Medic>("CastTestMedic");
  registry.Register<Marker>("CastTestMarker");
  registry.Register<Flag>("CastTestFlag");
}

// Builds the expected list by casting each component in the order it is held, then checks the full
// lookup against all of it and the single lookup against its front, or null when nothing matches.
template <class T>
void ExpectSameAsDynamicCast(const GameObject& o, const std::string& label) {
  std::vector<T*> expected;
  for (const auto& c : o.Components())
    if (auto* t = dynamic_cast<T*>(c.get())) expected.push_back(t);
  EXPECT_EQ(o.GetComponents<T>(), expected) << label;
  EXPECT_EQ(o.GetComponent<T>(), expected.empty() ? nullptr : expected.front()) << label;
}

// Each object is asked twice: the first question teaches its types the answer, the second reads it.
TEST(ComponentCast, GetComponentAnswersAsDynamicCastForRegisteredUnregisteredAndOffsetTypes) {
  RegisterCastTestTypes();
  World world;
  struct Case {
    const char* name;
    // Plain function pointers; the explicit Component* return type gives the lambdas one common
    // signature although they add different types.
    std::vector<Component* (*)(GameObject&)> add;
  };
  const Case cases[] = {
      {"soldier", {[](GameObject& o) -> Component* { return o.AddComponent<Soldier>(); }}},
      {"medic then marker",
       {[](GameObject& o) -> Component* { return o.AddComponent<Medic>(); },
        [](GameObject& o) -> Component* { return o.AddComponent<Marker>(); }}},
      {"flag then unit",
       {[](GameObject& o) -> Component* { return o.AddComponent<Flag>(); },
        [](GameObject& o) -> Component* { return o.AddComponent<Unit>(); }}},
      {"stray then flag",
       {[](GameObject& o) -> Component* { return o.AddComponent<Stray>(); },
        [](GameObject& o) -> Component* { return o.AddComponent<Flag>(); }}},
  };
  // The second round makes new objects of the same types, so an answer learned in the first has to
  // hold for the type and not just for one object.
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) {
      GameObject* o = world.CreateObject(c.name);
      for (auto add : c.add) add(*o);
      const std::string label = std::string(c.name) + (round ? " (learned)" : " (first)");
      ExpectSameAsDynamicCast<Component>(*o, label);
      ExpectSameAsDynamicCast<Unit>(*o, label);
      ExpectSameAsDynamicCast<Soldier>(*o, label);
      ExpectSameAsDynamicCast<Medic>(*o, label);
      ExpectSameAsDynamicCast<Marker>(*o, label);
      ExpectSameAsDynamicCast<Flag>(*o, label);
      ExpectSameAsDynamicCast<Stray>(*o, label);
      ExpectSameAsDynamicCast<Tagged>(*o, label);  // not a component type: a cross cast
      if (Flag* f = o->GetComponent<Flag>()) {
        EXPECT_EQ(f->tag, 7) << label;
      }
    }
  }
  // The eight objects of both rounds are still in the world, so the lists hold several matches and
  // their order counts too.
  for (bool inactive : {false, true}) {
    EXPECT_EQ(world.FindObjectsOfType<Soldier>(inactive), world.WalkObjectsOfType<Soldier>(inactive));
    EXPECT_EQ(world.FindObjectsOfType<Flag>(inactive), world.WalkObjectsOfType<Flag>(inactive));
    EXPECT_EQ(world.FindObjectsOfType<Unit>(inactive), world.WalkObjectsOfType<Unit>(inactive));
  }
}

}  // namespace
}  // namespace ink
