#pragma once
// EffectDeletter: removes a short-lived effect (a damage number, blood) a set time after it starts.
#include "engine/object/registry.h"

namespace inkfront {

class EffectDeletter : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<EffectDeletter>& t) { t.Field("timeDestroy", &EffectDeletter::timeDestroy); }
  float timeDestroy = 1;  // seconds of game time

  void Start() override;
};

}  // namespace inkfront
