// The language of the command line's messages on Linux: the locale's environment variables.
#include "CliSystem.h"
#include "Translate.h"

#include <cstdlib>

namespace CliSystem {

std::string UserLanguage() {
  return Cli::ChooseLanguage([](const char* name) {
    const char* value = std::getenv(name);
    return std::string(value ? value : "");
  });
}

}  // namespace CliSystem
