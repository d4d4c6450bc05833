// The shared settings on Windows: the registry key HKEY_CURRENT_USER\Software\torvanic\torvanic,
// one subkey per group, one value per key. Texts are kept as REG_SZ (a text holding a NUL as
// REG_BINARY, without a terminator), as the editor's toolkit keeps them; a flag is the text "true"
// or "false". Read are also the numbers and binary texts the toolkit writes for other values.
#include "SettingsSystem.h"

#include "common/windows/WinText.h"
#include "serial/PortList.h"

#include <windows.h>

#include <cstdint>
#include <cstring>

namespace SettingsSystem {

namespace {

std::wstring GroupKey(std::string_view group) {
  std::wstring key = L"Software\\" + Widen(PortSettingsName) + L"\\" + Widen(PortSettingsName);
  if (!group.empty()) key += L"\\" + Widen(std::string(group));
  return key;
}

// Owns an open registry key.
class TRegKey {
 public:
  TRegKey() = default;
  TRegKey(const TRegKey&) = delete;
  TRegKey& operator=(const TRegKey&) = delete;
  ~TRegKey() {
    if (FKey) ::RegCloseKey(FKey);
  }
  HKEY* Out() { return &FKey; }
  HKEY Get() const { return FKey; }

 private:
  HKEY FKey = nullptr;
};

}  // namespace

std::optional<std::string> Read(std::string_view group, std::string_view key) {
  TRegKey handle;
  if (::RegOpenKeyExW(HKEY_CURRENT_USER, GroupKey(group).c_str(), 0, KEY_READ, handle.Out()) != ERROR_SUCCESS)
    return std::nullopt;
  const std::wstring name = Widen(std::string(key));
  DWORD type = 0, size = 0;
  if (::RegQueryValueExW(handle.Get(), name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS)
    return std::nullopt;
  std::vector<BYTE> data(size + sizeof(wchar_t) * 2, 0);  // a text's missing terminator supplied
  if (::RegQueryValueExW(handle.Get(), name.c_str(), nullptr, &type, data.data(), &size) != ERROR_SUCCESS)
    return std::nullopt;
  const auto* wide = reinterpret_cast<const wchar_t*>(data.data());
  switch (type) {
    case REG_SZ:
    case REG_EXPAND_SZ:
      return Narrow(std::wstring(wide));
    case REG_NONE:
    case REG_BINARY:
      return Narrow(std::wstring(wide, size / sizeof(wchar_t)));
    case REG_DWORD:
    case REG_DWORD_BIG_ENDIAN: {  // as the toolkit reads both
      int32_t n = 0;
      std::memcpy(&n, data.data(), sizeof n);
      return std::to_string(n);
    }
    case REG_QWORD: {
      int64_t n = 0;
      std::memcpy(&n, data.data(), sizeof n);
      return std::to_string(n);
    }
    default:
      return std::nullopt;  // a list of texts (REG_MULTI_SZ) or a type the toolkit does not write
  }
}

bool Write(const std::vector<TStoredValue>& values) {
  for (const TStoredValue& v : values) {
    TRegKey handle;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, GroupKey(v.Group).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                          KEY_READ | KEY_WRITE, nullptr, handle.Out(), nullptr) != ERROR_SUCCESS)
      return false;
    const std::wstring text = Widen(v.Text);
    const bool binary = text.find(L'\0') != text.npos;
    const DWORD bytes = static_cast<DWORD>((text.size() + (binary ? 0 : 1)) * sizeof(wchar_t));
    if (::RegSetValueExW(handle.Get(), Widen(std::string(v.Key)).c_str(), 0, binary ? REG_BINARY : REG_SZ,
                         reinterpret_cast<const BYTE*>(text.c_str()), bytes) != ERROR_SUCCESS)
      return false;
  }
  return true;
}

}  // namespace SettingsSystem
