/*
 * Switches a crate between cover and background according to the player's state. The trigger
 * callbacks find the player and call SetCover, whose isDamagable flag is what bullets and blasts
 * ask before they hurt an owner.
 */
#include "weapons/box_standart.h"

#include "core/enums.h"
#include "creatures/player.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"

namespace inkfront {
namespace {
Player* PlayerOf(ink::Collider2D& collider) { return collider.Owner().GetComponentInParent<Player>(); }
}  // namespace

void BoxStandart::Describe(ink::TypeBuilder<BoxStandart>& t) { DescribeBox(t); }

void BoxStandart::Start() {
  // Taken before SetCover paints the bar, which would otherwise get the default green of
  // barColor_.
  if (image) barColor_ = image->color.WithAlpha(1);
  Init();
  SetCover(false);
}

void BoxStandart::OnTriggerStay2D(ink::Collider2D& other) {
  Player* player = PlayerOf(other);
  if (!player) return;
  const StateCreature state = player->CurrentState();
  SetCover(state == StateCreature::Crouch_walk || state == StateCreature::Crouch_idle);
}

void BoxStandart::OnTriggerExit2D(ink::Collider2D& other) {
  // If another collider of the player is still inside, its next stay callback sets the cover
  // again.
  if (PlayerOf(other)) SetCover(false);
}

void BoxStandart::SetCover(bool covering) {
  isDamagable = covering;
  const float alpha = covering ? 0.5f : 1.0f;
  if (spriteRenderer) spriteRenderer->color = ink::Color{1, 1, 1, alpha};
  if (image) image->color = barColor_.WithAlpha(alpha);
}

}  // namespace inkfront
