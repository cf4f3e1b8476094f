/*
 * Feeds hand-made SDL events through an EventTranslator into an engine and reads back, as text,
 * what a listening scene heard of them. Each call of frame translates its events as one batch and
 * empties the record, so touches and held keys carry over to the next call while the text does
 * not. The last test instead runs the real frame loop while a second thread pushes events.
 */
#include "platform/events.h"

#include <SDL.h>

#include <ctime>

#include "machine.h"
#include "platform/frame_loop.h"

namespace platform {
namespace {

using engine::Point;

struct Listener : engine::Layer {
  engine::Claim onTouchBegan(Point at) override {
    note("began", at);
    return engine::Claim::Swallow;
  }
  void onTouchMoved(Point at) override { note("moved", at); }
  void onTouchEnded(Point at) override { note("ended", at); }
  void onKeyReleased(int code) override { heard += "key " + std::to_string(code) + "; "; }
  void advance(double) override { ++frames; }
  void note(const std::string& what, Point at) {
    heard += what + ' ' + std::to_string(std::lround(at.x)) + ',' + std::to_string(std::lround(at.y)) + "; ";
  }

  std::string heard;
  int frames = 0;
};

// `which` is the button here, while SDL's field of that name is the mouse and is filled from
// `mouse`.
SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
  return {.button = {.type = type, .which = mouse, .button = which, .x = x, .y = y}};
}
SDL_Event motion(int x, int y) {
  return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}};
}
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  return {.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = y}};
}
SDL_Event key(Uint32 type, SDL_Keycode code) {
  return {.key = {.type = type, .keysym = {SDL_GetScancodeFromKey(code), code}}};
}
SDL_Event window(Uint8 what) {
  return {.window = {.type = SDL_WINDOWEVENT, .event = what}};
}

class Events : public testing::Test {
 protected:
  Events() {
    machine.engine.launch(machine.delegate);
    listener = machine.showScene<Listener>();
  }

  /// What the scene hears of one frame's events in a window of 384 x 256.
  std::string frame(const std::vector<SDL_Event>& events) {
    // The scene is 768 x 1024 with y upwards, so the window point (10, 6) becomes x = 10 * 2 = 20
    // and y = (256 - 6) * 4 = 1000. The machine's own view of 30 x 40 must play no part in this.
    translator.translate(events, {384, 256});
    machine.engine.update(0);
    return std::exchange(listener->heard, {});
  }

  Machine machine{installedAssets(), {30, 40}};
  EventTranslator translator{machine.engine};
  Listener* listener;
};

TEST_F(Events, TheLeftButtonIsAFinger) {
  EXPECT_EQ(frame({motion(1, 1), button(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT)}), "");
  // Two motions in one frame reach the scene as one, at the last place.
  EXPECT_EQ(frame({button(SDL_MOUSEBUTTONDOWN, 10, 6), motion(20, 6), motion(30, 6)}),
            "began 20,1000; moved 60,1000; ");
  EXPECT_EQ(frame({button(SDL_MOUSEBUTTONUP, 30, 6, SDL_BUTTON_RIGHT)}), "");
  EXPECT_EQ(frame({button(SDL_MOUSEBUTTONUP, 900, 900)}), "ended 768,0; ");
}

TEST_F(Events, ATouchCountsOnceAndASecondFingerNotAtAll) {
  // SDL can report a touch a second time as a mouse named SDL_TOUCH_MOUSEID, and that copy must
  // not begin a touch.
  EXPECT_EQ(frame({button(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                   finger(SDL_FINGERDOWN, 7, .5, .25), finger(SDL_FINGERDOWN, 8, 0, 0)}),
            "began 384,768; ");
  EXPECT_EQ(frame({finger(SDL_FINGERUP, 8, 0, 0), finger(SDL_FINGERMOTION, 7, 1, .5), finger(SDL_FINGERUP, 7, 1, .5)}),
            "moved 768,512; ended 768,512; ");
}

TEST_F(Events, KeysCountOnReleaseUnlessTheFocusMadeThemUp) {
  EXPECT_EQ(frame({key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_AC_BACK), key(SDL_KEYDOWN, SDLK_a)}), "");
  EXPECT_EQ(frame({key(SDL_KEYUP, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_AC_BACK), key(SDL_KEYUP, SDLK_a)}),
            "key 6; key 6; key 97; ");

  EXPECT_EQ(frame({key(SDL_KEYDOWN, SDLK_LALT), finger(SDL_FINGERDOWN, 1, 0, 1)}), "began 0,0; ");
  // The release stands before the loss of focus in the same batch, so the translator has to know
  // of the loss before it reports the key.
  EXPECT_EQ(frame({key(SDL_KEYUP, SDLK_LALT), window(SDL_WINDOWEVENT_FOCUS_LOST)}), "ended 0,0; ");
  EXPECT_EQ(frame({window(SDL_WINDOWEVENT_FOCUS_GAINED), key(SDL_KEYDOWN, SDLK_LALT)}), "");
  // This key went down in the batch that brought the focus, so its release does not count either.
  EXPECT_EQ(frame({key(SDL_KEYUP, SDLK_LALT)}), "");
}

TEST_F(Events, TheBackgroundEndsTheTouchAndStopsTheAnimation) {
  const std::vector<std::pair<SDL_Event, SDL_Event>> trips{
      {window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_RESTORED)},
      {window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_MAXIMIZED)},
      {{.type = SDL_APP_WILLENTERBACKGROUND}, {.type = SDL_APP_DIDENTERFOREGROUND}}};
  for (const auto& [away, back] : trips) {
    EXPECT_EQ(frame({finger(SDL_FINGERDOWN, 1, 0, 1), away}), "began 0,0; ended 0,0; ");
    EXPECT_FALSE(machine.engine.animating());
    frame({back});
    EXPECT_TRUE(machine.engine.animating());
  }
}

TEST_F(Events, TheLoopSleepsBetweenFramesAndInTheBackground) {
  using namespace std::chrono;
  const auto started = steady_clock::now();
  std::jthread system([] {
    // The window counts as minimised after half a second and the loop is told to quit after one,
    // so it animates for about half of its run.
    for (SDL_Event event : {window(SDL_WINDOWEVENT_MINIMIZED), SDL_Event{.type = SDL_QUIT}}) {
      std::this_thread::sleep_for(500ms);
      SDL_PushEvent(&event);
    }
  });
  const auto workDone = [] {
    // This clock counts the calling thread's work alone, so the pushing thread and time spent
    // asleep stay out of it.
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return duration<double>(seconds(time.tv_sec) + nanoseconds(time.tv_nsec)).count();
  };
  const double workBefore = workDone();
  runFrames(machine.engine, machine.graphics);
  EXPECT_LT(workDone() - workBefore, 0.15);
  EXPECT_GT(listener->frames, 2);
  // For a run of one second the bound is 60 * 0.6 = 36 frames, a little above the 30 of half a
  // second at 60 a second.
  EXPECT_LT(listener->frames, 60 * duration<double>(steady_clock::now() - started - 400ms).count());
}

}  // namespace
}  // namespace platform
