#pragma once
// EnemyActivator: a trigger area that wakes a placed group of creatures when it meets the trigger
// area of a position spawner.
#include "engine/object/registry.h"

namespace inkfront {

class EnemyActivator : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<EnemyActivator>& t) { t.Field("IsActivated", &EnemyActivator::IsActivated); }

  bool IsActivated = true;

  void OnTriggerEnter2D(ink::Collider2D& other) override;
};

}  // namespace inkfront
