/*
 * Draws small scenes with the renderer and checks single pixels of the captured frame. The fixture
 * writes its own pictures into a scratch folder, tests add nodes to `scene`, and `shoot` stores
 * the frame that `at` and `inkOf` read. A change to the scene therefore shows in those two only
 * after another `shoot`. Sprites are placed by their centre unless an anchor is given, and
 * positions count from the bottom left.
 */
#include "engine/canvas.h"
#include "engine/clip.h"
#include "engine/label.h"
#include "engine/progress_bar.h"
#include "machine.h"

namespace platform {
namespace {

using namespace engine;
using Rgba = std::array<int, 4>;

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kPaper{255, 255, 255, 255};
constexpr Rgba kNight{0, 0, 0, 255};
constexpr Rgba kClear{0, 0, 0, 0};

// Allows each channel to be off by 2, for the rounding in blends. Unblended colours are compared
// exactly instead.
auto looks(Rgba colour) {
  return testing::Pointwise(testing::DoubleNear(2), colour);
}

class Renderer : public testing::Test {
 protected:
  explicit Renderer(Size view = kScreenSize) : machine(folder.path, view) {
    picture("paper.png", 768, 1024, [](int, int) { return kPaper; });
    picture("white.png", 100, 100, [](int, int) { return kPaper; });
    // Four different quarters, red and green above blue and white, show up a picture that is
    // mirrored or upside down.
    picture("quarters.png", 100, 100,
            [](int x, int y) { return y < 50 ? (x < 50 ? kRed : kGreen) : (x < 50 ? kBlue : kPaper); });
  }

  /// `colourAt` counts from the top left.
  void picture(const std::string& name, int width, int height, auto colourAt) {
    Pixels pixels{width, height};
    for (int index = 0; index < width * height; ++index) {
      for (const int channel : colourAt(index % width, index / width)) pixels.rgba.push_back(channel);
    }
    savePng(pixels, folder.path / name);
  }

  void shoot() { frame = machine.graphics.capture(machine.engine.draw()); }

  /// Counts pixels from the bottom left.
  Rgba at(int x, int y) const {
    // The frame is stored from the top row down, so in a frame 1024 high y = 0 reads row 1023. `x`
    // must be below the width, or a neighbouring row is read.
    const std::uint8_t* pixel = &frame.rgba.at(4 * ((frame.height - 1 - y) * frame.width + x));
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
  }

  /// The box around all pixels in which a channel is lit.
  Box inkOf(int channel) const {
    // Starts inside out, so that the first lit pixel sets each side. Right and top are exclusive:
    // a single pixel at (5, 7) gives 5, 7, 6, 8. As rows are visited upwards, the top needs no
    // maximum.
    Box ink{1e9, 1e9, 0, 0};
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) {
        if (at(x, y)[channel] < 128) continue;
        ink = {std::min<double>(ink.left, x), std::min<double>(ink.bottom, y), std::max(ink.right, x + 1.), y + 1.};
      }
    }
    return ink;
  }

  // Must come before `machine`, which is built from its path.
  ScratchFolder folder;
  Machine machine;
  Layer* scene = machine.showScene();
  Pixels frame;
};

TEST_F(Renderer, DrawsBackToFrontWithColourAndOpacity) {
  scene->add<Sprite>({100, 100}, {.z = 1}, "quarters.png");
  // Covers x from 100 to 200 and is added later than the quarters, but has the lower z. Green at
  // 149 and blue at 150 show that z decides over the order of adding.
  scene->add<Sprite>({150, 100}, {}, "white.png")->setColour({0, 0, 255});
  scene->add<Sprite>({100, 175}, {.z = 2, .opacity = 128}, "white.png");
  shoot();
  EXPECT_EQ(at(50, 110), kRed);
  EXPECT_EQ(at(49, 110), kNight);
  EXPECT_EQ(at(149, 110), kGreen);
  EXPECT_EQ(at(150, 110), kBlue);
  EXPECT_EQ(at(75, 99), kBlue);
  // Half-opaque white over red gives 255, 128, 128; over the empty black it gives 128 in each
  // colour.
  EXPECT_THAT(at(75, 140), looks({255, 128, 128, 255}));
  EXPECT_THAT(at(75, 200), looks({128, 128, 128, 255}));
}

