#include "FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "SpeedoDevice.h"
#include "common/linux/FileHandle.h"

namespace {

// The file errors' patterns: %1 the file, %2 the system's reason.
constexpr const char* CannotOpen = Message::Phrase("Cannot open file \"%1\": %2");
constexpr const char* CannotRead = Message::Phrase("Cannot read file \"%1\": %2");
constexpr const char* CannotWrite = Message::Phrase("Cannot write file \"%1\": %2");
constexpr const char* TooLarge = Message::Phrase("The file \"%1\" is larger than 1 MB and was not read.");

[[noreturn]] void Fail(const char* pattern, const std::string& fileName, int err) {
  throw EFileError(TPhrases{{pattern, {fileName, std::strerror(err)}}});
}

// The folder part of a path ("." for a bare name) and the last component.
struct TSplitPath {
  std::string Dir, Base;
};
TSplitPath SplitPath(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return {std::string("."), path};
  return {slash == 0 ? std::string("/") : path.substr(0, slash), path.substr(slash + 1)};
}

// A symbolic link is written through: the file it points to is replaced, the link stays.
std::string ResolveTarget(const std::string& fileName) {
  struct stat st {};
  if (::lstat(fileName.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char* real = ::realpath(fileName.c_str(), nullptr);
    if (real) {
      std::string resolved(real);
      std::free(real);
      return resolved;
    }
  }
  return fileName;
}

void WriteAll(int fd, const std::string& content, const std::string& fileName) {
  size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(CannotWrite, fileName, errno);
    }
    done += static_cast<size_t>(n);
  }
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& fileName) {
  // O_NONBLOCK so that opening a pipe by mistake does not hang; it is refused below.
  TFileHandle fd(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.Get() < 0) {
    if (errno == ENOENT) return std::nullopt;
    Fail(CannotOpen, fileName, errno);
  }
  struct stat st {};
  if (::fstat(fd.Get(), &st) != 0) Fail(CannotRead, fileName, errno);
  if (S_ISDIR(st.st_mode)) Fail(CannotRead, fileName, EISDIR);
  if (!S_ISREG(st.st_mode)) Fail(CannotRead, fileName, EINVAL);
  if (static_cast<unsigned long long>(st.st_size) > MaxWholeFileSize)
    throw EFileError(TPhrases{{TooLarge, {fileName}}});

  std::string content;
  char buf[65536];
  for (;;) {
    // A file that grows while it is read stops one byte past the bound.
    if (content.size() > MaxWholeFileSize) throw EFileError(TPhrases{{TooLarge, {fileName}}});
    const size_t want = std::min(sizeof buf, MaxWholeFileSize + 1 - content.size());
    const ssize_t n = ::read(fd.Get(), buf, want);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(CannotRead, fileName, errno);
    }
    if (n == 0) break;
    content.append(buf, static_cast<size_t>(n));
  }
  return content;
}

void WriteWholeFile(const std::string& fileName, const std::string& content) {
  const std::string target = ResolveTarget(fileName);
  const auto [dir, base] = SplitPath(target);
  if (base.empty()) Fail(CannotWrite, fileName, EISDIR);

  // The new file takes the old one's permissions, or the usual ones for a new file.
  mode_t mode;
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) Fail(CannotWrite, fileName, EISDIR);
    // A file marked read-only is not replaced, not even by a user whom the system would let.
    if (::access(target.c_str(), W_OK) != 0) Fail(CannotWrite, fileName, errno);
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) Fail(CannotWrite, fileName, EACCES);
    mode = st.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }

  std::string tmp = (dir == "/" ? std::string("/") : dir + "/") + "." + base + ".XXXXXX";
  TFileHandle fd(::mkostemp(tmp.data(), O_CLOEXEC));
  if (fd.Get() < 0) Fail(CannotWrite, fileName, errno);
  try {
    WriteAll(fd.Get(), content, fileName);
    if (::fchmod(fd.Get(), mode) != 0) Fail(CannotWrite, fileName, errno);
    if (::fsync(fd.Get()) != 0) Fail(CannotWrite, fileName, errno);
    if (::close(fd.Release()) != 0) Fail(CannotWrite, fileName, errno);
    if (::rename(tmp.c_str(), target.c_str()) != 0) Fail(CannotWrite, fileName, errno);
  } catch (...) {
    ::unlink(tmp.c_str());
    throw;
  }
}

namespace {

// Gives the finished temporary file the name `target` unless the name is taken; false then. A hard
// link is refused by the system for any name that is there, a link included. Where the file system
// has no hard links (FAT on a memory stick), an empty file made exclusively holds the name first and
// the temporary file is renamed over it: a rename replaces a link itself, never what it points to.
bool PlaceNew(const std::string& tmp, const std::string& target) {
  if (::link(tmp.c_str(), target.c_str()) == 0) {
    ::unlink(tmp.c_str());
    return true;
  }
  if (errno == EEXIST) return false;
  if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOTSUP && errno != ENOSYS && errno != EMLINK)
    Fail(CannotWrite, target, errno);
  TFileHandle hold(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (!hold.Valid()) {
    if (errno == EEXIST) return false;
    Fail(CannotWrite, target, errno);
  }
  hold.Reset();
  if (::rename(tmp.c_str(), target.c_str()) != 0) {
    const int err = errno;
    ::unlink(target.c_str());
    Fail(CannotWrite, target, err);
  }
  return true;
}

}  // namespace

bool WriteNewFile(const std::string& fileName, const std::string& content) {
  const auto [dir, base] = SplitPath(fileName);
  if (base.empty()) Fail(CannotWrite, fileName, EISDIR);
  const mode_t mask = ::umask(0);
  ::umask(mask);

  // mkostemp makes its file with O_EXCL: a link planted under its name is refused, not followed.
  std::string tmp = (dir == "/" ? std::string("/") : dir + "/") + "." + base + ".XXXXXX";
  TFileHandle fd(::mkostemp(tmp.data(), O_CLOEXEC));
  if (fd.Get() < 0) Fail(CannotWrite, fileName, errno);
  try {
    WriteAll(fd.Get(), content, fileName);
    if (::fchmod(fd.Get(), 0666 & ~mask) != 0) Fail(CannotWrite, fileName, errno);
    if (::fsync(fd.Get()) != 0) Fail(CannotWrite, fileName, errno);
    if (::close(fd.Release()) != 0) Fail(CannotWrite, fileName, errno);
    if (PlaceNew(tmp, fileName)) return true;
  } catch (...) {
    ::unlink(tmp.c_str());
    throw;
  }
  ::unlink(tmp.c_str());
  return false;
}
