// The port list's choice when ports come and go, what it says of each port over made-up /sys and
// /proc trees, and the watch on the device folder.
#include "IdlePty.h"
#include "serial/LinuxPorts.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

namespace fs = std::filesystem;

namespace {

using TPaths = std::vector<std::string>;

// In these cases a port that disappears stays selected rather than being replaced by another
// listed port; a newly appearing USB or Bluetooth port is taken only when the selection is absent
// or empty, or when the program rather than the user made it. A built-in port never replaces
// anything here.
TEST(ChoosePort, KeepsTheSelectedPortAndTakesOnlyAdaptersJustPluggedIn) {
  // Only Path, Kind and Adapter are set and every other field keeps its default, so the cases
  // exercise matching on these three alone.
  const auto port = [](const std::string& path, TPortKind kind, const std::string& adapter = {}) {
    TPortEntry entry;
    entry.Path = path;
    entry.Kind = kind;
    entry.Adapter = adapter;
    return entry;
  };
  const auto usb = [&](const std::string& path, const std::string& adapter = {}) { return port(path, pkUsb, adapter); };
  // These entries have an empty Adapter, so ChoosePort can match them only by path.
  const TPortEntry usb0 = usb("/dev/ttyUSB0"), usb1 = usb("/dev/ttyUSB1"), s0 = port("/dev/ttyS0", pkBuiltIn);
  const TPortEntry s1 = port("/dev/ttyS1", pkBuiltIn), bt0 = port("/dev/rfcomm0", pkBluetooth);
  // One adapter, A, under one name and then under another, and a second adapter, B.
  const TPortEntry a0 = usb("/dev/ttyUSB0", "usb 0403:6001 serial A"), a1 = usb("/dev/ttyUSB1", a0.Adapter);
  // b0 has a0's path but another identity, and in the cases it counts as a different adapter. acm0
  // is identified by its socket, not by a serial number.
  const TPortEntry b0 = usb("/dev/ttyUSB0", "usb 0403:6001 serial B"),
                   acm0 = usb("/dev/ttyACM0", "usb 2341:0043 at 3-1");
  // usb7 names a path that is in no list, so it stands for a remembered port that is gone. none is
  // the empty choice.
  const TPortChoice none, usb7{"/dev/ttyUSB7", {}};
  using TPorts = std::vector<TPortEntry>;
  struct TCase {
    const char* What;
    TPorts Before, After;
    TPortChoice Selected;  // at start-up: the remembered port
    bool StartUp;
    TPortChoice Expected;
    bool ByUser = true;  // who made the selection until now
    // Left unset, the flag is not checked, because the loop then compares the result with itself.
    std::optional<bool> ExpectedByUser = {};
  };
  // at(x) is the choice recorded for entry x, and the loop compares its Path and Adapter with the
  // result's. Example: for "the chosen adapter back under a new name", before {s0}, after {b0, a1,
  // s0} with a0 selected, the result is a1 by identity, even though b0 now holds a0's old path.
  const auto at = ChoiceOf;
  const TCase cases[] = {
      {"start-up selects the first", {}, {usb0, s0}, none, true, at(usb0)},
      {"nothing listed: the selected port stays", {usb0}, {}, at(usb0), false, at(usb0)},
      {"the chosen port goes: it stays, nothing else", {usb0, s0}, {s0}, at(usb0), false, at(usb0)},
      {"the chosen port comes back", {s0}, {usb0, s0}, at(usb0), false, at(usb0)},
      {"...also when it sorts after the selected one", {usb0, s0}, {usb0, usb1, s0}, at(usb1), false, at(usb1)},
      {"a new port while the choice is absent", {s0}, {usb0, s0}, usb7, false, at(usb0)},
      {"a new port while the first is selected: it stays", {s0}, {usb0, s0}, at(s0), false, at(s0)},
      {"a second adapter while the chosen one is there", {usb0, s0}, {usb0, usb1, s0}, at(usb0), false, at(usb0)},
      {"the chosen built-in port stays when an adapter comes", {usb0, s0}, {usb0, usb1, s0}, at(s0), false, at(s0)},
      {"of several new ports none while one is selected", {s0}, {usb0, usb1, s0}, at(s0), false, at(s0)},
      {"an unchanged list keeps the selection", {usb0, s0}, {usb0, s0}, at(s0), false, at(s0)},
      {"another port goes: the selection stays", {usb0, usb1, s0}, {usb1, s0}, at(usb1), false, at(usb1)},
      {"the selected port goes, no choice: it stays", {usb0, usb1}, {usb1}, at(usb0), false, at(usb0)},
      // Two adapters: the chosen second is unplugged, the first does not take its place.
      {"the second adapter goes: the first is not taken", {usb0, usb1, s0}, {usb0, s0}, at(usb1), false, at(usb1)},
      {"an adapter plugged while the selected is gone", {s0}, {usb1, s0}, at(usb0), false, at(usb1)},
      {"an adapter plugged while none is selected", {}, {usb0, usb1}, none, false, at(usb0)},
      {"a Bluetooth port while none is selected", {s0}, {bt0, s0}, none, false, at(bt0)},
      {"a built-in port appearing while none is selected", {}, {s0}, none, false, none},
      {"a built-in port appearing while the selected is gone", {s0}, {s0, s1}, at(usb0), false, at(usb0)},
      {"the chosen adapter back under a new name", {s0}, {b0, a1, s0}, at(a0), false, at(a1)},
      {"another adapter under the gone one's name", {s0}, {b0, s0}, at(a0), false, at(b0)},
      {"start-up: the remembered adapter under a new name", {}, {b0, a1, s0}, at(a0), true, at(a1)},
      {"start-up: another adapter under the remembered name", {}, {acm0, b0, s0}, at(a0), true, at(acm0)},
      {"start-up: the remembered port by its path", {}, {usb0, s0}, at(s0), true, at(s0)},
      {"start-up: the remembered port absent, the first", {}, {usb0, s0}, usb7, true, at(usb0)},
      {"start-up: nothing listed", {}, {}, usb7, true, none},
      // What the program selected on its own gives way to an adapter plugged in; the user's does not.
      {"start-up: the remembered port is the user's", {}, {usb0, s0}, at(s0), true, at(s0), true, true},
      {"start-up: the first port is the program's", {}, {usb0, s0}, usb7, true, at(usb0), true, false},
      {"the built-in default gives way to an adapter", {s0}, {usb0, s0}, at(s0), false, at(usb0), false, false},
      {"an adapter taken on its own gives way", {usb0}, {usb0, usb1}, at(usb0), false, at(usb1), false, false},
      {"...not to a built-in port", {usb0}, {usb0, s0}, at(usb0), false, at(usb0), false, false},
      {"the program's adapter is followed to its new name", {a0, s0}, {a1, s0}, at(a0), false, at(a1), false, false},
      {"the user's port stays the user's", {s0}, {usb0, s0}, at(s0), false, at(s0), true, true},
      {"the user's port back is the user's", {s0}, {b0, a1, s0}, at(a0), false, at(a1), true, true},
      {"taken for the user's gone port: the program's", {s0}, {b0, s0}, at(a0), false, at(b0), true, false},
      {"two adapters with one serial number: the chosen one", {a0, a1}, {a0, a1, s0}, at(a1), false, at(a1)},
  };
  for (const auto& c : cases) {
    // The previous selection and who made it travel together as one value.
    const TPortSelection chosen = ChoosePort(c.Before, c.After, {c.Selected, c.ByUser}, c.StartUp);
    EXPECT_EQ(chosen.Port.Path, c.Expected.Path) << c.What;
    EXPECT_EQ(chosen.Port.Adapter, c.Expected.Adapter) << c.What;
    // value_or(chosen.ByUser) makes the flag check pass for every case that leaves ExpectedByUser
    // unset.
    EXPECT_EQ(chosen.ByUser, c.ExpectedByUser.value_or(chosen.ByUser)) << c.What;
  }
}

// A made-up /sys with terminals and the USB devices they sit on, and a made-up /proc.
class PortDescription : public ::testing::Test {
 protected:
  // The process id in the folder name keeps test processes that run at the same time apart.
  // remove_all first clears leftovers from an earlier run that had the same pid.
  PortDescription() : root(fs::temp_directory_path() / ("port-list-" + std::to_string(::getpid()))) {
    fs::remove_all(root);
    fs::create_directories(root / "sys/class/tty");
  }
  ~PortDescription() override { fs::remove_all(root); }

