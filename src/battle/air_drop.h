#pragma once
// AirDrop: a crate dropped from the air; a creature that touches it takes what it holds.
#include "core/enums.h"
#include "engine/object/registry.h"

namespace inkfront {

class AirDrop : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<AirDrop>& t) { t.Field("CurrentAirType", &AirDrop::CurrentAirType); }
  AirType CurrentAirType = AirType::Health;
};

}  // namespace inkfront
