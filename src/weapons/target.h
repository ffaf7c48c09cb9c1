#pragma once
// Target: a hit area. It connects a collider on a body part, a crate or an obstacle to the thing
// that takes the damage, and reports the owner tag that bullets and blasts compare with their
// tag lists. The hit area's own tag names the body part ("head", "body").
#include <string>

#include "core/damagable.h"
#include "engine/object/registry.h"

namespace inkfront {

class Creature;

class Target : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<Target>& t);

  ink::Ref<Creature> creature;  // the creature this body part belongs to; none for crates

  // The tag of the creature's object when `creature` is set, else the hit area's own tag.
  const std::string& TagOwner() const;
  // What takes the damage (the creature, else the IDamagable on this object); null once it is
  // gone or when there is none. Named apart from Component::Owner(), the hit area's object.
  IDamagable* DamageOwner() const;

  void Start() override { Resolve(); }

 private:
  void Resolve() const;

  mutable bool resolved_ = false;
  mutable IDamagable* owner_ = nullptr;
  mutable ink::Ref<ink::Component> ownerComponent_;  // tells when owner_ has been destroyed
};

}  // namespace inkfront