  // The terminal `name` under the device folder `device` (relative to sys/devices).
  void Tty(const std::string& name, const std::string& device) {
    // The target folder is created so that the device link resolves when DescribePort follows it.
    fs::create_directories(root / "sys/devices" / device);
    fs::create_directories(root / "sys/class/tty" / name);
    // The attribute files are written one or more levels above the link's target, so the expected
    // results require DescribePort to look for them in parent folders.
    fs::create_directory_symlink(root / "sys/devices" / device, root / "sys/class/tty" / name / "device");
  }
  void File(const fs::path& path, const std::string& line) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << line << "\n";
  }
  // Sys() is passed as the sysfs root, so DescribePort reads only the made-up tree.
  std::string Sys() const { return (root / "sys").string(); }

  fs::path root;
};

TEST_F(PortDescription, SaysWhatEachPortIs) {
  const std::string hub = "pci0000:00/0000:00:14.0/usb1/";
  // With both product and manufacturer present, the description is "product, manufacturer".
  Tty("ttyUSB0", hub + "1-1/1-1:1.0/ttyUSB0");
  File(root / "sys/devices" / hub / "1-1/idVendor", "0403");
  File(root / "sys/devices" / hub / "1-1/product", "FT232R USB UART");
  File(root / "sys/devices" / hub / "1-1/manufacturer", "FTDI");
  // There is no product file, so the name comes from the vendor and product ids, which are shown
  // as 1a86:7523.
  Tty("ttyUSB1", hub + "1-2/1-2:1.0/ttyUSB1");
  File(root / "sys/devices" / hub / "1-2/idVendor", "1a86");
  File(root / "sys/devices" / hub / "1-2/idProduct", "7523");
  // This device link points at the interface folder itself rather than at a tty folder below it.
  // The product file is empty, so the generic name with ids is expected.
  Tty("ttyACM0", hub + "1-3/1-3:1.0");
  File(root / "sys/devices" / hub / "1-3/idVendor", "abcd");
  File(root / "sys/devices" / hub / "1-3/idProduct", "0001");
  File(root / "sys/devices" / hub / "1-3/product", "");
  Tty("ttyS0", "platform/serial8250/tty/ttyS0");
  // A ttyS name on a USB bus is still described as USB, so the kind follows where the device sits
  // rather than the name.
  Tty("ttyS4", hub + "1-4/1-4:1.0/tty/ttyS4");
  File(root / "sys/devices" / hub / "1-4/idVendor", "067b");
  File(root / "sys/devices" / hub / "1-4/idProduct", "2303");
  struct TCase {
    std::string Path;
    TPortKind Kind;
    std::string Description;
  } const cases[] = {
      {"/dev/ttyUSB0", pkUsb, "FT232R USB UART, FTDI"},
      {"/dev/ttyUSB1", pkUsb, "CH340/CH341 (1a86:7523)"},
      {"/dev/ttyACM0", pkUsb, "USB serial adapter (abcd:0001)"},
      {"/dev/ttyUSB9", pkUsb, "USB serial adapter"},  // nothing under /sys
      {"/dev/ttyS0", pkBuiltIn, "built-in serial port"},
      {"/dev/ttyAMA0", pkBuiltIn, "built-in serial port"},
      {"/dev/ttyS4", pkUsb, "PL2303 (067b:2303)"},  // a ttyS on a USB bus
      {"/dev/rfcomm0", pkBluetooth, "Bluetooth serial port"},
  };
  std::vector<TPortEntry> all;
  for (const auto& c : cases) {
    const TPortEntry port = DescribePort(c.Path, Sys());
    EXPECT_EQ(port.Kind, c.Kind) << c.Path;
    EXPECT_EQ(port.Description, c.Description) << c.Path;
    // Inserting at the front reverses the input order, so the sort cannot pass by keeping the
    // order it was given.
    all.insert(all.begin(), port);
  }
  std::stable_sort(all.begin(), all.end(), PortListLess);
  TPaths order;
  for (const auto& port : all) order.push_back(port.Path);
  // USB ports come first, then Bluetooth, then built-in, and within each kind the paths are in
  // string order, e.g. ttyAMA0 before ttyS0.
  EXPECT_EQ(order, (TPaths{"/dev/ttyACM0", "/dev/ttyS4", "/dev/ttyUSB0", "/dev/ttyUSB1", "/dev/ttyUSB9", "/dev/rfcomm0",
                           "/dev/ttyAMA0", "/dev/ttyS0"}));
}

