// Whole-file reads and writes on Windows, through the wide calls, so that a path with any letters
// (C:\Users\Jürgen\Modelle\Buggy ü.spp) is reached as the user typed it.
#include "FileIO.h"

#include "SpeedoDevice.h"
#include "common/windows/WinText.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// The file errors' patterns: %1 the file, %2 the system's reason.
constexpr const char* CannotOpen = Message::Phrase("Cannot open file \"%1\": %2");
constexpr const char* CannotRead = Message::Phrase("Cannot read file \"%1\": %2");
constexpr const char* CannotWrite = Message::Phrase("Cannot write file \"%1\": %2");
constexpr const char* TooLarge = Message::Phrase("The file \"%1\" is larger than 1 MB and was not read.");

[[noreturn]] void Fail(const char* pattern, const std::string& fileName, const std::string& reason) {
  throw EFileError(TPhrases{{pattern, {fileName, reason}}});
}

[[noreturn]] void Fail(const char* pattern, const std::string& fileName, DWORD error) {
  Fail(pattern, fileName, SystemErrorText(error));
}

// The folder part of a path ("." for a bare name) and the last component; either slash parts.
struct TSplitPath {
  std::string Dir, Base;
};
TSplitPath SplitPath(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  if (slash == std::string::npos) return {std::string("."), path};
  return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

void WriteAll(HANDLE file, const std::string& content, const std::string& fileName) {
  size_t done = 0;
  while (done < content.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(content.size() - done, 1 << 20));
    DWORD n = 0;
    if (!::WriteFile(file, content.data() + done, chunk, &n, nullptr)) Fail(CannotWrite, fileName, ::GetLastError());
    done += n;
  }
}

// A new file beside the target, made by this call alone (CREATE_NEW): ".NAME.NNNNNN".
TWinHandle CreateTemporary(const TSplitPath& split, const std::string& fileName, std::wstring& tmp) {
  const std::wstring dir = split.Dir == "." ? std::wstring() : Widen(split.Dir);
  for (unsigned attempt = 0;; ++attempt) {
    tmp = dir + L"." + Widen(split.Base) + L"." +
          std::to_wstring((::GetCurrentProcessId() * 7919u + ::GetTickCount() + attempt) % 1000000u);
    TWinHandle h(::CreateFileW(tmp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (h.Valid()) return h;
    const DWORD error = ::GetLastError();
    if ((error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) || attempt >= 100)
      Fail(CannotWrite, fileName, error);
  }
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& fileName) {
  const std::wstring wide = Widen(fileName);
  const DWORD attributes = ::GetFileAttributesW(wide.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
    Fail(CannotRead, fileName, std::strerror(EISDIR));
  TWinHandle file(::CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.Valid()) {
    const DWORD error = ::GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return std::nullopt;
    Fail(CannotOpen, fileName, error);
  }
  // A device ("COM1", "NUL") or a pipe is no profile.
  if (::GetFileType(file.Get()) != FILE_TYPE_DISK) Fail(CannotRead, fileName, std::strerror(EINVAL));
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(file.Get(), &size)) Fail(CannotRead, fileName, ::GetLastError());
  if (static_cast<unsigned long long>(size.QuadPart) > MaxWholeFileSize)
    throw EFileError(TPhrases{{TooLarge, {fileName}}});
  std::string content;
  char buf[65536];
  for (;;) {
    // A file that grows while it is read stops one byte past the bound.
    if (content.size() > MaxWholeFileSize) throw EFileError(TPhrases{{TooLarge, {fileName}}});
    const DWORD want = static_cast<DWORD>(std::min<size_t>(sizeof buf, MaxWholeFileSize + 1 - content.size()));
    DWORD n = 0;
    if (!::ReadFile(file.Get(), buf, want, &n, nullptr)) Fail(CannotRead, fileName, ::GetLastError());
    if (n == 0) break;
    content.append(buf, n);
  }
  return content;
}

void WriteWholeFile(const std::string& fileName, const std::string& content) {
  const TSplitPath split = SplitPath(fileName);
  if (split.Base.empty()) Fail(CannotWrite, fileName, std::strerror(EISDIR));
  const std::wstring target = Widen(fileName);
  const DWORD attributes = ::GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) Fail(CannotWrite, fileName, std::strerror(EISDIR));
    // A file marked read-only is not replaced.
    if (attributes & FILE_ATTRIBUTE_READONLY) Fail(CannotWrite, fileName, ERROR_ACCESS_DENIED);
  }

  std::wstring tmp;
  TWinHandle file = CreateTemporary(split, fileName, tmp);
  try {
    WriteAll(file.Get(), content, fileName);
    if (!::FlushFileBuffers(file.Get())) Fail(CannotWrite, fileName, ::GetLastError());
    file.Reset();
    // The new text takes the old file's place in one step; the old file stays whole until then.
    if (!::MoveFileExW(tmp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      Fail(CannotWrite, fileName, ::GetLastError());
  } catch (...) {
    file.Reset();
    ::DeleteFileW(tmp.c_str());
    throw;
  }
}

bool WriteNewFile(const std::string& fileName, const std::string& content) {
  const TSplitPath split = SplitPath(fileName);
  if (split.Base.empty()) Fail(CannotWrite, fileName, std::strerror(EISDIR));
  std::wstring tmp;
  TWinHandle file = CreateTemporary(split, fileName, tmp);
  try {
    WriteAll(file.Get(), content, fileName);
    if (!::FlushFileBuffers(file.Get())) Fail(CannotWrite, fileName, ::GetLastError());
    file.Reset();
    // Without MOVEFILE_REPLACE_EXISTING the move is refused for any name that is there, a link or a
    // junction included: nothing is replaced and nothing is written through.
    if (::MoveFileExW(tmp.c_str(), Widen(fileName).c_str(), MOVEFILE_WRITE_THROUGH)) return true;
    const DWORD error = ::GetLastError();
    if (error != ERROR_ALREADY_EXISTS && error != ERROR_FILE_EXISTS) Fail(CannotWrite, fileName, error);
  } catch (...) {
    file.Reset();
    ::DeleteFileW(tmp.c_str());
    throw;
  }
  ::DeleteFileW(tmp.c_str());
  return false;
}
