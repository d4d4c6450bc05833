#include "WindowsPorts.h"

#include "EnumPorts.h"
#include "ShownText.h"
#include "UsbChips.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The four hex digits after `key` ("VID_") in the upper-cased hardware ID; empty when not there.
std::string HexAfter(const std::string& id, const std::string& key) {
  const size_t at = id.find(key);
  if (at == std::string::npos || at + key.size() + 4 > id.size()) return {};
  const std::string digits = id.substr(at + key.size(), 4);
  if (!std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isxdigit(c); })) return {};
  return Lower(digits);
}

// "USB-SERIAL CH340 (COM5)" without " (COM5)".
std::string WithoutPortName(const std::string& friendly, const std::string& name) {
  const std::string suffix = " (" + name + ")";
  if (friendly.size() > suffix.size() && Upper(friendly.substr(friendly.size() - suffix.size())) == Upper(suffix))
    return friendly.substr(0, friendly.size() - suffix.size());
  return friendly;
}

}  // namespace

bool UsbIdsOf(const std::string& hardwareId, std::string& vendor, std::string& product) {
  const std::string id = Upper(hardwareId);
  vendor = HexAfter(id, "VID_");
  product = HexAfter(id, "PID_");
  return !vendor.empty() && !product.empty();
}

TPortEntry DescribeWindowsPort(const TWindowsPortRow& row) {
  TPortEntry port;
  port.Path = row.Name;
  const std::string id = Upper(row.HardwareId);
  const std::string friendly = ShownText(WithoutPortName(row.FriendlyName, row.Name));  // the driver's words
  std::string vendor, product;
  if (id.rfind("BTHENUM\\", 0) == 0) {
    port.Kind = pkBluetooth;
    port.Description = "Bluetooth serial port";
  } else if (UsbIdsOf(row.HardwareId, vendor, product) || id.rfind("USB\\", 0) == 0) {
    port.Kind = pkUsb;
    port.Description = friendly.empty() ? "USB serial adapter" : friendly;
    if (!vendor.empty()) {
      const std::string chip = KnownChipName(vendor, product);
      port.Description += (chip.empty() ? "" : ", " + chip) + " (" + vendor + ":" + product + ")";
    }
  } else {
    port.Kind = pkBuiltIn;
    port.Description = friendly.empty() ? "built-in serial port" : friendly;
  }
  return port;
}

std::vector<TPortEntry> WindowsPortList(const std::vector<TWindowsPortRow>& rows) {
  std::vector<TPortEntry> ports;
  for (const auto& row : rows) {
    const bool seen = std::any_of(ports.begin(), ports.end(),
                                  [&](const TPortEntry& p) { return Upper(p.Path) == Upper(row.Name); });
    if (!row.Name.empty() && !seen) ports.push_back(DescribeWindowsPort(row));
  }
  std::stable_sort(ports.begin(), ports.end(), PortListLess);
  return ports;
}

std::string WindowsDevicePath(const std::string& name) {
  const std::string upper = Upper(name);
  if (upper.size() < 5 || upper.rfind("COM", 0) != 0) return name;
  if (!std::all_of(upper.begin() + 3, upper.end(), [](unsigned char c) { return std::isdigit(c); })) return name;
  return "\\\\.\\" + name;
}
