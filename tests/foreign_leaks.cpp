// Part of every sanitized program that uses the platform layer, so that the leak check reports only our own leaks.

extern "C" {

/// What the graphics driver holds in its globals would look leaked once it was unloaded.
int dlclose(void* /*library*/) {
  return 0;
}

/// The Java machine is never shut down, nor are its reader of archives and SDL's link to the desktop.
const char* __lsan_default_suppressions() {
  return "leak:libjvm.so\nleak:libzip.so\nleak:libz.so\nleak:libdbus-1.so\n";
}

const char* __lsan_default_options() {
  return "print_suppressions=0";
}
}
