// The language of the command line's messages on Windows: the user's display language, as the
// system's own programs take it (Settings > Time & language), whatever the console's code page.
#include "CliSystem.h"

#include <windows.h>

namespace CliSystem {

std::string UserLanguage() {
  switch (PRIMARYLANGID(::GetUserDefaultUILanguage())) {
    case LANG_GERMAN: return "de";
    case LANG_FRENCH: return "fr";
    case LANG_SPANISH: return "es";
    case LANG_ITALIAN: return "it";
    case LANG_POLISH: return "pl";
    case LANG_DUTCH: return "nl";
    default: return "";
  }
}

}  // namespace CliSystem
