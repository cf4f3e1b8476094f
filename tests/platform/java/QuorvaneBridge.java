package com.quorvane.sdk;

import java.lang.ref.WeakReference;

/** Records what the game asks of its host. */
public final class QuorvaneBridge {
  private static final StringBuilder calls = new StringBuilder();
  private static WeakReference<String> lastHeight;
  private static String height;
  private static boolean throwing;

  public static void moreApps() { record("moreApps"); }
  public static void interstitialAd() { record("interstitialAd"); }
  public static void bannerAdTop() { record("bannerAdTop"); }
  public static void hideBanner() { record("hideBanner"); }
  public static void showRectangleBanner(int position) { record("showRectangleBanner(" + position + ")"); }
  public static void rectangleBannerHide() { record("rectangleBannerHide"); }

  public static String bannerHeight() {
    record("bannerHeight");
    String copy = height == null ? null : new String(height);
    lastHeight = new WeakReference<>(copy);
    return copy;
  }

  static void reset() {
    calls.setLength(0);
    height = "90";
    throwing = false;
  }

  static void setHeight(String text) { height = text; }
  static void startThrowing() { throwing = true; }

  static String takeCalls() {
    String taken = calls.toString().trim();
    calls.setLength(0);
    return taken;
  }

  static String heightStillHeld() {
    System.gc();
    return lastHeight.get();
  }

  private static void record(String call) {
    calls.append(call).append(' ');
    if (throwing) throw new IllegalStateException(call);
  }
}
