#include "process.h"

// Last, because its macros take ordinary words.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string kGame = "'" GAME_PROGRAM "'";
const std::string kPlainEnvironment = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=none-such ";
constexpr const char* kStartLine = "main: tevrolin_native_init";

TEST(Desktop, SaysSoWhenThereIsNoDisplay) {
  Process game(kPlainEnvironment + kGame);
  EXPECT_EQ(game.waitForStatus(), 1);
  EXPECT_THAT(game.lines(), ElementsAre(kStartLine, HasSubstr("no display")));
}

TEST(Desktop, SaysSoWhenThereAreNoAssets) {
  const ScratchFolder elsewhere;
  std::filesystem::copy(GAME_PROGRAM, elsewhere.path / "tevrolin");
  Process game(kPlainEnvironment + "PATH='" + elsewhere.path.string() + "' tevrolin");
  EXPECT_EQ(game.waitForStatus(), 1);
  EXPECT_THAT(game.lines(), ElementsAre(kStartLine, HasSubstr("missing: " + (elsewhere.path / "assets").string())));
}

/// The game on a virtual display that is too low for its full size.
class RealWindow : public testing::Test {
 protected:
  void SetUp() override {
    const auto printsNumber = [](Process& process, std::string& number) {
      for (const std::string& line : process.lines()) {
        if (!line.empty() && std::isdigit(line[0])) number = line;
      }
      return !number.empty();
    };
    std::string number;
    ASSERT_TRUE(eventually([&] { return printsNumber(server, number); }));
    environment = kPlainEnvironment + "DISPLAY=:" + number + ' ';
    display.reset(XOpenDisplay((':' + number).c_str()));
    ASSERT_TRUE(display);
    game.emplace(environment + kGame);

    // SDL may replace its first window, so the one to keep is the one that shows a picture.
    ASSERT_TRUE(eventually([&] { return shows("loading_screen_bg.png", {150, 20, 750, 820}); }));
    Process search(environment + "xdotool search --name ^Tevrolin$");
    ASSERT_EQ(search.waitForStatus(), 0);
    ASSERT_TRUE(printsNumber(search, window));
  }

  void xdotool(const std::string& arguments) {
    EXPECT_EQ(Process(environment + "xdotool " + arguments).waitForStatus(), 0) << arguments;
  }

  /// Whether a good part of the picture is on the display, stretched over an area counted from the top left.
  bool shows(const std::string& name, std::array<int, 4> area) {
    const auto [left, top, right, bottom] = area;
    const Pixels picture = pixelsOf(*decodePng(gameAsset(name)));
    XImage* image = XGetImage(display.get(), DefaultRootWindow(display.get()), left, top, right - left, bottom - top,
                              AllPlanes, ZPixmap);
    constexpr int kGrid = 40;
    int alike = 0;
    for (int cell = 0; cell < kGrid * kGrid; ++cell) {
      const int column = cell % kGrid;
      const int row = cell / kGrid;
      const double across = (column + .5) / kGrid;
      const double down = (row + .5) / kGrid;
      const unsigned long seen = XGetPixel(image, int(across * image->width), int(down * image->height));
      const auto* rgb = &picture.rgba[4 * (int(down * picture.height) * picture.width + int(across * picture.width))];
      const auto close = [&](int channel) {
        return std::abs(int(seen >> (16 - 8 * channel) & 255) - rgb[channel]) < 3;
      };
      alike += close(0) && close(1) && close(2);
    }
    XDestroyImage(image);
    return alike > kGrid * kGrid / 5;
  }

  Process server{"Xvfb -displayfd 1 -screen 0 900x840x24 -nolisten tcp"};
  std::unique_ptr<Display, decltype(&XCloseDisplay)> display{nullptr, XCloseDisplay};
  std::string environment;
  std::optional<Process> game;
  std::string window;
};

TEST_F(RealWindow, PlaysFromTheLoadingScreenToTheMapAndOut) {
  Process geometry(environment + "xdotool getwindowgeometry " + window);
  geometry.waitForStatus();
  EXPECT_THAT(geometry.lines(), testing::Contains(HasSubstr("600x800")));

  constexpr std::array kResized{0, 0, 768, 512};
  xdotool("windowmove " + window + " 0 0 windowsize " + window + " 768 512 windowfocus --sync " + window);
  const auto onTitle = [&] { return shows("mainscreen_bg.png", kResized); };
  const auto onMap = [&] { return shows("level_screen_bg.png", kResized); };
  ASSERT_TRUE(eventually(onTitle));

  // Any key would end the game here, but not one that is let go in another window.
  xdotool("sleep 0.3 keydown a sleep 0.3");
  XSetInputFocus(display.get(), None, RevertToNone, CurrentTime);
  XSync(display.get(), False);
  xdotool("sleep 0.3 keyup a windowfocus --sync " + window);

  ASSERT_TRUE(eventually([&] {
    xdotool("mousemove 480 348 click 1");  // The play button, once it has slid in.
    return onMap();
  }));
  EXPECT_FALSE(onTitle());
  xdotool("mousemove 442 485 click 1");  // The home button.
  ASSERT_TRUE(eventually(onTitle));

  xdotool("key Escape");
  EXPECT_EQ(game->waitForStatus(), 0);
  EXPECT_THAT(game->lines(), ElementsAre(kStartLine));
}

}  // namespace
}  // namespace platform