// An adapter is known by its serial number, in any socket, or else by its socket, under any ttyUSB
// number; a port of an adapter with several by its interface and its number there.
TEST_F(PortDescription, KnowsTheAdapterWhateverItsPortIsCalled) {
  const std::string hub = "pci0000:00/0000:00:14.0/usb1/";
  // ids is split at fixed positions, four characters of vendor and the rest after the colon. The
  // serial file is written only when a serial is given, and bNumInterfaces gets a leading space
  // that the reader must trim.
  const auto adapter = [&](const std::string& dir, const std::string& ids, const std::string& serial, int interfaces) {
    File(root / "sys/devices" / hub / dir / "idVendor", ids.substr(0, 4));
    File(root / "sys/devices" / hub / dir / "idProduct", ids.substr(5));
    if (!serial.empty()) File(root / "sys/devices" / hub / dir / "serial", serial);
    File(root / "sys/devices" / hub / dir / "bNumInterfaces", " " + std::to_string(interfaces));
  };
  adapter("1-1", "0403:6001", "A9 X/3", 1);  // the same adapter in two sockets
  adapter("1-4", "0403:6001", "A9 X/3", 1);
  // All three ports share one serial number, two of them on socket 1-1 and one on 1-4, so all
  // expect the same identity.
  for (const auto& [tty, device] : {std::pair{"ttyUSB0", "1-1/1-1:1.0/ttyUSB0"},
                                    {"ttyUSB5", "1-1/1-1:1.0/ttyUSB5"},
                                    {"ttyUSB2", "1-4/1-4:1.0/ttyUSB2"}})
    Tty(tty, hub + device);
  // Without a serial the identity names the socket, here 1-2.3, which is the folder behind the
  // hub.
  adapter("1-2/1-2.3", "1a86:7523", "", 1);  // no serial number, behind a hub
  Tty("ttyUSB1", hub + "1-2/1-2.3/1-2.3:1.0/ttyUSB1");
  Tty("ttyUSB7", hub + "1-2/1-2.3/1-2.3:1.0/ttyUSB7");
  // With two interfaces the identity adds the interface part of the folder name, 1.1 or 1.0.
  // port_number 1 adds "port 1", while 0 adds nothing.
  adapter("1-3", "0403:6010", "FT2", 2);  // two interfaces, a second port on the first
  Tty("ttyUSB3", hub + "1-3/1-3:1.1/ttyUSB3");
  File(root / "sys/devices" / hub / "1-3/1-3:1.1/ttyUSB3/port_number", "0");
  Tty("ttyUSB4", hub + "1-3/1-3:1.0/ttyUSB4");
  File(root / "sys/devices" / hub / "1-3/1-3:1.0/ttyUSB4/port_number", "1");
  adapter("1-5", "2341:0043", "7503", 2);  // a modem-class port sits on its interface
  Tty("ttyACM0", hub + "1-5/1-5:1.0");
  Tty("ttyS0", "platform/serial8250/tty/ttyS0");
  // The serial is percent-encoded, with a space as %20 and a slash as %2F, so it stays one token
  // in the space-separated identity.
  const std::pair<std::string, std::string> cases[] = {
      {"/dev/ttyUSB0", "usb 0403:6001 serial A9%20X%2F3"},
      {"/dev/ttyUSB5", "usb 0403:6001 serial A9%20X%2F3"},
      {"/dev/ttyUSB2", "usb 0403:6001 serial A9%20X%2F3"},
      {"/dev/ttyUSB1", "usb 1a86:7523 at 1-2.3"},
      {"/dev/ttyUSB7", "usb 1a86:7523 at 1-2.3"},
      {"/dev/ttyUSB3", "usb 0403:6010 serial FT2 interface 1.1"},
      {"/dev/ttyUSB4", "usb 0403:6010 serial FT2 interface 1.0 port 1"},
      {"/dev/ttyACM0", "usb 2341:0043 serial 7503 interface 1.0"},
      {"/dev/ttyUSB9", ""},  // nothing under /sys
      {"/dev/ttyS0", ""},
      {"/dev/rfcomm0", ""},
  };
  for (const auto& [path, adapterId] : cases) EXPECT_EQ(DescribePort(path, Sys()).Adapter, adapterId) << path;
}

