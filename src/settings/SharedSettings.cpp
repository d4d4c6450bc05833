/*
 * Reads and writes the shared settings by "Group/Key": SettingsSystem holds each stored form, and
 * SettingsText converts it to and from text. The remembered port is kept as two keys of
 * PortSettingsGroup, written together in one SettingsSystem::Write call.
 */
#include "SharedSettings.h"

#include "SettingsSystem.h"
#include "SettingsText.h"

namespace SharedSettings {

namespace {

// Splits at the first slash only: "a/b/c" gives group "a" and key "b/c", and a key without a slash
// goes to the nameless group.
std::pair<std::string_view, std::string_view> Split(std::string_view key) {
  const size_t slash = key.find('/');
  if (slash == key.npos) return {{}, key};
  return {key.substr(0, slash), key.substr(slash + 1)};
}

std::string Group(const char* name) { return std::string(PortSettingsGroup) + "/" + name; }

}  // namespace

std::optional<std::string> ReadText(std::string_view key) {
  const auto [group, name] = Split(key);
  const std::optional<std::string> stored = SettingsSystem::Read(group, name);
  return stored ? SettingsText::TextOf(*stored) : std::nullopt;
}

bool ReadFlag(std::string_view key, bool otherwise) {
  const std::optional<std::string> text = ReadText(key);
  return text ? SettingsText::FlagOf(*text) : otherwise;
}

bool WriteText(std::string_view key, std::string_view value) {
  const auto [group, name] = Split(key);
  return SettingsSystem::Write({{group, name, SettingsText::StoredText(value)}});
}

bool WriteFlag(std::string_view key, bool on) {
  const auto [group, name] = Split(key);
  // Flags are stored as bare "true" or "false", which FlagOf reads back.
  return SettingsSystem::Write({{group, name, on ? "true" : "false"}});
}

TPortChoice RememberedPort() {
  return {ReadText(Group(PortSettingsPath)).value_or(""), ReadText(Group(PortSettingsAdapter)).value_or("")};
}

bool RememberPort(const TPortChoice& port) {
  return SettingsSystem::Write({{PortSettingsGroup, PortSettingsPath, SettingsText::StoredText(port.Path)},
                                {PortSettingsGroup, PortSettingsAdapter, SettingsText::StoredText(port.Adapter)}});
}

}  // namespace SharedSettings
