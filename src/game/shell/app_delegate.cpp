/*
 * Starts the view, the music and the first scene, and fits layers below the banner.
 * `launchFinished` stores the view height before it creates a scene, because `GetBannerHeight`
 * divides by it.
 */
#include "game/shell/app_delegate.h"

#include "game/shell/loading_screen.h"
#include "game/shell/quorvane_ads.h"

namespace game {
namespace {

void startMusic() {
  audio().playMusic("background_new_baby.mp3");
  audio().setMusicVolume(0.4);
  audio().setEffectsVolume(1.2);
}

}  // namespace

SurfaceFormat AppDelegate::surfaceFormat() const {
  return {.redBits = 8, .greenBits = 8, .blueBits = 8, .alphaBits = 8, .depthBits = 24, .stencilBits = 8, .samples = 0};
}

void AppDelegate::launchFinished() {
  ResolutionSize = Engine::current().openView("Tevrolin");
  Device_Resosultion_Height = ResolutionSize.height;
  Engine::current().setFrameInterval(1. / 60);
  startMusic();
  stage().replaceScene(loading_screen::createScene());
}

void AppDelegate::enteredBackground() {
  Engine::current().stopAnimation();
}

void AppDelegate::enteredForeground() {
  Engine::current().startAnimation();
}

void AppDelegate::GetBannerHeight(Layer* layer) {
  if (!audio().musicPlaying()) startMusic();
  // A vertical scale of 1 means not fitted yet, so a banner height of 0 leaves the layer open to a
  // later call. With a banner of 100 on a view of 1000, the scale becomes 0.9.
  if (layer->scale().y != 1) return;
  layer->setAnchor({0.5, 0});
  layer->setScale({layer->scale().x, 1 - QuorvaneAds::getBannerHeight() / Device_Resosultion_Height});
}

}  // namespace game
