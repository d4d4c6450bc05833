#pragma once
// The serial ports as the program shows them to the user: what kind each is, in which order they
// are listed, what the system knows of each and which program holds one; which port to select when
// ports come and go. Nothing here opens a port (an open raises DTR and RTS). On Linux the list
// reads the trees under the roots it is given (/dev, /sys, /proc), so that tests can hand it
// made-up ones (posix/LinuxPorts.h has the Linux parts and the watch on /dev); on Windows it reads
// the system's list of COM ports and the device manager's names (WindowsPorts.h).

#include <string>
#include <vector>

// The groups of the list, in the order they are listed.
enum TPortKind { pkUsb, pkBluetooth, pkBuiltIn };

struct TPortEntry {
  std::string Path;  // as listed, e.g. "/dev/ttyUSB0": what the commands open and messages name
  TPortKind Kind = pkBuiltIn;
  std::string Description;  // "FT232R USB UART, FTDI", "built-in serial port", ...
  std::string InUseBy;      // the programs that have it open or locked, e.g. "ModemManager"
};

struct TSystemRoots {
  std::string Dev = "/dev";
  std::string Sys = "/sys";
  std::string Proc = "/proc";
};

// The list's order: USB adapters, then Bluetooth, then built-in ports; by natural order of the
// path within a group.
bool PortListLess(const TPortEntry& a, const TPortEntry& b);

// The ports this user may open, described and in the list's order (Linux: those under `roots`;
// Windows: the system's COM ports, `roots` unused). Who holds them is not looked up here
// (MarkHolders): that means reading every process's open files, which is kept for the moments the
// user looks.
std::vector<TPortEntry> ListSerialPorts(const TSystemRoots& roots = {});

// Fills InUseBy of each port with the programs other than the process `self` (0: this one) that
// have it open or locked, from one pass over the processes under `procDir`; clears it where there
// are none. Windows does not show who holds a port: there it only clears InUseBy.
void MarkHolders(std::vector<TPortEntry>& ports, const std::string& procDir = "/proc", int self = 0);

// What the list says of a port beside its path: the description, and who has it ("built-in serial
// port, in use by ModemManager").
std::string PortLabel(const TPortEntry& port);

// The port to select after the list changed from `before` to `after` (paths in list order), with
// `selected` selected until now and `userChoice` the port the user chose last (empty for none):
// the user's choice whenever it is listed; else a port that has just appeared (the first of them),
// since the user has just plugged it in; else the selected port while it is listed; else the first
// port; empty for an empty list.
std::string ChoosePort(const std::vector<std::string>& before, const std::vector<std::string>& after,
                       const std::string& selected, const std::string& userChoice);
