// The command line's entry and file checks on Linux.
#include "CliSystem.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/utsname.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

// On Linux the entry point hands argc and argv to RunCli unchanged.
int main(int argc, char** argv) { return RunCli(argc, argv); }

namespace CliSystem {

bool ErrorIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

TPathKind PathKind(const std::string& path, std::string& reason) {
  struct stat st {};
  // stat follows symbolic links, so a link to a folder counts as pkFolder; any other existing
  // node, such as a device or a fifo, counts as pkFile.
  if (::stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? pkFolder : pkFile;
  reason = std::strerror(errno);
  // Only ENOENT means missing; EACCES on a parent folder or ENOTDIR give pkUnknown, with the
  // system's reason in `reason`.
  return errno == ENOENT ? pkMissing : pkUnknown;
}

std::string FolderReason() { return std::strerror(EISDIR); }

std::string NewFileRefusal(const std::string& file) {
  const size_t slash = file.find_last_of('/');
  // Examples: "log.txt" gives ".", "/log.txt" gives "/", "out/log.txt" gives "out".
  const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : file.substr(0, slash);
  // Creating an entry needs write and search permission on the folder; access checks them with the
  // real user and group IDs.
  if (::access(dir.c_str(), W_OK | X_OK) != 0) return std::strerror(errno);
  return {};
}

bool IsPseudoTerminal(const std::string& port) {
  // Only a character device whose major number lies from 136 to 143 counts; a missing path or a
  // regular file gives false.
  constexpr unsigned PtySlaveFirstMajor = 136, PtySlaveLastMajor = 143;
  struct stat st {};
  return ::stat(port.c_str(), &st) == 0 && S_ISCHR(st.st_mode) && ::major(st.st_rdev) >= PtySlaveFirstMajor &&
         ::major(st.st_rdev) <= PtySlaveLastMajor;
}

std::string PlatformName() {
  struct utsname name {};
  if (::uname(&name) != 0) return "Linux";
  return std::string(name.sysname) + " " + name.release + " " + name.machine;
}

}  // namespace CliSystem
