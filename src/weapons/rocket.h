#pragma once
// Rocket: the body of a launcher's bullet, made under the bullet when a launcher
// fires it, and the explosion it sets off where it hits.
#include <cstdint>

#include "engine/base/math.h"
#include "engine/object/registry.h"

namespace inkfront {

class Rocket : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<Rocket>& t) { t.Field("boom", &Rocket::boom); }

  static constexpr float kBoomRadius = 5.0f;  // world units around the hit

  ink::TemplateRef boom;  // an Explosive that goes off at once

  // Shows the body, mirrored when it flies towards -x.
  void Show(float direction);
  // The explosion at `position` with the bullet's damage and a fixed radius.
  void InitBoom(ink::Vec3 position, std::int32_t damage);
};

}  // namespace inkfront
