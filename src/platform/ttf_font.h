#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>

#include "engine/services.h"
#include "platform/sdl.h"

namespace platform {

/// A font at one size. Each letter becomes a texture when it is first asked for.
class TtfFont : public engine::Font {
 public:
  /// Throws `engine::AssetError` if the bytes are not a whole font.
  TtfFont(std::string fileBytes, int pixelSize);

  double lineHeight() const override { return TTF_FontHeight(font.get()); }
  const engine::Glyph& glyph(char letter) override;

 private:
  struct Library {
    Library() { TTF_Init(); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { TTF_Quit(); }
  };

  engine::Glyph render(unsigned char letter) const;

  Library library;
  std::string bytes;
  Owned<TTF_Font, TTF_CloseFont> font;
  std::map<char, engine::Glyph> glyphs;
};

}  // namespace platform
