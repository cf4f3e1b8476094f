package com.tevrolin;

public final class Game {
  static { System.loadLibrary("tevrolin"); }

  public static native void init();
  public static native int run();
}
