/*
 * Checks what the scenes share: the loading screen, title, map, choice of child, exit pop-up,
 * banner calls, background music and pointing hands. Tests walk the path from the loading screen
 * or use `open` to put a bare scene on the stage, then compare sprites, sounds and recorded host
 * calls. Globals such as LEVELNO, CHARNO and open_check hold the choices being checked. newSounds
 * and newHostCalls empty what they return, so a bare call marks the point from which the next
 * check counts.
 */
#include "game/game_test.h"
#include "game/shell/guided_scene.h"
#include "game/shell/household_scene.h"
#include "game/shell/quorvane_ads.h"

namespace player {
namespace {

using namespace game;

constexpr const char* kMusic = "background_new_baby.mp3";

struct PlainGuidedScene : GuidedScene {
  PlainGuidedScene() : GuidedScene(7) {
    addFrameButtons(kButtonsTopLeft);
    addHintHand();
  }
  // Counts the touches that get through to the scene, which shows whether the pop-up shields it.
  void touchBegan() override { ++touches; }
  int touches = 0;
};

struct PlainHouseholdScene : HouseholdScene {
  PlainHouseholdScene() : HouseholdScene(ClothDry_Hint, 5) { addFrame(); }
};

class Shell : public GameTest {
 protected:
  template <class Kind>
  Kind& open() {
    stage().replaceScene(std::make_unique<Kind>());
    // The frame lets the stage take up the new scene; the cast below throws if a scene of another
    // kind is current.
    child.frame();
    return dynamic_cast<Kind&>(*stage().scene());
  }
  Names newHostCalls() { return std::exchange(machine.host.calls, {}); }
};

TEST_F(Shell, TheLoadingScreenFillsItsBarAndLeadsToTheTitle) {
  EXPECT_THAT(newHostCalls(), ElementsAre("hideBanner", "showRectangleBanner(1)"));
  const std::pair<double, Names> timeline[] = {
      {0.55, {"0%"}}, {0.65, {"  2%"}}, {2.65, {" 42%"}}, {5.55, {"100%"}}, {5.65, {}}};
  for (const auto& [time, texts] : timeline) {
    child.releaseKey(kBackKey);
    // Times are absolute, so the wait is just what remains, and frames spent on the key release do
    // not add up. The figures fit 2 % every 0.1 s, from 2 at 0.65 s to 100 at 5.55 s.
    child.wait(time - machine.now);
    EXPECT_EQ(textsInSight(), texts) << "at " << time;
  }
  secondsUntil([] { return see("tittle.png"); });
  EXPECT_NEAR(machine.now, 6.1, kTwoFrames);
  EXPECT_THAT(newHostCalls(), ElementsAre("rectangleBannerHide", "bannerAdTop"));
}

TEST_F(Shell, AKeyLeadsFromTheMapToTheTitleAndThenEndsTheGame) {
  goToMap();
  child.releaseKey('a');
  EXPECT_TRUE(see("tittle.png"));
  EXPECT_FALSE(machine.engine.ended());
  child.releaseKey('a');
  EXPECT_TRUE(machine.engine.ended());
}

TEST_F(Shell, TheMapTakesOnePickAndOnlyOnceItsIconsAreArmed) {
  playUntilSeen("level_screen_bg.png");
  child.wait(0.8);
  child.tap(see("level_6_"));
  EXPECT_EQ(LEVELNO, 0);

  child.wait(0.3);
  newHostCalls();
  // A value other than 1 makes the reset to 1 visible below.
  RSCENENO = 3;
  child.tap(see("level_6_"));
  child.tap(see("level_2_"));
  child.wait(1.1);
  EXPECT_EQ(LEVELNO, 6);
  EXPECT_EQ(RSCENENO, 1);
  EXPECT_EQ(LEVEL, kBathFollows);
  EXPECT_THAT(newHostCalls(), ElementsAre("interstitialAd", "rectangleBannerHide", "bannerAdTop"));

  child.releaseKey(kBackKey);
  EXPECT_FALSE(open_check);
  child.tap(see("boy.png"));
  child.tap(see("girl.png"));
  EXPECT_EQ(CHARNO, kGirl);
  // Two frames of the 0.1 s are already spent when the measuring starts.
  EXPECT_NEAR(secondsUntil([] { return stage().changingScene(); }), 0.1 - 2. / 60, 0.001);
}

TEST_F(Shell, TheBannerHeightIsReadAsAStreamWould) {
  // Leading spaces are skipped and reading stops at the first character that is no digit. No
  // number, no text at all or a number too large for an int gives 0.
  const std::pair<std::optional<std::string>, int> cases[] = {
      {"90", 90}, {" 90", 90}, {"90px", 90}, {"90.5", 90}, {"", 0}, {"px", 0}, {"99999999999", 0}, {std::nullopt, 0}};
  for (const auto& [text, height] : cases) {
    machine.host.bannerHeight = text;
    EXPECT_EQ(QuorvaneAds::getBannerHeight(), height) << text.value_or("no text");
  }
}

TEST_F(Shell, ALateBannerSqueezesTheSceneOnceAndTouchesStillHitWhatIsDrawn) {
  const auto& scene = open<PlainGuidedScene>();
  const Point unsqueezed = middleOf(see("level_button_.png"));
  child.wait(2.5);
  // Height 128 puts the top at 1024 - 128 = 896, and the later 300 must not change it. The button
  // moves with the squeeze, so a tap on its old place misses.
  for (const char* height : {"128", "300"}) {
    machine.host.bannerHeight = height;
    child.wait(1);
    EXPECT_EQ(boxOf(&scene).top, 1024 - 128);
    EXPECT_EQ(boxOf(&scene).bottom, 0);
  }
  child.tap(unsqueezed);
  EXPECT_FALSE(open_check);
  child.tap(see("level_button_.png"));
  EXPECT_TRUE(open_check);
}

TEST_F(Shell, MusicThatHasStoppedStartsAgainWithinASecond) {
  open<PlainGuidedScene>();
  machine.mixer.playing.front().secondsLeft = 0;
  child.wait(1);
  EXPECT_THAT(machine.mixer.sounding(), ElementsAre(kMusic));
  EXPECT_EQ(machine.mixer.playing.front().volume, 0.4);
}

TEST_F(Shell, ThePopUpFreezesAndShieldsASceneUntilNo) {
  auto& scene = open<PlainGuidedScene>();
  scene.dragHintAfter(0, {100, 500}, {600, 500});
  audio().loop("cheer.mp3");
  child.wait(1);
  newHostCalls();

  child.releaseKey('a');
  child.releaseKey('a');
  const Point frozen = scene.hintHand->position();
  child.tap(kScreenCentre);
  child.tap(see("exit_popup_more_game_button.png"));
  child.wait(3);
  EXPECT_EQ(scene.hintHand->position(), frozen);
  EXPECT_EQ(scene.touches, 0);
  EXPECT_THAT(machine.mixer.sounding(), IsEmpty());
  EXPECT_THAT(newHostCalls(), ElementsAre("hideBanner", "showRectangleBanner(1)", "moreApps"));

  child.tap(see("exit_popup_no_button.png"));
  child.tap(kScreenCentre);
  // The hand travels right, from x 100 to 600, so a larger x shows that it moves on again after
  // the freeze.
  EXPECT_GT(scene.hintHand->position().x, frozen.x);
  EXPECT_EQ(scene.touches, 1);
  EXPECT_THAT(machine.mixer.sounding(), ElementsAre(kMusic, "cheer.mp3"));
  EXPECT_THAT(newHostCalls(), ElementsAre("rectangleBannerHide", "bannerAdTop"));
}

TEST_F(Shell, YesLeavesForTheMapWithTheMusicAlone) {
  open<PlainHouseholdScene>();
  audio().loop("cheer.mp3");
  // Another key does not open the pop-up in this kind of scene; the back key does.
  child.releaseKey('a');
  EXPECT_FALSE(open_check);
  child.releaseKey(kBackKey);
  newHostCalls();
  child.tap(see("exit_popup_yes_button.png"));
  EXPECT_TRUE(see("level_screen_bg.png"));
  EXPECT_FALSE(stage().paused());
  EXPECT_THAT(machine.mixer.sounding(), ElementsAre(kMusic));
  EXPECT_THAT(newHostCalls(), ElementsAre("bannerAdTop", "rectangleBannerHide", "rectangleBannerHide", "bannerAdTop"));
}

TEST_F(Shell, ThePopUpIsDrawnOverNodesWithAGlobalOrder) {
  createSprite(&open<PlainGuidedScene>(), "ball.png", {636, 80})->setGlobalOrder(10000);
  child.releaseKey(kBackKey);
  // Batches are drawn in order, so the last one lies on top; the ball's order of 10000 must not
  // lift it above the pop-up.
  EXPECT_EQ(machine.engine.draw().batches().back().texture, see("exit_popup_more_game_button.png")->texture());
}

TEST_F(Shell, TheNextButtonWorksOnlyAfterTheFinaleAndLeadsThroughTheLoadingScreen) {
  auto& scene = open<PlainGuidedScene>();
  child.tap(*kButtonsTopLeft.nextButton);
  EXPECT_EQ(LEVELNO, 0);

  scene.end_particle();
  child.tap(*kButtonsTopLeft.nextButton);
  EXPECT_EQ(LEVELNO, 7);
  // The list covers the early tap as well, so that tap must have made no sound.
  EXPECT_THAT(newSounds(), ElementsAre("Claping.mp3", "cheer.mp3", "button_touch.mp3"));
  newHostCalls();
  secondsUntil([] { return stage().changingScene(); });
  EXPECT_THAT(newHostCalls(), ElementsAre("rectangleBannerHide", "bannerAdTop", "interstitialAd", "rectangleBannerHide",
                                          "bannerAdTop"));
}

TEST_F(Shell, BothHandsShowTheWayAgainAndAgain) {
  auto& guided = open<PlainGuidedScene>();
  guided.dragHintAfter(0, {100, 200}, {400, 600});
  child.wait(1);
  const Hint drag = child.watchHand().value();
  // The fingertip shows 50 to the right of the points given to dragHintAfter; the household hand
  // below reaches its point without such a shift.
  EXPECT_LT(distance(drag.from, {150, 200}) + distance(drag.to, {450, 600}), 0.01);
  secondsUntil([] { return fingertip().has_value(); });
  secondsUntil([] { return !fingertip(); });
  // Measuring from one disappearance to the next makes hidden plus shown time one full cycle of
  // 2.6 s.
  const double hidden = secondsUntil([] { return fingertip().has_value(); });
  EXPECT_NEAR(hidden + secondsUntil([] { return !fingertip(); }), 2.6, 0.001);

  Hand_Indication& hint = *open<PlainHouseholdScene>().hint;
  hint.OneWayMove({500, 100}, {200, 700}, 0, 0, 0.7);
  child.wait(60.2);
  EXPECT_LT(distance(child.watchHand().value().to, {200, 700}), 0.01);
  hint.HideHand();
  hint.TapEffect({300, 300});
  child.wait(1);
  EXPECT_TRUE(child.watchHand().value().isTap());
}

TEST_F(Shell, TwoSparklesWithinOneWaitBothStartTheNewer) {
  Hand_Indication& hint = *open<PlainHouseholdScene>().hint;
  hint.Particle({100, 100}, 0.5, false);
  hint.Particle({200, 200}, 0.5, false);
  child.wait(0.5);
  const auto sparkles = allOfKind<ParticleEffect>();
  // The first wait ends too, yet it starts the second sparkle, hence two sounds and one emitter
  // that stays idle.
  EXPECT_FALSE(sparkles.at(0)->emitting());
  EXPECT_TRUE(sparkles.at(1)->emitting());
  EXPECT_EQ(timesHeard("tool_particle.mp3"), 2);
}

}  // namespace
}  // namespace player
