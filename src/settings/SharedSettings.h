#pragma once
// The settings the editor and the command line share, by "Group/Key" (one group, one key): on
// Linux in $XDG_CONFIG_HOME/torvanic/torvanic.conf (else ~/.config/...), on Windows under the
// registry key HKEY_CURRENT_USER\Software\torvanic\torvanic, in the form the editor's toolkit
// (QSettings) has always written there, so that settings kept by an earlier version are read and
// the toolkit still reads what is written here.
//
// Nothing here fails loudly: a setting that cannot be read is missing, and a write that fails
// leaves the setting as it was (the editor has never told of either).

#include "serial/PortList.h"

#include <optional>
#include <string>
#include <string_view>

namespace SharedSettings {

// The text kept under `key`; nothing when it is missing or is not a single text.
std::optional<std::string> ReadText(std::string_view key);

// A yes-or-no setting: `otherwise` when missing; else no for an empty text, "0" and "false".
bool ReadFlag(std::string_view key, bool otherwise);

// Both return false when the setting could not be kept.
bool WriteText(std::string_view key, std::string_view value);
bool WriteFlag(std::string_view key, bool on);

// The port the user last picked in the editor (PortList.h's group and keys); what is missing is
// empty. RememberPort keeps both keys in one write.
TPortChoice RememberedPort();
bool RememberPort(const TPortChoice& port);

}  // namespace SharedSettings
