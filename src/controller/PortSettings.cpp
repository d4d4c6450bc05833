/*
 * Finds and reads the settings file that remembers the editor's port. PortSettingsFile builds the
 * file's path from the environment, ReadRememberedPort reads the file, and RememberedPortIn turns
 * its text into a port choice.
 */
#include "PortSettings.h"

#include "profile/FileIO.h"
#include "profile/IniText.h"
#include "profile/SpeedoDevice.h"

#include <cstdlib>

std::string PortSettingsFile() {
  std::string folder;
  // XDG_CONFIG_HOME counts only when it is an absolute path; an empty or relative value falls
  // through to HOME.
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/')
    folder = config;
  else if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
    folder = std::string(home) + "/.config";
  else
    return {};
  return folder + "/" + PortSettingsName + "/" + PortSettingsName + ".conf";
}

TPortChoice ReadRememberedPort(const std::string& file) {
  std::optional<std::string> text;
  try {
    if (!file.empty()) text = ReadWholeFile(file);
  } catch (const EFileError&) {
    // A settings file that cannot be read remembers nothing; the ports are listed all the same.
  }
  // An empty file name or an unreadable file gives an empty choice.
  return text ? RememberedPortIn(*text) : TPortChoice();
}

TPortChoice RememberedPortIn(std::string_view text) {
  const TIniText ini = TIniText::Parse(text);
  const auto value = [&](const char* key) { return std::string(ini.Read(PortSettingsGroup, key).value_or("")); };
  return {value(PortSettingsPath), value(PortSettingsAdapter)};
}
