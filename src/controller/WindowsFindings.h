#pragma once
// The connection check's findings from what Windows shows: pure functions of the system's COM
// ports and USB devices, so that their words are tested on any machine. windows/WindowsChecks.cpp
// reads the lists and calls them.

#include "ConnectionCheck.h"
#include "serial/WindowsPorts.h"

#include <string>
#include <vector>

// `name` is not among the present COM ports `present` (their names, in list order).
TFinding PortMissing(const std::string& name, const std::vector<std::string>& present);

// The open was refused with "access denied": on Windows that means another program has the port
// open, since a COM port takes one opener at a time.
TFinding PortHeld(const std::string& name);

// No COM port is present: for each known USB serial chip among `usbDevices` (rows of the device
// manager: hardware ID and name; Name unused) that has no COM port in `ports`, that its driver is
// missing, with the driver to install; without such a chip, that no adapter is plugged in.
std::vector<TFinding> MachineFindings(const std::vector<TWindowsPortRow>& ports,
                                      const std::vector<TWindowsPortRow>& usbDevices);
