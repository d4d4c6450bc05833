/*
 * Answers questions about serial ports from the live system: which processes hold a terminal open
 * or locked, whether a device number belongs to a terminal driver, what access list a node
 * carries, which USB serial adapters are plugged in, and which rule files name them. The readers
 * of /proc and /sys take that root folder as an argument. PortHoldersOf stats each path once and
 * reads the lock table for it, then walks each process's descriptors a single time for all paths
 * together. Names taken from processes, sysfs and rule paths pass through ShownText before they
 * are kept.
 */
#include "SystemView.h"
#include "UsbChips.h"
#include "common/ShownText.h"

#include <dirent.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

// Picks process folders and descriptor entries out of /proc listings, passing over "self", "." and
// ".."; the empty string is not a number.
bool IsNumber(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// rfind from position 0 can only match at the start, so the rest of the string is never scanned.
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Any process may give itself any name, control bytes included: it is only ever shown, escaped.
std::string ProcessName(const std::string& procDir, const std::string& pid) {
  return ShownText(ReadFirstLine(procDir + "/" + pid + "/comm"));
}

// The pseudo-terminal slaves have these majors; their minor is the terminal's index.
constexpr unsigned PtySlaveFirstMajor = 136, PtySlaveLastMajor = 143;
// A master end opened through the multiplexer stats as this device, so UsesOf tells masters by it
// and then asks fdinfo which terminal each one serves.
const dev_t PtmxDevice = ::makedev(5, 2);

bool IsPtySlave(dev_t rdev) { return ::major(rdev) >= PtySlaveFirstMajor && ::major(rdev) <= PtySlaveLastMajor; }

// True when the descriptor `fd` of the process under `pidDir` is the master end of the
// pseudo-terminal with this index (the kernel tells it as "tty-index" in the descriptor's info).
bool IsMasterOf(const std::string& pidDir, const std::string& fd, unsigned index) {
  // A missing fdinfo file or one without a tty-index line gives false.
  std::ifstream in(pidDir + "/fdinfo/" + fd);
  std::string line;
  while (std::getline(in, line))
    if (StartsWith(line, "tty-index:")) return std::strtoul(line.c_str() + 10, nullptr, 10) == index;
  return false;
}

// What one process does with a terminal: whether it has it open, and whether it holds the
// terminal's master end.
struct TUse {
  bool Open = false;
  bool Master = false;
};

// What the process under `pidDir` does with each of the terminals `rdevs`, from one pass over its
// descriptors.
std::vector<TUse> UsesOf(const std::string& pidDir, const std::vector<dev_t>& rdevs) {
  std::vector<TUse> uses(rdevs.size());
  const std::string fdDir = pidDir + "/fd";
  for (const auto& fd : ListDir(fdDir)) {
    if (!IsNumber(fd)) continue;
    struct stat st {};
    // stat follows the descriptor's link to the node it opened, so st_rdev is that device; a
    // process that exits meanwhile fails the stat and is passed over.
    if (::stat((fdDir + "/" + fd).c_str(), &st) != 0 || !S_ISCHR(st.st_mode)) continue;
    for (size_t i = 0; i < rdevs.size(); ++i) {
      // A direct match marks the terminal open; only failing that is a multiplexer descriptor
      // checked as the master of a pseudo-terminal slave, whose minor is its index.
      if (st.st_rdev == rdevs[i])
        uses[i].Open = true;
      else if (st.st_rdev == PtmxDevice && IsPtySlave(rdevs[i]) && IsMasterOf(pidDir, fd, ::minor(rdevs[i])))
        uses[i].Master = true;
    }
  }
  return uses;
}

// The processes holding an advisory lock on the node with this file system device and inode. A
// line reads "1: FLOCK  ADVISORY  WRITE 27399 00:1a:3 0 EOF"; waiting requests ("1: -> FLOCK ...")
// hold nothing.
std::vector<pid_t> LockHolders(const std::string& procDir, dev_t fsDev, ino_t inode) {
  std::vector<pid_t> pids;
  std::ifstream in(procDir + "/locks");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string number, kind, mode, access, where;
    long pid = 0;
    // The "->" test comes after two words because a waiting request has that extra token before
    // its kind.
    if (!(words >> number >> kind) || kind == "->" || !(words >> mode >> access >> pid >> where)) continue;
    unsigned maj = 0, min = 0;
    unsigned long long ino = 0;
    // The place field is hex major, hex minor, decimal inode: "00:1a:3" gives device 0:26 and
    // inode 3; entries without a positive pid are dropped.
    if (std::sscanf(where.c_str(), "%x:%x:%llu", &maj, &min, &ino) == 3 && ::makedev(maj, min) == fsDev &&
        ino == inode && pid > 0)
      pids.push_back(static_cast<pid_t>(pid));
  }
  return pids;
}

