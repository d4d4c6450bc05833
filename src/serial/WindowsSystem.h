#pragma once
// What Windows tells of its serial ports without opening one: the COM ports from the registry
// (HARDWARE\DEVICEMAP\SERIALCOMM), each with what the device manager (SetupAPI) knows of it, and the
// USB devices present. WindowsPorts.h turns the rows into the port list.

#include "WindowsPorts.h"

#include <string>
#include <vector>

// The COM names the registry lists, as they are written there ("COM5"), in the registry's order.
// A port another program holds is listed too.
std::vector<std::string> RegistryComPorts();

// The registry's COM ports with the hardware ID and friendly name the device manager gives each
// (left empty for a port it does not know).
std::vector<TWindowsPortRow> WindowsPortRows();

// The USB devices present, whatever their class (a chip without its driver has none): hardware ID
// and name, Name empty.
std::vector<TWindowsPortRow> UsbDeviceRows();

// The system's words for "access denied", which an open of a COM port that another program holds
// ends with, and for "file not found", which an open of a port that is not there ends with.
std::string AccessDeniedText();
std::string FileNotFoundText();
