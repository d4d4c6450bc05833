// The history's system calls on Linux.
#include "HistorySystem.h"

#include "profile/SpeedoDevice.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

namespace HistorySystem {

namespace {
// The folder errors' patterns: %1 the folder, %2 the system's reason.
constexpr const char* CannotRead = Message::Phrase("Cannot read folder \"%1\": %2");
constexpr const char* CannotMake = Message::Phrase("Cannot make folder \"%1\": %2");

// Raises EFileError filled from `pattern` with the path and the system's text for `err`.
[[noreturn]] void Fail(const char* pattern, const std::string& path, int err) {
  throw EFileError(TPhrases{{pattern, {path, std::strerror(err)}}});
}
}  // namespace

char Separator() { return '/'; }

std::vector<TFile> ListFiles(const std::string& folder) {
  // The deleter closes the folder on every way out, the throw from Fail included.
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
  if (!dir) {
    if (errno == ENOENT) return {};
    Fail(CannotRead, folder, errno);
  }
  const std::time_t now = std::time(nullptr);
  std::vector<TFile> files;
  while (const dirent* d = ::readdir(dir.get())) {
    struct stat st {};
    // AT_SYMLINK_NOFOLLOW makes a link count as itself, so S_ISREG leaves links out, as it does
    // "." and "..". A name that vanished after readdir fails fstatat and is skipped.
    if (::fstatat(::dirfd(dir.get()), d->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    files.push_back({d->d_name, static_cast<uint64_t>(st.st_size), static_cast<int64_t>(now - st.st_mtime)});
  }
  return files;
}

void MakeFolders(const std::string& folder) {
  // The search starts at 1, so "/home/u/h" makes "/home", then "/home/u", then "/home/u/h". A part
  // that is already there gives EEXIST and is passed over.
  for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) Fail(CannotMake, part, errno);
    if (slash == std::string::npos) break;
  }
  struct stat st {};
  // Only the last path decides; a file under that name fails with ENOTDIR.
  if (::stat(folder.c_str(), &st) != 0) Fail(CannotMake, folder, errno);
  if (!S_ISDIR(st.st_mode)) Fail(CannotMake, folder, ENOTDIR);
}

bool RemoveFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

std::string UserDataFolder() {
  // XDG_DATA_HOME counts only as an absolute path; otherwise HOME is used.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') return data;
  if (const char* home = std::getenv("HOME"); home && home[0] != '\0') return std::string(home) + "/.local/share";
  return {};
}

TLocalTime LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  ::localtime_r(&now, &t);
  // tm_year counts from 1900 and tm_mon from 0.
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

}  // namespace HistorySystem
