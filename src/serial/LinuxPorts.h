#pragma once
// The Linux side of the port list: what a port under /dev is, which of them this user may open,
// and a watch on /dev that says when to look again.

#include "PortList.h"
#include "common/linux/FileHandle.h"

#include <string>
#include <vector>

// ttyS*, ttyUSB*, ttyACM*, ttyAMA* and rfcomm* with something after the prefix.
bool IsSerialPortName(const std::string& name);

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
