/*
 * Draws and measures text blocks through one cache that holds the most recently used ones. Probe
 * turns a request into a key, and Find returns the entry for it, laying the text out with
 * LayoutText on a miss. Draw adds a texture to its entry on first use through MakeTexture, then
 * places and tints it; Measure and Layout need only the layout. Text without colour tags is
 * rendered white, so one texture can serve many colours.
 */
#include "engine/text/text_draw.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>

#include "engine/base/log.h"

namespace ink {
namespace {

// The share of the free space that goes before the block: 120 pixels in a 200 pixel rect start at
// 0, 40 or 80.
float AlignFactor(HorizontalAlign a) { return a == HorizontalAlign::Left ? 0.0f : a == HorizontalAlign::Center ? 0.5f : 1.0f; }
float AlignFactor(VerticalAlign a) { return a == VerticalAlign::Top ? 0.0f : a == VerticalAlign::Middle ? 0.5f : 1.0f; }

// Only the text is lowered, so kTag must stay in lower case. A malformed tag matches too; that
// merely makes the cache key depend on the colour, while MakeTexture goes by layout.hasColorTags.
bool HasColorTag(std::string_view text) {
  constexpr std::string_view kTag = "<color=";
  auto it = std::search(text.begin(), text.end(), kTag.begin(), kTag.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
  });
  return it != text.end();
}

// Straight-alpha "over" of an ARGB8888 surface onto another; blitting with SDL's blend mode onto a
// transparent surface would darken the anti-aliased edges.
void CompositeOver(SDL_Surface* dst, const SDL_Surface* src, int x0, int y0, float alpha) {
  for (int y = 0; y < src->h; ++y) {
    const int dy = y0 + y;
    if (dy < 0 || dy >= dst->h) continue;
    const auto* s = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(src->pixels) + y * src->pitch);
    auto* d = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(dst->pixels) + dy * dst->pitch);
    for (int x = 0; x < src->w; ++x) {
      const int dx = x0 + x;
      if (dx < 0 || dx >= dst->w) continue;
      const std::uint32_t sp = s[x], dp = d[dx];
      const float sa = static_cast<float>(sp >> 24) / 255.0f * alpha;
      // Besides saving work, this keeps outA above zero for the division in channel.
      if (sa <= 0) continue;
      const float da = static_cast<float>(dp >> 24) / 255.0f;
      // White at alpha 128 over opaque black gives alpha 255 and channels of 128. Over an empty
      // pixel it stays full white at alpha 128, so edges do not darken.
      const float outA = sa + da * (1 - sa);
      auto channel = [&](int shift) {
        const float sc = static_cast<float>((sp >> shift) & 0xFF), dc = static_cast<float>((dp >> shift) & 0xFF);
        return static_cast<std::uint32_t>(std::lround((sc * sa + dc * da * (1 - sa)) / outA)) << shift;
      };
      d[dx] = (static_cast<std::uint32_t>(std::lround(outA * 255.0f)) << 24) | channel(16) | channel(8) | channel(0);
    }
  }
}

void HashCombine(std::size_t& seed, std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); }

}  // namespace

// wrap and lineSpacing are not hashed: keys that differ only there get the same hash, and the
// equality of Key has to tell them apart.
std::size_t TextRenderer::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<std::string>{}(k.text);
  HashCombine(h, std::hash<std::string>{}(k.language));
  HashCombine(h, std::hash<const void*>{}(k.renderer));
  HashCombine(h, std::hash<int>{}(k.pixelSize * 64 + k.kind * 16 + k.horizontal * 4 + k.direction));
  HashCombine(h, std::hash<int>{}(k.wrapWidth));
  HashCombine(h, std::hash<float>{}(k.scale));
  HashCombine(h, std::hash<std::uint32_t>{}(k.bakedColor));
  return h;
}

// At least 1, because Find returns the front entry after evicting down to capacity_; with 0 it
// would evict the entry it just made.
TextRenderer::TextRenderer(FontRegistry& fonts, std::size_t capacity) : fonts_(fonts), capacity_(std::max<std::size_t>(capacity, 1)) {}

TextRenderer::~TextRenderer() { ReleaseTextures(); }

