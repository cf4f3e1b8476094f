/*
 * Lays the text out once, when it is set, as glyphs with pen positions, and draws a quad for each
 * from those. Pens count down from the top left, so `draw` adds the label's height to reach the
 * node's bottom-left origin.
 */
#include "engine/label.h"

#include "engine/engine.h"

namespace engine {

Label::Label(const std::string& text, const std::string& fontFile, int pixelSize, std::optional<Size> box)
    : font(assets().font(fontFile, pixelSize)), wrapBox(box) {
  setText(text);
}

void Label::setText(const std::string& text) {
  // Stored first, because `widthOfWord` reads it during the layout.
  characters = text;
  letters.clear();
  if (!font) return;
  Point pen{0, -font->lineHeight()};
  for (std::size_t index = 0; index < text.size(); ++index) {
    const bool startsWord = index > 0 && text[index - 1] == ' ';
    // With a box 100 wide, a word of 40 at pen 70 would reach 110 and so starts a new line. A word
    // wider than the box is not split.
    if (wrapBox && startsWord && pen.x + widthOfWord(index) > wrapBox->width) pen = {0, pen.y - font->lineHeight()};
    const Glyph& glyph = font->glyph(text[index]);
    letters.push_back({&glyph, pen});
    pen.x += glyph.advance;
  }
  setSize(wrapBox.value_or(Size{pen.x, -pen.y}));
}

double Label::widthOfWord(std::size_t first) const {
  double width = 0;
  for (std::size_t index = first; index < characters.size() && characters[index] != ' '; ++index) {
    width += font->glyph(characters[index]).advance;
  }
  return width;
}

void Label::setLetter(std::size_t index, Colour colour, int opacity) {
  if (index < letters.size()) letters[index].ink = {colour, opacity};
}

void Label::draw(DrawList& list, const Transform& toScreen) const {
  for (const Letter& letter : letters) {
    const Texture* texture = letter.glyph->texture.get();
    // Glyphs without a picture have already moved the pen, so they leave a gap.
    if (!texture) continue;
    const Ink ink = letter.ink.value_or(Ink{colour(), opacity()});
    const Point corner = Point{0, size().height} + letter.pen + letter.glyph->corner;
    list.add(texture, toScreen * Transform::shift(corner), Box::of(texture->size()),
             tintOf(ink.colour, ink.opacity / 255.));
  }
}

}  // namespace engine
