#include "FontConfigLoad.h"

#include <dlfcn.h>

// The loading is mostly waiting for the display server. The library is Qt's own (found at run
// time, not linked), its loading may run on any thread, and when Qt asks for it later it is simply
// there.
TFontConfigLoad::TFontConfigLoad() {
  using TInit = int (*)();
  if (auto init = reinterpret_cast<TInit>(::dlsym(RTLD_DEFAULT, "FcInit"))) FThread = std::thread(init);
}
