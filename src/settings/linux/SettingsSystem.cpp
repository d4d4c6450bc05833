// The shared settings on Linux: the INI file of the desktop's settings store,
// $XDG_CONFIG_HOME/torvanic/torvanic.conf, else ~/.config/torvanic/torvanic.conf.
#include "SettingsSystem.h"

#include "SettingsText.h"
#include "profile/FileIO.h"
#include "profile/SpeedoDevice.h"
#include "serial/PortList.h"

#include <sys/stat.h>
#include <cerrno>
#include <cstdlib>

namespace SettingsSystem {

namespace {

// The settings' folder; empty when neither variable says where it is.
std::string Folder() {
  std::string config;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/')
    config = xdg;
  else if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
    config = std::string(home) + "/.config";
  else
    return {};
  return config + "/" + PortSettingsName;
}

std::string File(const std::string& folder) { return folder + "/" + PortSettingsName + ".conf"; }

bool MakeFolders(const std::string& folder) {
  for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    if (::mkdir(folder.substr(0, slash).c_str(), 0777) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) return true;
  }
}

}  // namespace

std::optional<std::string> Read(std::string_view group, std::string_view key) {
  const std::string folder = Folder();
  if (folder.empty()) return std::nullopt;
  try {
    const std::optional<std::string> text = ReadWholeFile(File(folder));
    return text ? SettingsText::IniValue(*text, group, key) : std::nullopt;
  } catch (const EFileError&) {
    return std::nullopt;  // a file that cannot be read holds no settings
  }
}

bool Write(const std::vector<TStoredValue>& values) {
  const std::string folder = Folder();
  if (folder.empty() || !MakeFolders(folder)) return false;
  try {
    std::string text = ReadWholeFile(File(folder)).value_or("");
    for (const TStoredValue& v : values) text = SettingsText::WithIniValue(text, v.Group, v.Key, v.Text);
    WriteWholeFile(File(folder), text);
    return true;
  } catch (const EFileError&) {
    return false;
  }
}

}  // namespace SettingsSystem