TEST_F(Renderer, NothingOfTheLastFrameShowsPastTheBackground) {
  Sprite* paper = scene->add<Sprite>(kScreenCentre, {}, "paper.png");
  shoot();
  EXPECT_EQ(at(0, 1023), kPaper);
  paper->setOpacity(128);
  shoot();
  // Half white over a cleared, black frame gives 128. Over what was left of the white frame
  // before, it would stay 255.
  EXPECT_THAT(at(0, 1023), looks({128, 128, 128, 255}));
  paper->setOpacity(255);
  // Leaves a bare strip of about 51 pixels at the top and at the bottom.
  paper->setScale({1, 0.9});
  shoot();
  EXPECT_EQ(at(0, 1023), kNight);
}

TEST_F(Renderer, LeavesOutOnlyWhatCannotBeSeen) {
  // A thick frame with a pinhole, in a clear margin with one speck.
  const auto frameAt = [](int x, int y) {
    // True if both coordinates lie in the square from `from` up to, but not including, `to`.
    const auto within = [=](int from, int to) { return from <= std::min(x, y) && std::max(x, y) < to; };
    if (x == 370 && y == 200) return kRed;
    return within(20, 330) && !within(120, 250) && !(x == 70 && y == 170) ? kBlue : kClear;
  };
  picture("frame.png", 400, 400, frameAt);
  scene->add<Sprite>(kScreenCentre, {}, "paper.png");
  Sprite* sprite = scene->add<Sprite>({13, 7}, {.anchor = Point{}}, "frame.png");
  for (const bool flipped : {false, true}) {
    sprite->setFlipped(flipped);
    shoot();
    int wrong = 0;
    for (int index = 0; index < 400 * 400; ++index) {
      const auto [y, x] = std::div(index, 400);
      // Flipping mirrors the columns only: the speck in column 370 is then expected in column 29.
      const Rgba drawn = frameAt(flipped ? 399 - x : x, y);
      // The picture's lower left corner is at (13, 7), so its row 0 lands on y = 406 and row 399
      // on y = 7. Clear pixels must show the paper.
      wrong += at(13 + x, 406 - y) != (drawn == kClear ? kPaper : drawn);
    }
    EXPECT_EQ(wrong, 0) << "flipped: " << flipped;
  }
  sprite->setOpacity(128);
  shoot();
  // The sprite is still flipped, so this is column 172, row 70 of the picture, in the blue. One
  // blend over white gives 127; if two drawn pieces overlapped here, a second blend would bring it
  // down to about 63.
  EXPECT_THAT(at(240, 336), looks({127, 127, 255, 255}));
}

TEST_F(Renderer, FiltersEdgesWithoutDarkFringes) {
  // Column 3 is fully transparent but carries green, which would tint the edges if colours were
  // filtered without regard to their opacity.
  picture("dot.png", 4, 4, [](int x, int y) { return x == 1 && y == 1 ? kRed : x == 3 ? Rgba{0, 255, 0, 0} : kClear; });
  scene->add<Sprite>(kScreenCentre, {}, "paper.png")->setColour({255, 128, 128});
  scene->add<Sprite>({100, 100}, {.scale = 20}, "dot.png");
  scene->add<Sprite>({300.5, 300}, {}, "quarters.png");
  shoot();
  // Paper and dot both have full red and equal green and blue. A hidden black or green bleeding in
  // would lower the red or part the other two.
  for (int x = 60; x < 140; ++x) {
    EXPECT_GE(at(x, 110)[0], 254) << x;
    EXPECT_EQ(at(x, 110)[1], at(x, 110)[2]) << x;
  }
  // About halfway between the red pixel and its clear neighbour, the dot covers roughly half, so
  // the paper's 128 falls to about 64.
  EXPECT_NEAR(at(100, 110)[1], 64, 8);
  EXPECT_THAT(at(300, 320), looks({128, 128, 0, 255})) << "half a pixel along";
}

TEST_F(Renderer, ClipsEachToItsOwnStencilAboveTheThreshold) {
  // Opacity equals the column, so the threshold of 0.5 falls between column 127 (0.498) and column
  // 128 (0.502).
  picture("ramp.png", 256, 100, [](int x, int) { return Rgba{0, 0, 255, x}; });
  const auto clip = [&](const char* shape, Point where, Colour colour) {
    // The stencil is hidden: it lends its shape to the clip without being drawn itself.
    const Sprite* stencil = scene->add<Sprite>(where, {.visible = false}, shape);
    scene->add<Clip>({}, {}, stencil, 0.5)->add<Sprite>(kScreenCentre, {}, "paper.png")->setColour(colour);
  };
  clip("ramp.png", {128, 100}, {255, 0, 0});
  clip("white.png", {500, 500}, {0, 255, 0});
  // Added after both clips and outside their stencils, to show that clipping ends with them.
  scene->add<Sprite>({700, 900}, {}, "white.png");
  shoot();
  EXPECT_EQ(at(127, 100), kNight);
  EXPECT_EQ(at(128, 100), kRed);
  EXPECT_EQ(at(200, 150), kNight);
  EXPECT_EQ(at(500, 500), kGreen);
  EXPECT_EQ(at(700, 900), kPaper);
}

