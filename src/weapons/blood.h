#pragma once
// Blood: a blood splash effect. At its first run it takes the level's blood life time for its wall
// stain and itself, and hides the wall stain where the level has no walls to stain (roofs,
// outdoors).
#include "engine/object/registry.h"

namespace ink {
class ParticleSystem;
}

namespace inkfront {

class Blood : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<Blood>& t);

  ink::Ref<ink::GameObject> blood1;         // the wall stain
  ink::Ref<ink::ParticleSystem> bloodWall;  // the drops running down it
  float lifeTime = 0;                       // seconds, from the level; 0 without a level

  void Start() override;
};

}  // namespace inkfront
