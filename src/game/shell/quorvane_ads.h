#pragma once

namespace game {

/// The host decides what each position means.
enum class rectangleBannerPostion { Standard = 1 };

/// The host's advertising and more-games layer. Without a host it does nothing, and the banner has no height.
class QuorvaneAds {
 public:
  /// In device pixels.
  static int getBannerHeight();
  static void showMoreApps();
  static void showInterstitialAds();
  static void showBannerAdsTop();
  static void hideBannerAds();
  static void showRectangleBanner(rectangleBannerPostion position);
  static void hideRectangleBanner();

  static void swapToTopBanner();
  static void swapToRectangleBanner();
};

}  // namespace game
