#pragma once
// TriggerLight: a trigger area in the sandbox that lights up while something stays in it, so the
// trigger messages can be seen working (and counted by tests).
#include "engine/base/math.h"
#include "engine/object/registry.h"

namespace inkfront {

class TriggerLight : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<TriggerLight>& t) {
    t.Field("idleColor", &TriggerLight::idleColor).Field("litColor", &TriggerLight::litColor);
  }
  ink::Color idleColor{0.6f, 0.6f, 0.6f, 0.35f};
  ink::Color litColor{1.0f, 0.8f, 0.1f, 0.75f};

  int Inside() const { return inside_; }
  int Enters() const { return enters_; }
  int Stays() const { return stays_; }
  int Exits() const { return exits_; }

  void Start() override { Paint(); }
  void OnTriggerEnter2D(ink::Collider2D&) override {
    ++inside_;
    ++enters_;
    Paint();
  }
  void OnTriggerStay2D(ink::Collider2D&) override { ++stays_; }
  void OnTriggerExit2D(ink::Collider2D&) override {
    if (inside_ > 0) --inside_;
    ++exits_;
    Paint();
  }

 private:
  void Paint();
  int inside_ = 0, enters_ = 0, stays_ = 0, exits_ = 0;
};

}  // namespace inkfront