// Kernel modules whose binding to an interface marks a device as a serial adapter even when
// FindKnownChip does not know its numbers.
constexpr const char* SerialDrivers[] = {
    "ftdi_sio", "ch341",  "cp210x",   "pl2303",  "cdc_acm", "option",  "qcserial",   "usb_serial_simple", "xr_serial",
    "f81232",   "f81534", "mct_u232", "oti6858", "spcp8x5", "ark3116", "cypress_m8", "ti_usb_3410_5052"};

bool IsSerialDriver(const std::string& driver) {
  return std::any_of(std::begin(SerialDrivers), std::end(SerialDrivers), [&](const char* d) { return driver == d; });
}

std::string LinkName(const std::string& path) {
  char buf[4096];
  // readlink writes no terminating zero, so the length it returns builds the string; failure or an
  // empty target gives "".
  const ssize_t n = ::readlink(path.c_str(), buf, sizeof buf - 1);
  if (n <= 0) return {};
  const std::string target(buf, static_cast<size_t>(n));
  // The last path component: "../../../bus/usb/drivers/ftdi_sio" gives "ftdi_sio"; a target
  // without '/' is kept whole, as npos + 1 is 0.
  return target.substr(target.find_last_of('/') + 1);
}

// The interface made a port: "ttyUSB0" in its folder, or "tty/ttyACM0".
bool InterfaceHasTty(const std::string& dir) {
  for (const auto& name : ListDir(dir))
    if (StartsWith(name, "ttyUSB") || StartsWith(name, "ttyACM") || (name == "tty" && ListDir(dir + "/tty").size() > 2))
      return true;
  return false;
}

std::string NoLeadingZeros(const std::string& hex) {
  const size_t first = hex.find_first_not_of('0');
  // "00a3" gives "a3" and "0000" gives "0".
  return first == std::string::npos ? "0" : hex.substr(first);
}

}  // namespace

bool IsCharacterDevice(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}

// Unsorted, in readdir's order, "." and ".." included; a folder that cannot be opened gives an
// empty list.
std::vector<std::string> ListDir(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* d = ::opendir(dir.c_str())) {
    while (const dirent* e = ::readdir(d)) names.emplace_back(e->d_name);
    ::closedir(d);
  }
  return names;
}

// A missing file gives an empty string; the line ending is not kept.
std::string ReadFirstLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

std::vector<TPortHolder> PortHolders(const std::string& path, const std::string& procDir) {
  // front() has its element, as PortHoldersOf returns one list per path.
  return PortHoldersOf({path}, procDir).front();
}

std::vector<std::vector<TPortHolder>> PortHoldersOf(const std::vector<std::string>& paths, const std::string& procDir) {
  std::vector<std::vector<TPortHolder>> holders(paths.size());
  std::vector<dev_t> rdevs;
  // Paths that are not character devices are left out of rdevs, so their holder lists stay empty
  // and `at` maps the rest back.
  std::vector<size_t> at;  // which path each of rdevs belongs to
  std::vector<std::vector<pid_t>> locked;
  for (size_t i = 0; i < paths.size(); ++i) {
    struct stat node {};
    if (::stat(paths[i].c_str(), &node) != 0 || !S_ISCHR(node.st_mode)) continue;
    rdevs.push_back(node.st_rdev);
    at.push_back(i);
    locked.push_back(LockHolders(procDir, node.st_dev, node.st_ino));
  }
  // Without a terminal to look for, the walk over every process is skipped.
  if (rdevs.empty()) return holders;
  for (const auto& pid : ListDir(procDir)) {
    if (!IsNumber(pid)) continue;
    const auto uses = UsesOf(procDir + "/" + pid, rdevs);
    // stol cannot fail here, as IsNumber let only digits through.
    const auto number = static_cast<pid_t>(std::stol(pid));
    for (size_t k = 0; k < rdevs.size(); ++k) {
      const bool lock = std::find(locked[k].begin(), locked[k].end(), number) != locked[k].end();
      // A process that holds just the master end is not listed; one holding a lock is listed,
      // flagged, even with no descriptor open.
      if ((uses[k].Open && !uses[k].Master) || lock)
        holders[at[k]].push_back({number, ProcessName(procDir, pid), lock});
    }
  }
  return holders;
}

