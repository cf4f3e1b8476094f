/*
 * Keeps one application delegate for the process and runs the frame loop on it. The JNI functions
 * only forward to the C functions, so both kinds of host follow the same rule: init before run.
 */
#include "native_entry.h"

#include <cstdlib>
#include <memory>

#include "game/shell/app_delegate.h"
#include "platform/frame_loop.h"
#include "platform/java_host.h"
#include "platform/system_log.h"

namespace {

std::unique_ptr<game::AppDelegate> appDelegate;

}  // namespace

void tevrolin_native_init(JNIEnv* /*java*/) {
  platform::SystemLog().debug("main", __func__);
  appDelegate = std::make_unique<game::AppDelegate>();
}

int tevrolin_run(JNIEnv* java) {
  platform::SystemLog log;
  // The delegate is not released after a run, so a second run would reuse it.
  if (!appDelegate) {
    log.error("tevrolin_native_init must be called first");
    return EXIT_FAILURE;
  }
  platform::JavaHost host(java);
  return platform::run(*appDelegate, host, log);
}

extern "C" JNIEXPORT void JNICALL Java_com_tevrolin_Game_init(JNIEnv* java, jclass /*game*/) {
  tevrolin_native_init(java);
}

extern "C" JNIEXPORT jint JNICALL Java_com_tevrolin_Game_run(JNIEnv* java, jclass /*game*/) {
  return tevrolin_run(java);
}
