#pragma once
// SoldierParade: lines up soldiers made from a creature template, dressed from the profile and
// armed from the catalogue, so their looks can be reviewed; one of them is shot down after a while
// and falls as a ragdoll.
#include <cstdint>

#include "engine/object/registry.h"

namespace inkfront {

class SoldierParade : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<SoldierParade>& t) {
    t.Field("soldier", &SoldierParade::soldier)
        .Field("count", &SoldierParade::count)
        .Field("spacing", &SoldierParade::spacing)
        .Field("killAfter", &SoldierParade::killAfter)
        .Method("ShootLast", &SoldierParade::ShootLast);
  }
  ink::TemplateRef soldier;
  std::int32_t count = 4;
  float spacing = 2.5f;
  float killAfter = 1.0f;  // seconds of game time; negative: nobody is shot

  void Start() override;
  void ShootLast();

 private:
  ink::Ref<ink::GameObject> last_;
};

}  // namespace inkfront
