#pragma once
// HelicoperBooster: rides on the supporting helicopter's fly-in and, when the fly-in lets it go,
// puts a fighting helicopter where it is, facing the way it flew, for 30 seconds.
#include "engine/object/registry.h"

namespace inkfront {

class HelicoperBooster : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<HelicoperBooster>& t) { t.Field("helicopter", &HelicoperBooster::helicopter); }

  static constexpr float kLifeSeconds = 30;
  static HelicoperBooster* Instance;

  ink::TemplateRef helicopter;

  ~HelicoperBooster() override;
  // Null when there is no template or it cannot be made.
  ink::GameObject* Spawn();

  void Awake() override;
  void Start() override { Instance = this; }
};

}  // namespace inkfront
