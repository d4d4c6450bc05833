// The port list on Windows: the registry's COM ports (HARDWARE\DEVICEMAP\SERIALCOMM) and what the
// device manager's SetupAPI knows of each, with the device instance IDs of the port and of the
// device it sits on, which tell which adapter it is (WindowsAdapterIdentity). Nothing is opened to
// list a port.
//
// Where Wine differs: its registry lists the ports it found at /dev/ttyS* (COM1 ...), not the COM
// ports linked by hand in the prefix's dosdevices folder, which open all the same; and its device
// manager knows no USB serial adapters, so the labels and the findings about chips are tested on
// the rows (WindowsPorts.h, WindowsFindings.h) rather than under Wine.
#include "EnumPorts.h"
#include "WindowsPorts.h"
#include "WindowsSystem.h"
#include "common/windows/WinText.h"

#include <windows.h>
#include <cfgmgr32.h>
#include <devguid.h>
#include <setupapi.h>

#include <algorithm>

namespace {

// One string property of a device, in UTF-8; the first string of a list (hardware IDs).
std::string DeviceProperty(HDEVINFO set, SP_DEVINFO_DATA& device, DWORD property) {
  wchar_t buffer[1024] = {};
  DWORD type = 0;
  if (!::SetupDiGetDeviceRegistryPropertyW(set, &device, property, &type, reinterpret_cast<BYTE*>(buffer),
                                           sizeof buffer - sizeof(wchar_t), nullptr))
    return {};
  return Narrow(buffer);  // a list (REG_MULTI_SZ) ends its first string with a null
}

// The COM name the device's own registry key gives it ("PortName"); empty for none.
std::string DevicePortName(HDEVINFO set, SP_DEVINFO_DATA& device) {
  const HKEY key = ::SetupDiOpenDevRegKey(set, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
  if (key == INVALID_HANDLE_VALUE) return {};
  wchar_t name[64] = {};
  DWORD size = sizeof name - sizeof(wchar_t), type = 0;
  const LONG r = ::RegQueryValueExW(key, L"PortName", nullptr, &type, reinterpret_cast<BYTE*>(name), &size);
  ::RegCloseKey(key);
  return r == ERROR_SUCCESS && type == REG_SZ ? Narrow(name) : std::string();
}

// The instance ID of a device node ("USB\VID_0403&PID_6001\A9X3KQ2"); empty when the system does
// not give it.
std::string InstanceIdOf(DEVINST node) {
  wchar_t id[MAX_DEVICE_ID_LEN + 1] = {};
  if (::CM_Get_Device_IDW(node, id, MAX_DEVICE_ID_LEN, 0) != CR_SUCCESS) return {};
  return Narrow(id);
}

// The instance ID of the device a device sits on (a COM port's USB device or interface).
std::string ParentInstanceId(const SP_DEVINFO_DATA& device) {
  DEVINST parent = 0;
  return ::CM_Get_Parent(&parent, device.DevInst, 0) == CR_SUCCESS ? InstanceIdOf(parent) : std::string();
}

// Calls `row` for each present device of the class `guid` (all classes when null), with
// `enumerator` ("USB") when given.
template <typename F>
void ForEachDevice(const GUID* guid, const wchar_t* enumerator, F row) {
  const DWORD flags = DIGCF_PRESENT | (guid ? 0 : DIGCF_ALLCLASSES);
  const HDEVINFO set = ::SetupDiGetClassDevsW(guid, enumerator, nullptr, flags);
  if (set == INVALID_HANDLE_VALUE) return;
  SP_DEVINFO_DATA device{};
  device.cbSize = sizeof device;
  for (DWORD i = 0; ::SetupDiEnumDeviceInfo(set, i, &device); ++i) row(set, device);
  ::SetupDiDestroyDeviceInfoList(set);
}

}  // namespace

std::vector<std::string> RegistryComPorts() {
  std::vector<std::string> names;
  HKEY key = nullptr;
  if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ, &key) != ERROR_SUCCESS)
    return names;
  for (DWORD i = 0;; ++i) {
    wchar_t valueName[256], data[64] = {};
    DWORD nameSize = 256, dataSize = sizeof data - sizeof(wchar_t), type = 0;
    const LONG r = ::RegEnumValueW(key, i, valueName, &nameSize, nullptr, &type, reinterpret_cast<BYTE*>(data),
                                   &dataSize);
    if (r == ERROR_NO_MORE_ITEMS) break;
    if (r == ERROR_SUCCESS && type == REG_SZ && data[0]) names.push_back(Narrow(data));
  }
  ::RegCloseKey(key);
  return names;
}

std::vector<TWindowsPortRow> WindowsPortRows() {
  std::vector<TWindowsPortRow> known;
  ForEachDevice(&GUID_DEVCLASS_PORTS, nullptr, [&](HDEVINFO set, SP_DEVINFO_DATA& device) {
    const std::string name = DevicePortName(set, device);
    if (!name.empty())
      known.push_back({name, DeviceProperty(set, device, SPDRP_HARDWAREID),
                       DeviceProperty(set, device, SPDRP_FRIENDLYNAME), InstanceIdOf(device.DevInst),
                       ParentInstanceId(device)});
  });
  std::vector<TWindowsPortRow> rows;
  for (const auto& name : RegistryComPorts()) {
    TWindowsPortRow row{name, {}, {}};
    for (const auto& k : known)
      if (k.Name == name) row = k;
    rows.push_back(row);
  }
  return rows;
}

std::vector<TWindowsPortRow> UsbDeviceRows() {
  std::vector<TWindowsPortRow> rows;
  ForEachDevice(nullptr, L"USB", [&](HDEVINFO set, SP_DEVINFO_DATA& device) {
    std::string name = DeviceProperty(set, device, SPDRP_FRIENDLYNAME);
    if (name.empty()) name = DeviceProperty(set, device, SPDRP_DEVICEDESC);
    rows.push_back({{}, DeviceProperty(set, device, SPDRP_HARDWAREID), name});
  });
  return rows;
}

std::vector<TPortEntry> ListSerialPorts(const TSystemRoots&) { return WindowsPortList(WindowsPortRows()); }

std::vector<std::string> ListSerialPortPaths(const TSystemRoots&) {
  std::vector<std::string> names = RegistryComPorts();
  std::sort(names.begin(), names.end(), NaturalLess);
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

TPortEntry DescribePort(const std::string& path, const std::string&) {
  for (const auto& row : WindowsPortRows())
    if (row.Name == path) return DescribeWindowsPort(row);
  return DescribeWindowsPort({path, {}, {}});
}

void MarkHolders(std::vector<TPortEntry>& ports, const std::string&, int) {
  // Windows does not tell who has a port open; the open says that it is in use.
  for (auto& port : ports) port.InUseBy.clear();
}

std::string AccessDeniedText() { return SystemErrorText(ERROR_ACCESS_DENIED); }

std::string FileNotFoundText() { return SystemErrorText(ERROR_FILE_NOT_FOUND); }