std::vector<TPortHolder> OtherHolders(const std::vector<TPortHolder>& holders, pid_t self) {
  std::vector<TPortHolder> others;
  std::copy_if(holders.begin(), holders.end(), std::back_inserter(others),
               [&](const TPortHolder& h) { return h.Pid != self; });
  return others;
}

std::string HolderNames(const std::vector<TPortHolder>& holders) {
  std::string text;
  for (const auto& h : holders)
    text += (text.empty() ? "" : ", ") + (h.Name.empty() ? std::string("a program") : h.Name) + " (process " +
            std::to_string(h.Pid) + ")";
  return text;
}

std::vector<TPortHolder> ProcessesNamed(const std::string& name, const std::string& procDir) {
  std::vector<TPortHolder> found;
  for (const auto& pid : ListDir(procDir))
    if (IsNumber(pid) && ProcessName(procDir, pid) == name)
      found.push_back({static_cast<pid_t>(std::stol(pid)), name, false});
  return found;
}

bool IsTerminalDevice(dev_t rdev, const std::string& procDir) {
  // A line reads "serial  /dev/ttyS  4  64-111  serial": name, node, major, minors, type.
  std::ifstream in(procDir + "/tty/drivers");
  std::string line;
  bool read = false;
  while (std::getline(in, line)) {
    read = true;
    std::istringstream words(line);
    std::string name, node, minors;
    unsigned maj = 0;
    // Lines of another major are passed over; for rdev 4:70 the line "serial /dev/ttyS 4 64-111
    // serial" matches the major.
    if (!(words >> name >> node >> maj >> minors) || maj != ::major(rdev)) continue;
    unsigned first = 0, last = 0;
    const int n = std::sscanf(minors.c_str(), "%u-%u", &first, &last);
    // A single minor such as "0" is a range of one.
    if (n == 1) last = first;
    // With 64-111 read, minor 70 lies in range and the device is a terminal.
    if (n >= 1 && ::minor(rdev) >= first && ::minor(rdev) <= last) return true;
  }
  // An unreadable or empty drivers file counts every device as a terminal.
  return !read;
}

std::vector<TAclEntry> ParseAcl(const std::string& bytes) {
  // A little-endian version word (2), then eight bytes per entry: tag, permissions, id.
  auto u16 = [&](size_t at) { return static_cast<uint16_t>(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8); };
  auto u32 = [&](size_t at) { return static_cast<uint32_t>(u16(at) | uint32_t(u16(at + 2)) << 16); };
  std::vector<TAclEntry> entries;
  // Four header bytes and whole eight-byte entries only: 28 bytes give three entries; any other
  // length or version gives none.
  if (bytes.size() < 4 || (bytes.size() - 4) % 8 != 0 || u32(0) != 2) return entries;
  for (size_t at = 4; at < bytes.size(); at += 8) entries.push_back({u16(at), u16(at + 2), u32(at + 4)});
  return entries;
}

std::vector<TAclEntry> ReadAccessAcl(const std::string& path) {
  char buf[1024];
  // An attribute larger than the buffer makes getxattr fail, and the result is then as empty as
  // for a node without one.
  const ssize_t n = ::getxattr(path.c_str(), "system.posix_acl_access", buf, sizeof buf);
  return n > 0 ? ParseAcl(std::string(buf, static_cast<size_t>(n))) : std::vector<TAclEntry>{};
}

