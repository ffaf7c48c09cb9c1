#pragma once
// Draws laid-out text into an SDL_Renderer. Each text block becomes one texture, cached by
// (renderer, fonts, text, wrap width, alignment), so a HUD that redraws the same counters every
// frame only copies textures. Plain text is rasterised white and tinted when drawn, so colour and
// fades do not fill the cache; text with <color> tags bakes its colours (the field's colour
// included) and is tinted by alpha only.
//
// Arabic: pass it in logical order and let the drawer shape it (it breaks lines before reordering).
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/math.h"
#include "engine/text/fonts.h"
#include "engine/text/text_layout.h"

namespace ink {

class TextRenderer {
 public:
  // `capacity`: the most text blocks kept (textures and layouts together), least recently used
  // dropped first.
  explicit TextRenderer(FontRegistry& fonts, std::size_t capacity = 256);
  // Destroys the cached textures: destroy the TextRenderer (or call ReleaseTextures) before the
  // SDL_Renderer they belong to.
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // Draws the text inside `rect` (renderer pixels), wrapping at its width when style.wrap.
  // Text taller or wider than the rectangle overflows it according to the alignment.
  void Draw(SDL_Renderer* renderer, std::string_view utf8, const SDL_FRect& rect, const TextStyle& style);

  // Size in pixels of the laid-out text; maxWidth <= 0 means no wrapping.
  Vec2 Measure(std::string_view utf8, const TextStyle& style, float maxWidth = 0);
  // The laid-out lines (cached like Measure); the reference is valid until the next call.
  const TextLayout& Layout(std::string_view utf8, const TextStyle& style, float maxWidth = 0);

  void ReleaseTextures();
  std::size_t CachedBlocks() const { return entries_.size(); }
  std::size_t TexturesMade() const { return texturesMade_; }

 private:
  struct Key {
    SDL_Renderer* renderer = nullptr;  // null for layouts measured without drawing
    std::string language;
    int kind = 0;
    int pixelSize = 0;
    float scale = 1;
    int horizontal = 0;
    int direction = 0;
    bool wrap = false;
    int wrapWidth = 0;                 // whole pixels, so sub-pixel jitter does not miss
    float lineSpacing = 1;
    std::uint32_t bakedColor = 0;      // RGB of the field when colours are baked
    std::string text;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Entry {
    Key key;
    TextLayout layout;
    SDL_Texture* texture = nullptr;
  };

  Entry& Find(const Key& key, std::string_view utf8, const TextStyle& style);
  SDL_Texture* MakeTexture(SDL_Renderer* renderer, const TextLayout& layout, const TextStyle& style);
  // The key of a block, in probe_ (valid until the next call).
  const Key& Probe(SDL_Renderer* renderer, std::string_view utf8, const TextStyle& style, float maxWidth);

  FontRegistry& fonts_;
  std::size_t capacity_;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
  std::size_t texturesMade_ = 0;
  Key probe_;
};

}  // namespace ink
