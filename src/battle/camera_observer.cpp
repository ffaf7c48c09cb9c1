/*
 * Holds the camera on the player: the activation event supplies an anchor to follow, and each
 * LateUpdate copies that anchor's position, shifted by the two offsets, to this object's
 * transform.
 */
#include "battle/camera_observer.h"

#include "creatures/creature.h"
#include "creatures/player.h"
#include "engine/object/game_object.h"

namespace inkfront {

CameraObserver* CameraObserver::Instance = nullptr;

CameraObserver::CameraObserver() {
  Instance = this;
  SetExecutionOrder(1000);  // after everything that moves in LateUpdate
}

CameraObserver::~CameraObserver() {
  if (Instance == this) Instance = nullptr;
}

void CameraObserver::OnEnable() {
  Listen(Creature::EventActiveted, [this](Creature* c) { AttachCamera(c); });
}

void CameraObserver::AttachCamera(Creature* creature) {
  if (!dynamic_cast<Player*>(creature)) return;
  // If the lookup gives null, the earlier target stays, so following goes on unchanged.
  if (ink::GameObject* anchor = creature->Child(kCameraAnchorChild)) target = anchor;
}

void CameraObserver::Deattach(ink::GameObject* parent) {
  // Cleared first, so LateUpdate no longer overrides the position.
  target.Reset();
  if (parent) Owner().SetParent(parent);
}

void CameraObserver::LateUpdate() {
  if (!target) return;
  ink::Vec3 p = target->GetTransform().Position();
  GetTransform().SetPosition({p.x + XOfffset, p.y - offsetCamera, -10});
}

}  // namespace inkfront
