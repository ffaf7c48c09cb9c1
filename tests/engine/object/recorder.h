/*
 * Lets tests assert on the order of lifecycle hooks. Hooks become "name.hook" strings appended to
 * one list that outlives worlds and tests, so a test that compares the list has to clear it first.
 */
#pragma once
// A component that writes every hook it receives into one shared journal.
#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/object/registry.h"

namespace ink::test {

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

class Recorder : public Component {
 public:
  static void Describe(TypeBuilder<Recorder>& t) {
    t.Field("label", &Recorder::label).Field("peer", &Recorder::peer).Field("hits", &Recorder::hits).Field("weight", &Recorder::weight);
  }
  static void RegisterType() { ComponentRegistry::Instance().Register<Recorder>("Recorder"); }

  std::string label;
  Ref<Recorder> peer;
  int hits = 0;
  float weight = 0;

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  // Opt-in, as otherwise the journal would depend on how many updates ran.
  void Update() override {
    if (logUpdates) Note("Update");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  bool logUpdates = false;

 private:
  // A label "gun" gives "gun.Awake"; with an empty label the owner's name stands in.
  void Note(const char* hook) { Journal().push_back((label.empty() ? Owner().Name() : label) + "." + hook); }
};

}  // namespace ink::test
