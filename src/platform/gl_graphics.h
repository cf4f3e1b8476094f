#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/draw_list.h"
#include "engine/services.h"
#include "platform/pixels.h"

namespace platform {

/// A window drawn with OpenGL ES 2. `openView` comes before all else, and no texture or font may outlive it.
class GlGraphics : public engine::Graphics {
 public:
  /// Without a size the window is the largest that fits the display; off screen that is `kScreenSize`.
  GlGraphics();
  explicit GlGraphics(engine::Size size);
  ~GlGraphics() override;

  engine::Size openView(const std::string& title, const engine::SurfaceFormat& format) override;
  std::shared_ptr<engine::Texture> decodePicture(const engine::File& file) override;
  std::shared_ptr<engine::Font> openFont(engine::File file, int pixelSize) override;
  std::shared_ptr<engine::Texture> makeCanvas(engine::Size size) override;
  /// Paints in the next frame drawn, so that the driver's work for it counts as drawing.
  void paint(std::shared_ptr<engine::Texture> canvas, std::shared_ptr<engine::Texture> brush,
             engine::DrawList list) override;
  void present(const engine::DrawList& list) override;
  /// Paints what waits for its canvas now.
  void paintWaiting();

  /// Draws a frame as `present` does, and reads it back instead of showing it.
  Pixels capture(const engine::DrawList& list);
  /// In the units of mouse events.
  engine::Size windowSize() const;

 private:
  struct View;
  struct Painting {
    std::shared_ptr<engine::Texture> canvas;
    std::shared_ptr<engine::Texture> brush;
    engine::DrawList list;
  };

  std::optional<engine::Size> openingSize;
  std::unique_ptr<View> view;
  // Its textures go before the view.
  std::vector<Painting> waiting;
};

}  // namespace platform
