#pragma once
// Presentation: joins the world's services into one picture and one way in. The world renderer
// draws the UI on top of the world; pointer presses go to the UI first
// and then to the collider under them; fonts and the text cache follow the renderer in use.
#include <SDL.h>

#include <memory>

#include "engine/object/world.h"

namespace ink {

class FontRegistry;
class TextRenderer;
class SdlUiPainter;

class Presentation final : public WorldSystem {
 public:
  // Installs input, pointer routing, physics, audio, rendering, UI and this system on a world.
  static Presentation& Install(World& world);
  explicit Presentation(World& world);
  ~Presentation() override;

  FontRegistry& Fonts() { return *fonts_; }

 private:
  void DrawUi(SDL_Renderer* renderer, int width, int height);

  World& world_;
  std::unique_ptr<FontRegistry> fonts_;
  std::unique_ptr<TextRenderer> text_;
  std::unique_ptr<SdlUiPainter> painter_;
  SDL_Renderer* painterRenderer_ = nullptr;
};

}  // namespace ink
