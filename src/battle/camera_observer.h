#pragma once
// CameraObserver: makes the battle camera follow the player from the moment it is announced, at
// the player's child 6 (a fixed point of its template), and can hand the camera to another object.
// It moves after every other per-frame update, so it shows the player where it is this frame.
#include "engine/object/registry.h"

namespace inkfront {

class Creature;

class CameraObserver : public ink::Component {
 public:
  static void Describe(ink::TypeBuilder<CameraObserver>& t) {
    t.Field("offsetCamera", &CameraObserver::offsetCamera).Field("XOfffset", &CameraObserver::XOfffset);
  }
  static CameraObserver* Instance;
  static constexpr int kCameraAnchorChild = 6;

  ink::Ref<ink::GameObject> target;  // what the camera follows
  float offsetCamera = 0;            // how far below the target the camera sits
  float XOfffset = 0;                // horizontal shift added to the target's x

  CameraObserver();
  ~CameraObserver() override;
  void OnEnable() override;
  void LateUpdate() override;

  void AttachCamera(Creature* creature);
  // Stops following; with a parent, the camera becomes its child.
  void Deattach(ink::GameObject* parent);
};

}  // namespace inkfront
