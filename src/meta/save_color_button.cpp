/*
 * Copies a swatch's colour into the profile, then onto the menu soldier if there is one.
 */
#include "meta/save_color_button.h"

#include "engine/ui/image.h"
#include "meta/gameplay_manager.h"
#include "meta/menu_manager.h"

namespace inkfront {

void SaveColorButton::Describe(ink::TypeBuilder<SaveColorButton>& t) {
  t.Field("image", &SaveColorButton::image);
}

void SaveColorButton::SaveColor() {
  if (!image) return;
  // Stored first, so the profile changes even without a MenuManager.
  GameplayManager::User().Color = image->color;
  if (MenuManager::Instance) GameplayManager::ChangeStickmanColor(image->color, MenuManager::Instance->meshRenderer.Get());
}

}  // namespace inkfront