std::vector<TUsbSerialChip> UsbSerialChips(const std::string& sysDir) {
  const std::string devices = sysDir + "/bus/usb/devices";
  std::vector<TUsbSerialChip> chips;
  auto names = ListDir(devices);
  // Sorted so that the chips come out in order and each device's interfaces can be found among the
  // same names.
  std::sort(names.begin(), names.end());
  for (const auto& name : names) {
    const std::string dir = devices + "/" + name;
    // Names with ':' are interfaces, such as "1-2:1.0"; "usbN" are root hubs.
    if (name.find(':') != std::string::npos || StartsWith(name, "usb") || name[0] == '.')
      continue;  // interfaces, root hubs
    TUsbSerialChip chip;
    chip.SysName = name;
    chip.Vendor = ShownText(ReadFirstLine(dir + "/idVendor"));
    chip.Product = ShownText(ReadFirstLine(dir + "/idProduct"));
    if (const TKnownChip* known = FindKnownChip(chip.Vendor, chip.Product)) {
      chip.Chip = known->Chip;
      chip.Module = known->Module;
    }
    bool serialDriver = false;
    for (const auto& iface : names) {
      // The colon in the prefix keeps "1-2" from claiming the interfaces of "1-2.3".
      if (!StartsWith(iface, (name + ":").c_str())) continue;
      const std::string driver = LinkName(devices + "/" + iface + "/driver");
      // The first interface with a bound driver names the chip's driver.
      if (!driver.empty() && chip.Driver.empty()) chip.Driver = ShownText(driver);
      serialDriver = serialDriver || IsSerialDriver(driver);
      chip.HasTty = chip.HasTty || InterfaceHasTty(devices + "/" + iface);
    }
    // A device is kept when its numbers are known or any of its interfaces is bound to a serial
    // driver.
    if (!chip.Chip.empty() || serialDriver) chips.push_back(chip);
  }
  return chips;
}

std::vector<std::string> RulesMatching(const std::vector<std::string>& dirs, const std::string& nameContains,
                                       const std::string& vendor, const std::string& product) {
  // Vendor "0403" and product "6001" give the key "403/6001/".
  const std::string productKey = NoLeadingZeros(vendor) + "/" + NoLeadingZeros(product) + "/";
  std::vector<std::string> seen, matching;
  for (const auto& dir : dirs) {
    auto names = ListDir(dir);
    std::sort(names.begin(), names.end());
    for (const auto& name : names) {
      // A name already read from an earlier folder is passed over, so the first folder in `dirs`
      // decides for each name.
      if (name.find(nameContains) == std::string::npos || std::find(seen.begin(), seen.end(), name) != seen.end())
        continue;
      seen.push_back(name);
      std::ifstream in(dir + "/" + name);
      std::string line;
      while (std::getline(in, line)) {
        const bool byProduct = line.find(productKey) != std::string::npos;
        // Needs the quoted vendor, "idVendor" and the quoted product all on one line.
        const bool byIds = line.find("\"" + vendor + "\"") != std::string::npos &&
                           line.find("idVendor") != std::string::npos &&
                           line.find("\"" + product + "\"") != std::string::npos;
        // Only lines beginning with '#' count as comments; the first matching line ends the file's
        // scan, so each file is listed once.
        if (line.find('#') != 0 && (byProduct || byIds)) {
          matching.push_back(ShownText(dir + "/" + name));
          break;
        }
      }
    }
  }
  return matching;
}

std::optional<TNodeStat> StatNode(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return TNodeStat{st.st_uid, st.st_gid, st.st_mode, S_ISCHR(st.st_mode)};
}

TUserInfo CurrentUser() {
  TUserInfo user;
  // The effective user, whose rights decide what the process may open.
  user.Uid = ::geteuid();
  user.Pid = ::getpid();
  if (const passwd* pw = ::getpwuid(user.Uid)) {
    user.Name = pw->pw_name;
    user.PrimaryGid = pw->pw_gid;
  } else {
    // Without a user database entry the name is the number itself.
    user.Name = std::to_string(user.Uid);
    user.PrimaryGid = ::getegid();
  }
  const int n = ::getgroups(0, nullptr);
  std::vector<gid_t> groups(n > 0 ? static_cast<size_t>(n) : 0);
  // The second call may return fewer groups than the first counted; the list is cut to what came
  // back, and to none on failure.
  if (n > 0) groups.resize(static_cast<size_t>(std::max(0, ::getgroups(n, groups.data()))));
  // The effective group is added as it need not be among the supplementary ones; it may appear
  // twice.
  groups.push_back(::getegid());
  user.SessionGroups.assign(groups.begin(), groups.end());
  return user;
}

bool GroupById(uint32_t gid, std::string& name, std::vector<std::string>& members) {
  const group* g = ::getgrgid(gid);
  if (!g) return false;
  // getgrgid's record is only valid until the next such call, so its name and members are copied
  // at once.
  name = g->gr_name;
  members.clear();
  // gr_mem ends with a null pointer.
  for (char** m = g->gr_mem; m && *m; ++m) members.emplace_back(*m);
  return true;
}
