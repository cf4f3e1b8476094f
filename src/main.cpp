/*
 * Plays the game as a plain executable, without a Java environment.
 */
#include "native_entry.h"

int main() {
  tevrolin_native_init(nullptr);
  return tevrolin_run(nullptr);
}
