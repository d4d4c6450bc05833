/*
 * Turns the rows the system reports for COM ports into port list entries, without touching a
 * device. WindowsPortList drops rows without a name and repeated names, describes each remaining
 * row and sorts the result. DescribeWindowsPort picks the kind from the hardware ID, builds the
 * label and asks WindowsAdapterIdentity for the adapter's identity. That function splits the
 * port's and its parent's instance IDs into three parts and fills TUsbFacts for
 * UsbAdapterIdentity. WindowsDevicePath separately maps a name to the path that is opened.
 */
#include "WindowsPorts.h"

#include "EnumPorts.h"
#include "UsbChips.h"
#include "common/ShownText.h"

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
  // Four characters must follow the key: "VID_12" at the end of the ID gives empty.
  if (at == std::string::npos || at + key.size() + 4 > id.size()) return {};
  const std::string digits = id.substr(at + key.size(), 4);
  // Non-hex digits, as in "VID_12G4", give empty, so the caller sees no vendor.
  if (!std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isxdigit(c); })) return {};
  return Lower(digits);
}

// "USB-SERIAL CH340 (COM5)" without " (COM5)".
std::string WithoutPortName(const std::string& friendly, const std::string& name) {
  const std::string suffix = " (" + name + ")";
  // The size must be strictly greater, so a friendly name that is only " (COM5)" stays whole;
  // "Serial device (com5)" with name "COM5" becomes "Serial device".
  if (friendly.size() > suffix.size() && Upper(friendly.substr(friendly.size() - suffix.size())) == Upper(suffix))
    return friendly.substr(0, friendly.size() - suffix.size());
  return friendly;
}

// A device instance ID's three parts: "USB" (upper-cased), "VID_0403&PID_6001", "A9X3KQ2".
struct TInstanceId {
  std::string Enumerator, Device, Instance;
};

bool SplitInstanceId(const std::string& id, TInstanceId& parts) {
  const size_t first = id.find('\\');
  const size_t second = first == std::string::npos ? first : id.find('\\', first + 1);
  // Exactly two backslashes are required: "USB\X" and "A\B\C\D" are both rejected.
  if (second == std::string::npos || id.find('\\', second + 1) != std::string::npos) return false;
  // Only the enumerator is upper-cased, so a serial number keeps the case it is written in.
  parts = {Upper(id.substr(0, first)), id.substr(first + 1, second - first - 1), id.substr(second + 1)};
  return true;
}

// Windows makes up the instance of a device that reports no serial number ("5&2C3F1D2A&0&2").
bool MadeUp(const std::string& instance) { return instance.empty() || instance.find('&') != std::string::npos; }

// The vendor, product and interface of a USB device ID ("VID_0403&PID_6010&MI_01"): false when it
// names no vendor and product.
bool UsbDeviceFacts(const std::string& device, TUsbFacts& facts) {
  if (!UsbIdsOf(device, facts.Vendor, facts.Product)) return false;
  // The search runs on an upper-cased copy of equal length, so its offset indexes the original.
  // The interface runs to the next '&' or to the end: "VID_0403&PID_6010&MI_01" gives "01".
  if (const size_t mi = Upper(device).find("&MI_"); mi != std::string::npos)
    facts.Interface = device.substr(mi + 4, device.find('&', mi + 4) - (mi + 4));
  return true;
}

}  // namespace