TEST_F(PortDescription, NamesTheProgramsHoldingAPort) {
  // held gets made-up holders and free gets none.
  TIdlePty held, free;
  ASSERT_FALSE(held.SlavePath.empty());
  // Two processes of one program and one of another have the terminal open; this process too.
  for (const auto& [pid, comm] : {std::pair{"101", "ModemManager"}, {"102", "ModemManager"}, {"103", "minicom"}}) {
    File(root / "proc" / pid / "comm", comm);
    fs::create_directories(root / "proc" / pid / "fd");
    fs::create_symlink(held.SlavePath, root / "proc" / pid / "fd" / "5");
  }
  // Pid 104 is passed to MarkHolders as the own pid, so its program is left out of the label.
  File(root / "proc/104/comm", "torvanic");
  fs::create_directories(root / "proc/104/fd");
  fs::create_symlink(held.SlavePath, root / "proc/104/fd/3");
  std::vector<TPortEntry> ports{DescribePort(held.SlavePath, Sys()), DescribePort(free.SlavePath, Sys())};
  // The stale InUseBy on a port no process holds must be cleared by MarkHolders.
  ports[1].InUseBy = "stale";
  MarkHolders(ports, (root / "proc").string(), 104);
  // Two ModemManager processes give a single name.
  EXPECT_EQ(PortLabel(ports[0]), "built-in serial port, in use by ModemManager, minicom");
  EXPECT_EQ(PortLabel(ports[1]), "built-in serial port");
}

