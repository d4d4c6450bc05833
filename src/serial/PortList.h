#pragma once
// The serial ports as the program shows them to the user: what kind each is, in which order they
// are listed, what the system knows of each and which program holds one; which port to select when
// ports come and go. Nothing here opens a port (an open raises DTR and RTS). On Linux the list
// reads the trees under the roots it is given (/dev, /sys, /proc), so that tests can hand it
// made-up ones (LinuxPorts.h has the Linux parts and the watch on /dev); on Windows it reads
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
  // What identifies a USB adapter itself, whatever its port is called: "usb 0403:6001 serial
  // A9X3KQ2", or by its place on the bus "usb 1a86:7523 at 1-2.3"; with " interface 1.1" on an
  // adapter of several interfaces and " port 1" for a further port of one interface. Bytes other
  // than letters, digits, '.', '-' and '_' of what the adapter reports are written %XX. Empty for
  // other ports, and for an adapter the system says nothing of.
  std::string Adapter;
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

// The names of the ports this user may open, in natural order: on Linux the paths under
// `roots.Dev` that this user may read and write; on Windows the system's COM ports.
std::vector<std::string> ListSerialPortPaths(const TSystemRoots& roots = {});

// The kind, description and adapter of the port at `path`. On Linux from its name and the
// terminal's entry under `sysDir`/class/tty: a USB adapter by its product and maker strings, or by
// its chip from the vendor:product number when it has no strings; "built-in serial port";
// "Bluetooth serial port"; a ttyS or ttyAMA port whose device sits on a USB bus counts as a USB
// adapter. On Windows from what the device manager knows of the COM port (`sysDir` unused).
TPortEntry DescribePort(const std::string& path, const std::string& sysDir = "/sys");

// Fills InUseBy of each port with the programs other than the process `self` (0: this one) that
// have it open or locked, from one pass over the processes under `procDir`; clears it where there
// are none. Windows does not show who holds a port: there it only clears InUseBy.
void MarkHolders(std::vector<TPortEntry>& ports, const std::string& procDir = "/proc", int self = 0);

// What the list says of a port beside its path: the description, and who has it ("built-in serial
// port, in use by ModemManager").
std::string PortLabel(const TPortEntry& port);

// A port chosen by the user, selected, or remembered between runs: its path and its adapter
// (TPortEntry::Adapter), so that an adapter is found again under another name. Empty Path: none.
struct TPortChoice {
  std::string Path;
  std::string Adapter;
  bool operator==(const TPortChoice&) const = default;
};

inline TPortChoice ChoiceOf(const TPortEntry& port) { return {port.Path, port.Adapter}; }

// What the system tells of a USB adapter, from which its identity (TPortEntry::Adapter) is made.
struct TUsbFacts {
  std::string Vendor, Product;  // "0403", "6001"
  std::string Serial;           // the adapter's serial number; empty when it has none
  std::string Place;            // where it sits on the bus ("1-2.3"), for an adapter without a serial number
  std::string Interface;        // which interface or channel of an adapter of several ("1.1"); else empty
  std::string Port;             // which port of the interface when it is not the first ("1"); else empty
};

// "usb 0403:6001 serial A9X3KQ2", else "usb 1a86:7523 at 1-2.3"; then " interface 1.1" and
// " port 1" when given. Each value's bytes other than letters, digits, '.', '-' and '_' are
// written %XX, so that whatever an adapter reports stays one word and no two adapters' facts give
// the same identity.
std::string UsbAdapterIdentity(const TUsbFacts& facts);

// The serial number an identity holds, as the identity writes it ("A9X3KQ2"); empty when none.
std::string AdapterSerial(const std::string& adapter);

// True when the port that `choice` named is now known to be another adapter: both identities are
// known and differ. A port that is gone, or whose adapter the system does not say, is left to the
// open.
bool AdapterChanged(const TPortChoice& choice, const TPortEntry& now);

// The entry of `ports` that `choice` names: the one with its adapter when that is listed (under
// the choice's path first, as two adapters may report the same serial number), else the one with
// its path unless that is known to be another adapter; nullptr when none is.
const TPortEntry* FindChoice(const std::vector<TPortEntry>& ports, const TPortChoice& choice);

// A selection in the port list, and who made it: the user (picked it, or it is the choice
// remembered from an earlier run) or the program (the first port at start-up, an adapter taken as
// it was plugged in).
struct TPortSelection {
  TPortChoice Port;
  bool ByUser = false;
  bool operator==(const TPortSelection&) const = default;
};

// The port to select after the list changed from `before` to `after` (the ports there, in list
// order), with `selected` selected until now. At start-up (`startUp`) `selected` is the port
// remembered from the last run. The program never moves the selection away from a port the user
// chose:
// - at start-up, the remembered port wherever it is listed now (FindChoice: also under another
//   name), as the user's; else the first listed port (none for an empty list), as the program's;
// - the user's port wherever it is listed now;
// - else an adapter (USB or Bluetooth) that has just appeared, the first of them, while the
//   selected port is not there, none is selected, or the program made the selection: the user has
//   just plugged it in. A built-in port is never selected on its own;
// - else the selected port stays selected, there or not: a command on it then fails instead of
//   going to another port.
// What the program selects is the program's; the user's stays the user's.
TPortSelection ChoosePort(const std::vector<TPortEntry>& before, const std::vector<TPortEntry>& after,
                          const TPortSelection& selected, bool startUp);

// Where the editor remembers the user's port between runs, in the settings both programs share
// (SharedSettings.h), which are the desktop's settings store of the organisation and application
// PortSettingsName: the group PortSettingsGroup with the keys PortSettingsPath and
// PortSettingsAdapter (a TPortChoice).
inline constexpr char PortSettingsName[] = "torvanic";
inline constexpr char PortSettingsGroup[] = "Port";
inline constexpr char PortSettingsPath[] = "Path";
inline constexpr char PortSettingsAdapter[] = "Adapter";
