// The language of the command line's messages on Linux: the locale's environment variables.
#include "CliSystem.h"
#include "Translate.h"

#include <clocale>
#include <cstdlib>

namespace CliSystem {

std::string UserLanguage() {
  // The system's own reasons in messages (strerror: "Permission denied") in the same language,
  // where the system has the locale; numbers and the rest of the C library stay as they were.
  std::setlocale(LC_MESSAGES, "");
  return Cli::ChooseLanguage([](const char* name) {
    const char* value = std::getenv(name);
    return std::string(value ? value : "");
  });
}

}  // namespace CliSystem
