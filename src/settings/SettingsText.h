#pragma once
// The shared settings' text forms, as the editor's toolkit (QSettings) writes and reads them
// (pure):
// - the stored form of a value, common to the INI file and the registry: a text beginning with
//   "@" gets a second "@", one holding a NUL byte is wrapped as "@String(...)", a flag is "true" or
//   "false";
// - the INI file: "[Group]" sections of "Key=value" lines, names escaped with "%XX" and values with
//   C-style escapes and quotes (a comma, a semicolon or an "=" quotes a value; an unquoted comma
//   makes a list). Group and key names are the programs' own ASCII names; the file's text is UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace SettingsText {

std::string StoredText(std::string_view value);

// The value of a stored form; nothing for the forms of values that are not texts ("@Invalid()",
// "@Variant(...)", ...).
std::optional<std::string> TextOf(std::string_view stored);

// A flag read from a stored text: no for an empty text, "0" and "false", else yes.
bool FlagOf(std::string_view text);

// The stored form under [group] key in an INI text (the last, when several); nothing when it is
// missing or is a list.
std::optional<std::string> IniValue(std::string_view ini, std::string_view group, std::string_view key);

// The INI text with [group] key set to `stored`: the key's line replaced, or the key added at the
// end of its section, or the section added at the end of the text. Every other byte is kept.
std::string WithIniValue(std::string_view ini, std::string_view group, std::string_view key, std::string_view stored);

}  // namespace SettingsText
