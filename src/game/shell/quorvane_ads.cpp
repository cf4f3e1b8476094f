/*
 * Passes each advertising request on to the host's bridge class by method name. The swap methods
 * combine these calls so that a scene changes between the top and the rectangle banner in one
 * step.
 */
#include "game/shell/quorvane_ads.h"

#include <sstream>

#include "engine/engine.h"

namespace game {
namespace {

using engine::host;

constexpr const char* kBridge = "com/quorvane/sdk/QuorvaneBridge";

}  // namespace

int QuorvaneAds::getBannerHeight() {
  // A missing answer becomes an empty text. Text that does not begin with a number gives 0, which
  // leaves a layer at full height, while "120" gives 120.
  std::istringstream text(host().callForText(kBridge, "bannerHeight").value_or(""));
  int height = 0;
  return text >> height ? height : 0;
}

void QuorvaneAds::showMoreApps() {
  host().call(kBridge, "moreApps");
}

void QuorvaneAds::showInterstitialAds() {
  host().call(kBridge, "interstitialAd");
}

void QuorvaneAds::showBannerAdsTop() {
  host().call(kBridge, "bannerAdTop");
}

void QuorvaneAds::hideBannerAds() {
  host().call(kBridge, "hideBanner");
}

void QuorvaneAds::showRectangleBanner(rectangleBannerPostion position) {
  host().call(kBridge, "showRectangleBanner", static_cast<int>(position));
}

void QuorvaneAds::hideRectangleBanner() {
  host().call(kBridge, "rectangleBannerHide");
}

void QuorvaneAds::swapToTopBanner() {
  hideRectangleBanner();
  showBannerAdsTop();
}

void QuorvaneAds::swapToRectangleBanner() {
  hideBannerAds();
  showRectangleBanner(rectangleBannerPostion::Standard);
}

}  // namespace game