// Drops the layouts as well, so references returned by Layout end here. SDL textures die with
// their renderer, so this has to run before the renderer is destroyed.
void TextRenderer::ReleaseTextures() {
  for (Entry& e : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  entries_.clear();
  index_.clear();
}

const TextRenderer::Key& TextRenderer::Probe(SDL_Renderer* renderer, std::string_view utf8, const TextStyle& style, float maxWidth) {
  // Filled in place, every field: its strings keep their buffers, so a hit allocates nothing.
  Key& key = probe_;
  key.renderer = renderer;
  key.language = style.language;
  key.kind = static_cast<int>(style.kind);
  key.pixelSize = style.pixelSize;
  key.scale = style.scale;
  key.horizontal = static_cast<int>(style.horizontal);
  key.direction = static_cast<int>(style.direction);
  key.wrap = style.wrap && maxWidth > 0;
  // Widths of 300.2 and 300.9 share an entry. Find lays out with this whole number, not the
  // caller's width, so the result does not depend on which came first.
  key.wrapWidth = key.wrap ? static_cast<int>(std::floor(maxWidth)) : 0;
  key.lineSpacing = style.lineSpacing;
  // Zero means that the colour plays no part in the key. The 0x1000000 bit keeps baked black apart
  // from that, and red becomes 0x1FF0000. Without a renderer nothing is drawn, so measuring leaves
  // it at zero.
  key.bakedColor = 0;
  if (renderer && style.kind == FontKind::Rich && HasColorTag(utf8))
    key.bakedColor = 0x1000000u | (static_cast<std::uint32_t>(style.color.R8()) << 16) |
                     (static_cast<std::uint32_t>(style.color.G8()) << 8) | style.color.B8();
  key.text.assign(utf8);
  return key;
}

TextRenderer::Entry& TextRenderer::Find(const Key& key, std::string_view utf8, const TextStyle& style) {
  if (auto it = index_.find(key); it != index_.end()) {
    // splice moves the entry to the front, the most recent end, without invalidating the iterators
    // held in index_.
    entries_.splice(entries_.begin(), entries_, it->second);
    return *it->second;
  }
  const float maxWidth = key.wrap ? static_cast<float>(key.wrapWidth) : 0;
  entries_.push_front(Entry{key, LayoutText(fonts_, utf8, style, maxWidth), nullptr});
  index_.emplace(key, entries_.begin());
  while (entries_.size() > capacity_) {
    Entry& old = entries_.back();
    if (old.texture) SDL_DestroyTexture(old.texture);
    // Must come before pop_back, which destroys the key that old refers to.
    index_.erase(old.key);
    entries_.pop_back();
  }
  return entries_.front();
}

SDL_Texture* TextRenderer::MakeTexture(SDL_Renderer* renderer, const TextLayout& layout, const TextStyle& style) {
  const int w = static_cast<int>(std::ceil(layout.width)), h = static_cast<int>(std::ceil(layout.height));
  if (w <= 0 || h <= 0) return nullptr;
  SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!block) {
    Log::Error(std::string("text: cannot make a ") + std::to_string(w) + "x" + std::to_string(h) + " surface: " + SDL_GetError());
    return nullptr;
  }
  SDL_FillRect(block, nullptr, 0);
  for (const TextLine& line : layout.lines) {
    for (const TextRun& run : line.runs) {
      if (run.width <= 0) continue;
      // White lets the colour mod in Draw produce any tint. With tags the runs differ in colour,
      // which a single mod cannot express, so the colours go into the pixels.
      const Color color = layout.hasColorTags ? run.color.value_or(style.color) : Color::White();
      SDL_Surface* glyphs = TTF_RenderUTF8_Blended(run.font, run.utf8.c_str(), SDL_Color{color.R8(), color.G8(), color.B8(), 255});
      if (!glyphs) continue;  // a run of spaces only has no pixels
      if (glyphs->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(glyphs);
        glyphs = converted;
        if (!glyphs) continue;
      }
      // Puts all runs of a line on one baseline: with line.top 0 and line.ascent 30, a run whose
      // font has an ascent of 20 starts at y = 10.
      const int y = static_cast<int>(std::lround(line.top + line.ascent - static_cast<float>(TTF_FontAscent(run.font))));
      CompositeOver(block, glyphs, static_cast<int>(std::lround(run.x)), y, layout.hasColorTags ? color.a : 1.0f);
      SDL_FreeSurface(glyphs);
    }
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, block);
  SDL_FreeSurface(block);
  if (!texture) {
    Log::Error(std::string("text: cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  ++texturesMade_;
  return texture;
}

void TextRenderer::Draw(SDL_Renderer* renderer, std::string_view utf8, const SDL_FRect& rect, const TextStyle& style) {
  if (!renderer || utf8.empty() || style.color.a <= 0) return;
  Entry& entry = Find(Probe(renderer, utf8, style, style.wrap ? rect.w : 0), utf8, style);
  if (!entry.texture) {
    if (entry.layout.width <= 0 || entry.layout.height <= 0) return;
    entry.texture = MakeTexture(renderer, entry.layout, style);
    if (!entry.texture) {
      entry.layout = {};  // keeps a failing block from being retried every frame
      return;
    }
  }
  int w = 0, h = 0;
  SDL_QueryTexture(entry.texture, nullptr, nullptr, &w, &h);
  // Whole pixels keep the glyphs sharp. A block larger than the rect has negative free space and
  // sticks out: 140 pixels centred in 100 start 20 before it.
  const SDL_FRect dst{std::round(rect.x + (rect.w - static_cast<float>(w)) * AlignFactor(style.horizontal)),
                      std::round(rect.y + (rect.h - static_cast<float>(h)) * AlignFactor(style.vertical)),
                      static_cast<float>(w), static_cast<float>(h)};
  const bool baked = entry.layout.hasColorTags;
  // Set on every draw, because the texture keeps the tint of its last use and may be shared by
  // several colours. 255 leaves baked colours as they are.
  SDL_SetTextureColorMod(entry.texture, baked ? 255 : style.color.R8(), baked ? 255 : style.color.G8(), baked ? 255 : style.color.B8());
  SDL_SetTextureAlphaMod(entry.texture, style.color.A8());
  SDL_RenderCopyF(renderer, entry.texture, nullptr, &dst);
}

Vec2 TextRenderer::Measure(std::string_view utf8, const TextStyle& style, float maxWidth) {
  const TextLayout& layout = Layout(utf8, style, maxWidth);
  return {layout.width, layout.height};
}

// The null renderer gives measuring its own entries, which never get a texture but count towards
// capacity_. The reference lasts until its entry is evicted or ReleaseTextures runs, so use it
// before asking for other text.
const TextLayout& TextRenderer::Layout(std::string_view utf8, const TextStyle& style, float maxWidth) {
  return Find(Probe(nullptr, utf8, style, style.wrap ? maxWidth : 0), utf8, style).layout;
}

}  // namespace ink
