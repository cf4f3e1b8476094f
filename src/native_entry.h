#pragma once

// What a host calls. docs/host.md says how.

#include <jni.h>

extern "C" {

/// Creates the application delegate, in place of any earlier one. The environment may be null.
JNIEXPORT void tevrolin_native_init(JNIEnv* java);

/// Plays the game on this thread until it ends, and gives the exit status. With a null environment there are no ads.
JNIEXPORT int tevrolin_run(JNIEnv* java);
}
