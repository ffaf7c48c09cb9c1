#pragma once
// AirDrop: a supply crate dropped from the air. It falls until it meets the floor, then rests
// there as a trigger area; a creature that walks into it takes what it holds (health, ammunition
// or armour) and the crate goes.
#include <string>

#include "core/enums.h"
#include "engine/object/registry.h"

namespace ink {
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace ink

namespace inkfront {

class AirDrop : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<AirDrop>& t);  // needs the full field types

  // A crate was taken: its kind.
  static ink::Event<AirType> EventTaken;

  ink::Ref<ink::Collider2D> box;
  ink::Ref<ink::Rigidbody2D> rigidbody2D;
  ink::Ref<ink::SpriteRenderer> spriteRenderer;
  AirType CurrentAirType = AirType::Health;

  void Init(AirType newAirType, const std::string& sprite);
  bool Landed() const { return landed_; }

  void OnCollisionEnter2D(const ink::Collision2D& collision) override;

 private:
  bool landed_ = false;
};

}  // namespace inkfront
