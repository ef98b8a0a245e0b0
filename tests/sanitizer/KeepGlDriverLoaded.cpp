// Linked into every program of the sanitizer build (the game, the tests, the benchmarks).
//
// A program that opens a window makes SDL load the GL driver, and unloads it again when the
// window closes (a test program does so once per test). By the time the leak checker reports
// at exit, the driver's few allocations for the life of the process then point into code that
// is no longer mapped: their frames cannot be named, so no suppression can single them out,
// and what they hold can no longer be seen as still in use. Keeping the GL loaders and Mesa's
// driver loaded once opened lets the leak checker see them, and name them in
// tests/sanitizer/lsan.supp, so nothing of ours hides behind an unnamed frame.
#include <dlfcn.h>

#include <cstring>

namespace {

bool IsGlDriverLibrary(const char* file) {
  if (!file) return false;
  static const char* const kNames[] = {"_dri.so",  "libgallium", "libEGL", "libGLX",
                                       "libGL.so", "libglapi",   "libLLVM"};
  for (const char* n : kNames)
    if (std::strstr(file, n)) return true;
  return false;
}

}  // namespace

// Every dlopen of the program comes here first; only the GL driver's libraries are changed,
// and only in that they are never unloaded.
extern "C" void* dlopen(const char* file, int mode) {
  using Open = void* (*)(const char*, int);
  static const Open next = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "dlopen"));
  if (IsGlDriverLibrary(file)) mode |= RTLD_NODELETE;
  return next(file, mode);
}
