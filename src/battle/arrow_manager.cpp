/*
 * Picks up its two ends from creatures as they are activated, then on each update measures the
 * distance and shows the arrow on the target's side, or neither when close.
 */
#include "battle/arrow_manager.h"

#include "creatures/creature.h"
#include "engine/base/format.h"
#include "engine/object/game_object.h"

namespace inkfront {

void ArrowManager::OnEnable() {
  Listen(Creature::EventActiveted, [this](Creature* c) {
    if (c->Owner().CompareTag(tagTo)) targetTo = &c->Owner();
    if (c->Owner().CompareTag("player")) targetFrom = &c->Owner();
  });
}

void ArrowManager::Update() {
  if (!targetFrom || !targetTo) return;
  const ink::Vec3 from = targetFrom->GetTransform().Position();
  const ink::Vec3 to = targetTo->GetTransform().Position();
  _distance = ink::Vec3::Distance(from, to);
  auto show = [](ink::Ref<ink::GameObject>& arrow, bool on) {
    if (arrow) arrow->SetActive(on);
  };
  // Reads _distance, so the measurement above must come first.
  if (isHiding()) {
    show(leftArrow, false);
    show(rightArrow, false);
    return;
  }
  show(leftArrow, true);
  show(rightArrow, true);
  // Both arrows are on by now and the wrong side goes off: a target at x 3 seen from x 10 hides
  // the right one. At equal x both stay.
  if (to.x < from.x) show(rightArrow, false);
  if (to.x > from.x) show(leftArrow, false);
  const std::string text = ink::FormatNumber(_distance, "0.0") + " m";
  if (rightText) rightText->text = text;
  if (leftText) leftText->text = text;
}

}  // namespace inkfront
