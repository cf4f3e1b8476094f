#include "platform/ttf_font.h"

#include <algorithm>

#include "platform/gl_texture.h"
#include "platform/integrity.h"

namespace platform {
namespace {

/// A clear edge keeps a letter smooth where it is scaled or falls between pixels.
Pixels withClearEdge(const Pixels& inner) {
  Pixels outer{inner.width + 2, inner.height + 2};
  outer.rgba.resize(std::size_t{4} * outer.width * outer.height);
  for (int y = 0; y < inner.height; ++y) {
    std::copy_n(inner.rgba.begin() + 4 * y * inner.width, 4 * inner.width,
                outer.rgba.begin() + 4 * ((y + 1) * outer.width + 1));
  }
  return outer;
}

}  // namespace

TtfFont::TtfFont(std::string fileBytes, int pixelSize) : bytes(std::move(fileBytes)) {
  checkFont(bytes);
  font.reset(TTF_OpenFontRW(streamOver(bytes), SDL_TRUE, pixelSize));
  if (!font) throw engine::AssetError(TTF_GetError());
}

const engine::Glyph& TtfFont::glyph(char letter) {
  const auto [entry, isNew] = glyphs.try_emplace(letter);
  if (isNew) entry->second = render(letter);
  return entry->second;
}

engine::Glyph TtfFont::render(unsigned char letter) const {
  int left = 0;
  int right = 0;
  int bottom = 0;
  int top = 0;
  int advance = 0;
  if (TTF_GlyphMetrics(font.get(), letter, &left, &right, &bottom, &top, &advance) != 0) return {};
  const Surface surface(left < right ? TTF_RenderGlyph_Blended(font.get(), letter, {255, 255, 255, 255}) : nullptr);
  if (!surface) return {.advance = double(advance)};

  // The surface is the letter's cell in the line, grown by whatever sticks out of it.
  const int belowLine = surface->h - TTF_FontHeight(font.get()) - std::max(top - TTF_FontAscent(font.get()), 0);
  return {.texture = std::make_shared<GlTexture>(withClearEdge(pixelsOf(*surface))),
          .corner = {std::min(left, 0) - 1., -belowLine - 1.},
          .advance = double(advance)};
}

}  // namespace platform
