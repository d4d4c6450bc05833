#pragma once
// The Linux side of the port list: what a port under /dev is, which of them this user may open,
// and a watch on /dev that says when to look again.

#include "FileHandle.h"
#include "PortList.h"

#include <string>
#include <vector>

// ttyS*, ttyUSB*, ttyACM*, ttyAMA* and rfcomm* with something after the prefix.
bool IsSerialPortName(const std::string& name);

// The kind, description and adapter of the port at `path`, from its name and the terminal's entry
// under `sysDir`/class/tty: a USB adapter by its product and maker strings, or by its chip from the
// vendor:product number when it has no strings; "built-in serial port"; "Bluetooth serial port".
// A ttyS or ttyAMA port whose device sits on a USB bus counts as a USB adapter.
TPortEntry DescribePort(const std::string& path, const std::string& sysDir = "/sys");

// The paths of the ports under `roots.Dev` that this user may read and write, in natural order.
std::vector<std::string> ListSerialPortPaths(const TSystemRoots& roots = {});

// A watch on the device folder for serial ports that are made, removed, renamed or whose access
// changes. Costs nothing while nothing happens there: the descriptor becomes readable on an event.
class TPortWatch {
 public:
  // Valid() is false when the system refuses the watch (too many watches, no such folder).
  explicit TPortWatch(const std::string& devDir = "/dev");
  bool Valid() const { return FFd.Valid(); }
  // Readable when events are waiting.
  int Fd() const { return FFd.Get(); }
  // Takes the events waiting, without blocking. True when one of them concerns a serial port's name.
  bool TakeEvents();

 private:
  TFileHandle FFd;
};
