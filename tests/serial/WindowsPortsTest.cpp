// Windows' port list from the rows the registry and the device manager give: the order, the labels
// and the device path, as pure functions, so that they run on Linux too.
#include "WindowsPorts.h"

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

TEST(WindowsPorts, DevicePathCarriesThePrefixFromCom10On) {
  const std::vector<std::pair<std::string, std::string>> table = {
      {"COM1", "COM1"},           {"COM9", "COM9"},         {"COM10", "\\\\.\\COM10"},
      {"com256", "\\\\.\\com256"}, {"\\\\.\\COM12", "\\\\.\\COM12"}, {"COMX1", "COMX1"},
  };
  for (const auto& [name, path] : table) EXPECT_EQ(WindowsDevicePath(name), path) << name;
}

}  // namespace
