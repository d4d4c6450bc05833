#pragma once
// The port the editor remembers between runs, read without the editor's toolkit (for
// torvanic-cli): the file in which the desktop's settings store keeps the editor's settings, with
// PortList.h's group and keys.

#include "serial/PortList.h"

#include <string>
#include <string_view>

// $XDG_CONFIG_HOME/torvanic/torvanic.conf, else ~/.config/torvanic/torvanic.conf; empty when
// neither variable says where that is.
std::string PortSettingsFile();

// The port remembered in the settings file `file`; none when the file or the keys are missing or
// the file cannot be read.
TPortChoice ReadRememberedPort(const std::string& file);

// The port remembered in a settings file's text: the keys of the group PortSettingsGroup, each
// value trimmed; what is missing is empty.
TPortChoice RememberedPortIn(std::string_view text);