TEST(PortWatch, SeesPortsComeAndGoAndNothingElse) {
  const fs::path dir = fs::temp_directory_path() / ("port-watch-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  TPortWatch watch(dir.string());
  ASSERT_TRUE(watch.Valid());
  // Nothing has changed yet, so no events are pending.
  EXPECT_FALSE(watch.TakeEvents());
  std::ofstream(dir / "random") << "x";
  // A plain file named "random" is not reported.
  EXPECT_FALSE(watch.TakeEvents());
  fs::create_symlink("/dev/null", dir / "ttyUSB0");
  EXPECT_TRUE(watch.TakeEvents());
  // The permission change on "random" and the rename of a port-named entry are taken together in
  // one call.
  fs::permissions(dir / "random", fs::perms::owner_read);
  fs::rename(dir / "ttyUSB0", dir / "ttyACM3");
  EXPECT_TRUE(watch.TakeEvents());
  fs::remove(dir / "ttyACM3");
  EXPECT_TRUE(watch.TakeEvents());
  // TakeEvents consumes what it reports, so a second call with no new changes gives false.
  EXPECT_FALSE(watch.TakeEvents());
  fs::remove_all(dir);
  // A watch on a folder that does not exist is not valid.
  EXPECT_FALSE(TPortWatch((dir / "none").string()).Valid());
}

}  // namespace
