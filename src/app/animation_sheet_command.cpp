/*
 * Has RenderAnimationSheet draw the sheet, supplies the callback that writes each label, and turns
 * the result into exit code 0 or 1.
 */
#include "app/animation_sheet_command.h"

#include <cstdio>
#include <memory>

#include "engine/object/assets.h"
#include "engine/skeleton/animation_sheet.h"
#include "engine/text/fonts.h"
#include "engine/text/text_draw.h"

namespace inkfront {

int WriteAnimationSheet(const std::string& path) {
  ink::FontRegistry fonts(ink::Assets::Root() / "Fonts");
  std::unique_ptr<ink::TextRenderer> text;
  SDL_Renderer* textOwner = nullptr;
  ink::AnimationSheetOptions options;
  // Captures the locals by reference, so the callback must not be kept past this function.
  options.label = [&](SDL_Renderer* renderer, std::string_view name, const SDL_FRect& box) {
    // Textures belong to one SDL renderer, so the text renderer is made on the first label and
    // again if the renderer's address changes.
    if (renderer != textOwner) {
      text = std::make_unique<ink::TextRenderer>(fonts);
      textOwner = renderer;
    }
    ink::TextStyle style;
    style.pixelSize = 20;
    style.color = {0.1f, 0.1f, 0.1f, 1};
    style.vertical = ink::VerticalAlign::Middle;
    text->Draw(renderer, name, box, style);
    text->ReleaseTextures();  // the sheet's renderer goes away inside RenderAnimationSheet
  };
  const bool ok = ink::RenderAnimationSheet(path, options);
  if (ok) std::printf("animation sheet: %s\n", path.c_str());
  return ok ? 0 : 1;
}

}  // namespace inkfront
