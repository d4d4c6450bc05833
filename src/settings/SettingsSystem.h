#pragma once
// The door to where the system keeps the shared settings (SharedSettings.h): linux/ keeps them in
// an INI file, windows/ in the registry. Values pass in the toolkit's stored form (SettingsText.h's
// StoredText), which both places keep as it is.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace SettingsSystem {

struct TStoredValue {
  std::string_view Group, Key;
  std::string Text;  // the stored form
};

// The stored form of the value under Group/Key; nothing when it is missing, cannot be read, or is a
// list of texts.
std::optional<std::string> Read(std::string_view group, std::string_view key);

// Keeps all values at once, every other setting untouched; false when they could not be kept.
bool Write(const std::vector<TStoredValue>& values);

}  // namespace SettingsSystem
