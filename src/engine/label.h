#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/services.h"

namespace engine {

/// Text, set from the top left. With a box it has the box's size and wraps between words; without, the text's size.
class Label : public Node {
 public:
  Label(const std::string& text, const std::string& fontFile, int pixelSize, std::optional<Size> box = {});

  const std::string& text() const { return characters; }
  void setText(const std::string& text);
  /// Gives one letter a colour and an opacity of its own, in place of the label's, until the text changes.
  void setLetter(std::size_t index, Colour colour, int opacity);

 private:
  struct Ink {
    Colour colour;
    int opacity;
  };
  struct Letter {
    const Glyph* glyph;
    Point pen;  // from the label's top left
    std::optional<Ink> ink;
  };

  void draw(DrawList& list, const Transform& toScreen) const override;
  double widthOfWord(std::size_t first) const;

  std::shared_ptr<Font> font;
  std::optional<Size> wrapBox;
  std::string characters;
  std::vector<Letter> letters;
};

}  // namespace engine
