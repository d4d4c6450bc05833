// Windows' port list from the rows the registry and the device manager give: the order, the labels
// and the device path, as pure functions, so that they run on Linux too.
#include "serial/WindowsPorts.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowsPorts, OrderAndLabelsFromTheSystemsRows) {
  const std::vector<TWindowsPortRow> rows = {
      {"COM1", "ACPI\\PNP0501", "Communications Port (COM1)"},
      {"COM10", "USB\\VID_1A86&PID_7523&REV_0264", "USB-SERIAL CH340 (COM10)"},
      {"COM4", "BTHENUM\\{00001101-0000-1000-8000-00805F9B34FB}_LOCALMFG&0002", "Standard Serial over Bluetooth link (COM4)"},
      {"COM2", "FTDIBUS\\COMPORT&VID_0403&PID_6001", "USB Serial Port (COM2)"},
      {"COM3", "", ""},
      {"COM7", "USB\\VID_1234&PID_ABCD", ""},
      {"com10", "", ""},  // the same port once more, as some drivers register it twice
  };
  const auto ports = WindowsPortList(rows);
  struct TExpected {
    const char* Path;
    TPortKind Kind;
    const char* Description;
  };
  const std::vector<TExpected> expected = {
      {"COM2", pkUsb, "USB Serial Port, FTDI FT232R (0403:6001)"},
      {"COM7", pkUsb, "USB serial adapter (1234:abcd)"},
      {"COM10", pkUsb, "USB-SERIAL CH340, CH340/CH341 (1a86:7523)"},
      {"COM4", pkBluetooth, "Bluetooth serial port"},
      {"COM1", pkBuiltIn, "Communications Port"},
      {"COM3", pkBuiltIn, "built-in serial port"},
  };
  ASSERT_EQ(ports.size(), expected.size());
  for (size_t i = 0; i < ports.size(); ++i) {
    EXPECT_EQ(ports[i].Path, expected[i].Path) << i;
    EXPECT_EQ(ports[i].Kind, expected[i].Kind) << i;
    EXPECT_EQ(ports[i].Description, expected[i].Description) << i;
  }
}

// Which adapter a COM port is, from the device instance IDs of the port and of its parent, so that
// a remembered adapter is found again under another COM number.
TEST(WindowsPorts, AdapterIdentityFromTheInstanceIds) {
  const std::string ftdi = "USB\\VID_0403&PID_6001\\A9X3KQ2", dual = "USB\\VID_0403&PID_6010\\FT9ABCDE";
  const std::string hub = "USB\\VID_05E3&PID_0608\\5&1D2C3B4A&0&4";
  const struct {
    std::string Instance, Parent, Identity;
  } cases[] = {
      {ftdi, "USB\\ROOT_HUB30\\4&2F3E&0&0", "usb 0403:6001 serial A9X3KQ2"},
      {"FTDIBUS\\VID_0403+PID_6001+A9X3KQ2A\\0000", ftdi, "usb 0403:6001 serial A9X3KQ2 interface A"},
      {"FTDIBUS\\VID_0403+PID_6010+FT9ABCDEB\\0000", "USB\\VID_0403&PID_6010&MI_01\\6&1&0&1",
       "usb 0403:6010 serial FT9ABCDE interface B"},
      {"USB\\VID_0403&PID_6010&MI_01\\6&2C3F1D2A&0&0001", dual, "usb 0403:6010 serial FT9ABCDE interface 01"},
      {"usb\\vid_1a86&pid_7523\\5&2C3F1D2A&0&2", hub, "usb 1a86:7523 at 5%262C3F1D2A%260%262"},
      {"USB\\VID_2341&PID_0043\\7583 3353", "", "usb 2341:0043 serial 7583%203353"},
      {"FTDIBUS\\VID_0403+PID_6001+5&1A&0&2\\0000", "", "usb 0403:6001 at 5%261A%260%262"},
      {"SOMEBUS\\COMPORT\\1", ftdi, "usb 0403:6001 serial A9X3KQ2"},  // another driver's bus on the adapter
      {"ACPI\\PNP0501\\1", "ACPI\\PNP0A08\\0", ""},
      {"USB\\ROOT_HUB30\\4&2F3E&0&0", "", ""},
      {"USB\\VID_0403&PID_6001", "", ""},  // not an instance ID
      {"FTDIBUS\\VID_0403+PID_6001\\0000", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(WindowsAdapterIdentity(c.Instance, c.Parent), c.Identity) << c.Instance;
  const TPortEntry port = DescribeWindowsPort({"COM5", "USB\\VID_0403&PID_6001", "USB Serial Port (COM5)", ftdi, ""});
  EXPECT_EQ(port.Adapter, "usb 0403:6001 serial A9X3KQ2");
  EXPECT_EQ(AdapterSerial(port.Adapter), "A9X3KQ2");
}

TEST(WindowsPorts, DevicePathCarriesThePrefixFromCom10On) {
  const std::vector<std::pair<std::string, std::string>> table = {
      {"COM1", "COM1"},           {"COM9", "COM9"},         {"COM10", "\\\\.\\COM10"},
      {"com256", "\\\\.\\com256"}, {"\\\\.\\COM12", "\\\\.\\COM12"}, {"COMX1", "COMX1"},
  };
  for (const auto& [name, path] : table) EXPECT_EQ(WindowsDevicePath(name), path) << name;
}

}  // namespace
