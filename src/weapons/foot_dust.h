#pragma once
// LegsSmoker: on a creature's foot (the "legs smoker" template goes under an object that follows a
// foot bone, one per foot). Each time the foot's trigger area touches a floor it leaves a
// puff of dust there: the effect is made at the foot and detached, so it stays on the floor while
// the foot moves on. A dead creature's feet make no dust.
#include "engine/object/fields.h"
#include "engine/object/registry.h"

namespace inkfront {

class LegsSmoker : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<LegsSmoker>& t) { t.Field("effect", &LegsSmoker::effect); }

  ink::TemplateRef effect;  // "legs_smoke" of the level's effect catalogue

  void OnEnable() override;
  void OnTriggerEnter2D(ink::Collider2D& other) override;
};

}  // namespace inkfront
