/*
 * Converts touches to the layer's space and hands them to the hooks of the scene. Each handler
 * stores `touchPoint` before it calls a hook, because `touched` and `touchIn` read that field.
 */
#include "game/shell/screen.h"

#include "game/shell/app_delegate.h"
#include "game/shell/quorvane_ads.h"

namespace game {

bool Screen::touched(const Node* node) const {
  return node->contains(node->parent() == this ? touchPoint : touchIn(node->parent()));
}

Point Screen::positionOf(const Node* node) const {
  // A node's position is in its parent's space, so for a deeper node it goes through the screen
  // and back into this layer.
  return node->parent() == this ? node->position() : fromScreen(node->parent()->toScreen()(node->position()));
}

void Screen::fitUnderTopBanner() {
  AppDelegate::GetBannerHeight(this);
  // The height may still be 0 at the first call, so the layer keeps asking.
  run(forever(delay(1), [this] { AppDelegate::GetBannerHeight(this); }));
  QuorvaneAds::swapToTopBanner();
}

Claim Screen::onTouchBegan(Point onScreen) {
  touchPoint = fromScreen(onScreen);
  touchFrameButtons();
  touchBegan();
  return Claim::Swallow;
}

void Screen::onTouchMoved(Point onScreen) {
  touchPoint = fromScreen(onScreen);
  touchMoved();
}

void Screen::onTouchEnded(Point onScreen) {
  touchPoint = fromScreen(onScreen);
  touchEnded();
}

void pressMoreGames(Node* button, const std::string& click, double firstScale, double secondScale) {
  audio().stopAllEffects();
  audio().play(click);
  button->run(scaleTo(firstScale, 0.1), scaleTo(secondScale, 0.1));
  QuorvaneAds::showMoreApps();
}

}  // namespace game