TEST_F(Renderer, CanvasKeepsItsStampsTheRightWayUpAndItsBrushTillItPaints) {
  scene->add<Sprite>(kScreenCentre, {}, "paper.png")->setColour({0, 255, 0});
  // Covers 200 to 500 across and 200 to 600 upwards, so a stamp at (50, 50) has its centre at
  // (250, 250) on the screen.
  Canvas* canvas = scene->add<Canvas>({200, 200}, {.anchor = Point{}}, Size{300, 400});
  canvas->stamp("quarters.png", kWhite, 255, std::array{Canvas::Stamp{{50, 50}}});
  shoot();
  canvas->stamp("white.png", {255, 0, 0}, 128, std::array{Canvas::Stamp{{300, 300}}});
  // The stamp is painted with the next frame, after nothing else uses its brush.
  assets().releaseUnused();
  shoot();
  EXPECT_EQ(at(225, 275), kRed);
  EXPECT_EQ(at(225, 225), kBlue);
  // Were the canvas drawn upside down, the first stamp's blue quarter would land here.
  EXPECT_EQ(at(225, 575), kGreen);
  EXPECT_THAT(at(499, 500), looks({128, 127, 0, 255}));
  // The second stamp is centred on the canvas's right edge. Column 499 takes its half-opaque red,
  // and column 500 lies outside the canvas.
  EXPECT_EQ(at(500, 500), kGreen);
}

TEST_F(Renderer, BarUncoversItsPictureWithoutSqueezingIt) {
  scene->add<ProgressBar>({50, 50}, {}, "quarters.png", ProgressBar::From::Left)->setPercentage(60);
  scene->add<ProgressBar>({250, 50}, {}, "quarters.png", ProgressBar::From::Bottom)->setPercentage(60);
  shoot();
  // 60 percent of the bar reaches x = 60 while the change from red to green stays at 50. A
  // squeezed picture would change at 30 and be green at 49 already.
  EXPECT_THAT((std::array{at(49, 75), at(59, 75), at(60, 75)}), testing::ElementsAre(kRed, kGreen, kNight));
  EXPECT_THAT((std::array{at(225, 49), at(225, 59), at(225, 60)}), testing::ElementsAre(kBlue, kRed, kNight));
}

TEST_F(Renderer, SetsLettersOnOneBaselineInTheirOwnColours) {
  std::filesystem::copy(installedAssets() / "arial.ttf", folder.path);
  Label* label = scene->add<Label>({100, 100}, {.anchor = Point{}}, "H xj", "arial.ttf", 100);
  // The index counts the space too: H is 0, x is 2 and j is 3. With one primary colour for each,
  // `inkOf` can measure a letter by its channel.
  label->setLetter(0, {255, 0, 0}, 255);
  label->setLetter(2, {0, 255, 0}, 255);
  label->setLetter(3, {0, 0, 255}, 255);
  shoot();
  const auto inkedAt = [](Box box) {
    using testing::DoubleNear;
    return testing::FieldsAre(DoubleNear(box.left, 2), DoubleNear(box.bottom, 2), DoubleNear(box.right, 2),
                              DoubleNear(box.top, 2));
  };
  // From the font's own measures: the baseline is 21 above the bottom of the line, and the pens are at 0, 100 and 150.
  EXPECT_THAT(inkOf(0), inkedAt({108, 121, 164, 190}));
  EXPECT_THAT(inkOf(1), inkedAt({201, 121, 249, 174}));
  // The j starts left of its pen at 250 and goes below the baseline at 121, so its box overlaps
  // that of the x.
  EXPECT_THAT(inkOf(2), inkedAt({248, 100, 265, 193}));
}

struct RendererOnATallScreen : Renderer {
  RendererOnATallScreen() : Renderer({384, 1536}) {}
};

TEST_F(RendererOnATallScreen, StretchesToFillIt) {
  scene->add<Sprite>({718, 974}, {}, "white.png");
  shoot();
  // Width is halved and height grows by half: the sprite's 668 to 768 becomes 334 to 384, and its
  // 924 to 1024 becomes 1386 to 1536.
  EXPECT_THAT(inkOf(0), testing::FieldsAre(334, 1386, 384, 1536));
}

}  // namespace
}  // namespace platform