std::string WindowsAdapterIdentity(const std::string& instanceId, const std::string& parentId) {
  TInstanceId own, parent;
  TUsbFacts facts, parentFacts;
  // The parent counts only when it is a whole USB device with vendor and product, not one
  // interface (no MI_).
  const bool hasParent = SplitInstanceId(parentId, parent) && parent.Enumerator == "USB" &&
                         UsbDeviceFacts(parent.Device, parentFacts) && parentFacts.Interface.empty();
  if (!SplitInstanceId(instanceId, own)) return {};
  if (own.Enumerator == "USB") {
    if (!UsbDeviceFacts(own.Device, facts)) return {};
    if (!MadeUp(own.Instance)) {
      // A real serial number in the instance identifies the adapter. Failing that, an interface
      // with its parent's vendor and product takes the parent's serial, or its place when that is
      // made up too. Otherwise the made-up instance itself serves as the place.
      facts.Serial = own.Instance;
    } else if (hasParent && parentFacts.Vendor == facts.Vendor && parentFacts.Product == facts.Product) {
      // An interface of an adapter of several: the adapter's own ID says which it is.
      (MadeUp(parent.Instance) ? facts.Place : facts.Serial) = parent.Instance;
    } else {
      facts.Place = own.Instance;
    }
  } else if (own.Enumerator == "FTDIBUS") {
    // "VID_0403+PID_6001+A9X3KQ2A": the serial number with the channel letter after it.
    const size_t plus = own.Device.find('+', own.Device.find('+') + 1);
    // plus is the second '+'; with fewer than two the ID is rejected. The vendor and product come
    // only from the text before it.
    if (plus == std::string::npos || !UsbIdsOf(own.Device.substr(0, plus), facts.Vendor, facts.Product)) return {};
    const std::string serial = own.Device.substr(plus + 1);
    // An empty or '&'-containing tail is a made-up instance, so it is kept as the place.
    if (MadeUp(serial)) {
      facts.Place = serial;
    } else if (serial.size() > 1 && serial.back() >= 'A' && serial.back() <= 'H') {
      // "A9X3KQ2A" gives serial "A9X3KQ2" and interface "A". A last letter outside A to H, or a
      // single character, stays part of the serial.
      facts.Serial = serial.substr(0, serial.size() - 1);
      facts.Interface = serial.substr(serial.size() - 1);
    } else {
      facts.Serial = serial;
    }
  } else if (hasParent) {
    // Another driver's bus on a USB device: the device says which adapter it is.
    facts = parentFacts;
    (MadeUp(parent.Instance) ? facts.Place : facts.Serial) = parent.Instance;
  } else {
    return {};
  }
  // Vendor and product alone are not enough: without a serial or a place the identity is empty.
  return facts.Serial.empty() && facts.Place.empty() ? std::string() : UsbAdapterIdentity(facts);
}

bool UsbIdsOf(const std::string& hardwareId, std::string& vendor, std::string& product) {
  // Upper-casing lets "vid_" match too; the digits come back lower-cased.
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
  // This prefix test runs first, so a Bluetooth ID is never taken for USB.
  if (id.rfind("BTHENUM\\", 0) == 0) {
    port.Kind = pkBluetooth;
    port.Description = "Bluetooth serial port";
  } else if (UsbIdsOf(row.HardwareId, vendor, product) || id.rfind("USB\\", 0) == 0) {
    port.Kind = pkUsb;
    port.Description = friendly.empty() ? "USB serial adapter" : friendly;
    if (!vendor.empty()) {
      const std::string chip = KnownChipName(vendor, product);
      // For example, friendly "Serial device", an unknown chip, vendor "abcd" and product "1234"
      // give "Serial device (abcd:1234)".
      port.Description += (chip.empty() ? "" : ", " + chip) + " (" + vendor + ":" + product + ")";
    }
    port.Adapter = WindowsAdapterIdentity(row.InstanceId, row.ParentId);
  } else {
    port.Kind = pkBuiltIn;
    port.Description = friendly.empty() ? "built-in serial port" : friendly;
  }
  return port;
}

std::vector<TPortEntry> WindowsPortList(const std::vector<TWindowsPortRow>& rows) {
  std::vector<TPortEntry> ports;
  for (const auto& row : rows) {
    // Names compare case-insensitively, so the first row for "COM5" wins over a later "com5".
    const bool seen = std::any_of(ports.begin(), ports.end(),
                                  [&](const TPortEntry& p) { return Upper(p.Path) == Upper(row.Name); });
    if (!row.Name.empty() && !seen) ports.push_back(DescribeWindowsPort(row));
  }
  // A stable sort keeps the row order among ports the comparison ranks equal.
  std::stable_sort(ports.begin(), ports.end(), PortListLess);
  return ports;
}

std::string WindowsDevicePath(const std::string& name) {
  const std::string upper = Upper(name);
  // COM1 to COM9 are only four characters and stay unchanged, as do names not starting with COM.
  if (upper.size() < 5 || upper.rfind("COM", 0) != 0) return name;
  // Every character after "COM" must be a digit: "COM10" gets the prefix, "COM10A" does not.
  if (!std::all_of(upper.begin() + 3, upper.end(), [](unsigned char c) { return std::isdigit(c); })) return name;
  return "\\\\.\\" + name;
}
