#pragma once
// Windows' COM ports as the port list shows them, from what the system tells of each: pure
// functions over a table of rows, so that the order and the labels are tested on any machine.
// windows/WindowsPortList.cpp fills the rows from the registry and the device manager.

#include "PortList.h"

#include <string>
#include <vector>

// One COM port as Windows lists it.
struct TWindowsPortRow {
  std::string Name;          // "COM5": a value under HARDWARE\DEVICEMAP\SERIALCOMM
  std::string HardwareId;    // the device's first hardware ID, e.g. "USB\VID_1A86&PID_7523&REV_0264",
                             // "FTDIBUS\COMPORT&VID_0403&PID_6001", "BTHENUM\{...}", "ACPI\PNP0501";
                             // empty when the device manager does not know the port
  std::string FriendlyName;  // e.g. "USB-SERIAL CH340 (COM5)"; may be empty
  std::string InstanceId = {};  // the device's instance ID, e.g. "USB\VID_0403&PID_6001\A9X3KQ2"; may be empty
  std::string ParentId = {};    // the instance ID of the device it sits on (an adapter's USB device); may be empty
};

// The identity of a USB adapter (TPortEntry::Adapter, as on Linux) from the device instance ID of
// its COM port and of that port's parent device:
// - "USB\VID_0403&PID_6001\A9X3KQ2": vendor, product and serial number;
// - "FTDIBUS\VID_0403+PID_6001+A9X3KQ2A\0000": FTDI's driver writes the serial number with the
//   chip's channel letter after it (A, B, ...), which becomes the interface;
// - "USB\VID_0403&PID_6010&MI_01\6&2C3F1D2A&0&0001": one interface (MI_01) of an adapter of
//   several, whose serial number its parent's ID gives ("USB\VID_0403&PID_6010\FT9ABCDE");
// - an instance with '&' is made up by Windows for a device without a serial number, from where it
//   is plugged in: the adapter is known by that place ("usb 1a86:7523 at 5%262C3F1D2A%260%262").
// Empty when the IDs name no USB vendor and product.
std::string WindowsAdapterIdentity(const std::string& instanceId, const std::string& parentId);

// The USB vendor and product number in a hardware ID ("VID_1A86&PID_7523" gives "1a86" and
// "7523"); false when it carries none.
bool UsbIdsOf(const std::string& hardwareId, std::string& vendor, std::string& product);

// The port's kind, description and adapter: a USB adapter (a hardware ID with a USB vendor number)
// by its friendly name and its chip with the vendor:product number, as the Linux list names a chip,
// and known by WindowsAdapterIdentity; a Bluetooth link; otherwise a built-in port by its friendly
// name. The friendly name's " (COM5)" is
// left out: the list shows the name beside the label.
TPortEntry DescribeWindowsPort(const TWindowsPortRow& row);

// The rows described and in the list's order (USB, Bluetooth, built-in; COM2 before COM10), each
// name once.
std::vector<TPortEntry> WindowsPortList(const std::vector<TWindowsPortRow>& rows);

// The path CreateFile opens for a port name: from COM10 on the name is only known in the device
// namespace, "\\.\COM10"; COM1 to COM9 and names that have a path already stay as they are.
std::string WindowsDevicePath(const std::string& name);
