/*
 * Starts a real Java machine inside the test process and checks the calls between it and the game
 * in both directions. The bridge class on the Java side notes the calls it gets, and calls()
 * fetches those since the last time, so each expectation covers its own stretch of play. What the
 * Java machine complains of gathers in one global text, which must be empty after each test of the
 * Java fixtures.
 */
#include <SDL.h>

#include "game/shell/main_screen.h"
#include "game/shell/quorvane_ads.h"
#include "machine.h"
#include "platform/sdl.h"

namespace platform {
namespace {

using game::QuorvaneAds;

constexpr const char* kBridge = "com/quorvane/sdk/QuorvaneBridge";

std::string complaints;

// Text beyond 1023 characters is cut off, but the returned length is that of the whole text.
jint JNICALL noteComplaint(FILE* /*stream*/, const char* format, va_list arguments) {
  std::array<char, 1024> text{};
  const int length = std::vsnprintf(text.data(), text.size(), format, arguments);
  complaints += text.data();
  return length;
}

/// A process can start a Java machine only once.
JNIEnv* javaMachine() {
  // The initializer runs on the first call, and later calls get the same JNIEnv, which is valid
  // just on the thread that made the Java machine.
  static JNIEnv* const environment = [] {
    const auto option = [](const char* text, void* extra = nullptr) {
      return JavaVMOption{const_cast<char*>(text), extra};
    };
    std::array options{option("vfprintf", reinterpret_cast<void*>(&noteComplaint)),
                       option("-Xcheck:jni"),
                       option("-Xrs"),
                       option("-XX:+UseSerialGC"),
                       option("-Djava.class.path=" TEST_HOST_JAR),
                       option("-Djava.library.path=" GAME_FOLDER)};
    JavaVMInitArgs arguments{JNI_VERSION_1_6, jint(options.size()), options.data()};
    JavaVM* machine = nullptr;
    void* created = nullptr;
    if (JNI_CreateJavaVM(&machine, &created, &arguments) != JNI_OK) throw std::runtime_error(complaints);
    return static_cast<JNIEnv*>(created);
  }();
  return environment;
}

class Java : public testing::Test {
 protected:
  // The tests share one Java machine, so the bridge may still hold what an earlier test left
  // there.
  Java() { host.call(kBridge, "reset"); }
  void TearDown() override {
    EXPECT_FALSE(java->ExceptionCheck());
    // The exchange empties the text, so one test's complaint does not fail the next one too.
    EXPECT_EQ(std::exchange(complaints, {}), "");
  }

  std::string calls() { return host.callForText(kBridge, "takeCalls").value(); }

  JNIEnv* java = javaMachine();
  JavaHost host{java};
};

class JavaBridge : public Java {
 protected:
  void setHeight(const char* text) {
    const jclass bridge = java->FindClass(kBridge);
    const jmethodID setter = java->GetStaticMethodID(bridge, "setHeight", "(Ljava/lang/String;)V");
    java->CallStaticVoidMethod(bridge, setter, text ? java->NewStringUTF(text) : nullptr);
    ASSERT_FALSE(java->ExceptionCheck());
  }

  std::string callsDuring(double seconds) {
    for (; seconds > 0; seconds -= 0.05) machine.engine.update(0.05);
    return calls();
  }

  void tap(engine::Point at) {
    machine.engine.input.fingerDown(0, at);
    machine.engine.input.fingerUp(0, at);
  }

  Machine machine{installedAssets(), engine::kScreenSize, java};
};

TEST_F(JavaBridge, TheMenusReachAllSevenMethodsInOrder) {
  machine.engine.launch(machine.delegate);
  EXPECT_EQ(callsDuring(1), "hideBanner showRectangleBanner(1)");
  tap({74, 70});
  EXPECT_EQ(callsDuring(1), "moreApps");
  EXPECT_EQ(callsDuring(6), "bannerHeight rectangleBannerHide bannerAdTop") << "the title";
  tap({480, 300});
  EXPECT_EQ(callsDuring(2), "bannerHeight rectangleBannerHide bannerAdTop") << "the map";
  tap({650, 590});
  EXPECT_EQ(callsDuring(2), "interstitialAd bannerHeight rectangleBannerHide bannerAdTop") << "the choice of baby";
}

TEST_F(JavaBridge, ReadsTheHeightAndLetsGoOfItsText) {
  // Leading blanks and a plus sign are passed over and reading stops at the first character that
  // is no digit, so "90.5" gives 90 and "px90" gives 0.
  const std::vector<std::pair<const char*, int>> cases{{nullptr, 0}, {"", 0},      {"px90", 0},  {"90", 90},
                                                       {" 90", 90},  {"90px", 90}, {"90.5", 90}, {"+150\u00e9", 150}};
  for (const auto& [text, height] : cases) {
    setHeight(text);
    EXPECT_EQ(QuorvaneAds::getBannerHeight(), height) << (text ? text : "null");
  }
  EXPECT_EQ(host.callForText(kBridge, "heightStillHeld"), std::nullopt);
}

TEST_F(JavaBridge, GoesOnAfterWhatIsMissingOrThrows) {
  host.call("com/quorvane/sdk/Absent", "moreApps");
  EXPECT_EQ(host.callForText("com/quorvane/sdk/Absent", "bannerHeight"), std::nullopt);
  host.call(kBridge, "absent", 1);
  // moreApps exists but gives back no text, so asking it for one has to come to nothing without an
  // error.
  EXPECT_EQ(host.callForText(kBridge, "moreApps"), std::nullopt);
  host.call(kBridge, "startThrowing");
  // Both calls of the swap are noted although the bridge now throws, so the first exception must
  // be cleared before the second call.
  QuorvaneAds::swapToRectangleBanner();
  EXPECT_EQ(QuorvaneAds::getBannerHeight(), 0);
  EXPECT_EQ(calls(), "hideBanner showRectangleBanner(1) bannerHeight");
}

TEST(WithoutJava, TheGamePlaysWithoutAdsAndAtFullHeight) {
  game::LEVELNO = 0;  // A first start, whatever the tests before have played.
  Machine machine;
  machine.engine.launch(machine.delegate);
  for (double seconds = 0; seconds < 8; seconds += 0.05) machine.engine.update(0.05);
  QuorvaneAds::showMoreApps();
  EXPECT_EQ(QuorvaneAds::getBannerHeight(), 0);
  const auto* title = dynamic_cast<const game::main_screen*>(machine.engine.stage.scene());
  ASSERT_NE(title, nullptr);
  // With no banner to make room for, the title keeps its full height.
  EXPECT_EQ(title->scale().y, 1);
  EXPECT_THAT(machine.log.lines, testing::IsEmpty());
}

TEST_F(Java, LoadsTheLibraryAndIsCalledBack) {
  doWithoutDevices();
  // Keeps SDL's event system open, so that the quit pushed next is still queued when run starts
  // its loop and ends it.
  const Subsystem events(SDL_INIT_EVENTS);
  SDL_Event quit{.type = SDL_QUIT};
  SDL_PushEvent(&quit);

  testing::internal::CaptureStderr();
  host.call("com/tevrolin/Game", "init");
  ASSERT_EQ(testing::internal::GetCapturedStderr(), "main: tevrolin_native_init\n");
  const jclass game = java->FindClass("com/tevrolin/Game");
  EXPECT_EQ(java->CallStaticIntMethod(game, java->GetStaticMethodID(game, "run", "()I")), 0);
  ASSERT_FALSE(java->ExceptionCheck());
  EXPECT_EQ(calls(), "hideBanner showRectangleBanner(1)");
}

}  // namespace
}  // namespace platform
