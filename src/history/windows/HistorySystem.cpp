// The history's system calls on Windows, through the wide calls, so that a user folder with any
// letters (C:\Users\Jürgen\AppData\Local) is reached.
#include "HistorySystem.h"

#include "common/windows/WinText.h"
#include "profile/SpeedoDevice.h"

#include <windows.h>

namespace HistorySystem {

namespace {
// The folder errors' patterns: %1 the folder, %2 the system's reason.
constexpr const char* CannotRead = Message::Phrase("Cannot read folder \"%1\": %2");
constexpr const char* CannotMake = Message::Phrase("Cannot make folder \"%1\": %2");

[[noreturn]] void Fail(const char* pattern, const std::string& path, DWORD error) {
  throw EFileError(TPhrases{{pattern, {path, SystemErrorText(error)}}});
}
}  // namespace

char Separator() { return '\\'; }

std::vector<TFile> ListFiles(const std::string& folder) {
  WIN32_FIND_DATAW found{};
  HANDLE find = ::FindFirstFileExW(Widen(folder + "\\*").c_str(), FindExInfoBasic, &found, FindExSearchNameMatch,
                                   nullptr, 0);
  if (find == INVALID_HANDLE_VALUE) {
    const DWORD error = ::GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return {};
    Fail(CannotRead, folder, error);
  }
  FILETIME now{};
  ::GetSystemTimeAsFileTime(&now);
  const auto ticks = [](const FILETIME& t) {
    return static_cast<int64_t>((uint64_t(t.dwHighDateTime) << 32) | t.dwLowDateTime);
  };
  std::vector<TFile> files;
  do {
    if (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) continue;
    // File times count 100 ns steps.
    files.push_back({Narrow(found.cFileName), (uint64_t(found.nFileSizeHigh) << 32) | found.nFileSizeLow,
                     (ticks(now) - ticks(found.ftLastWriteTime)) / 10000000});
  } while (::FindNextFileW(find, &found));
  ::FindClose(find);
  return files;
}

// Each folder on the way is made in turn; only whether the last one is there in the end counts
// (the drive "C:" or a network share's first parts cannot be made and need not be).
void MakeFolders(const std::string& folder) {
  DWORD error = ERROR_SUCCESS;
  for (size_t sep = folder.find_first_of("\\/", 3);; sep = folder.find_first_of("\\/", sep + 1)) {
    const std::string part = folder.substr(0, sep);
    if (!::CreateDirectoryW(Widen(part).c_str(), nullptr)) error = ::GetLastError();
    if (sep == std::string::npos) break;
  }
  const DWORD attributes = ::GetFileAttributesW(Widen(folder).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) Fail(CannotMake, folder, error ? error : ::GetLastError());
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) Fail(CannotMake, folder, ERROR_DIRECTORY);
}

bool RemoveFile(const std::string& path) { return ::DeleteFileW(Widen(path).c_str()) != 0; }

std::string UserDataFolder() {
  wchar_t buffer[MAX_PATH * 2];
  const DWORD n = ::GetEnvironmentVariableW(L"LOCALAPPDATA", buffer, MAX_PATH * 2);
  if (n == 0 || n >= MAX_PATH * 2) return {};
  return Narrow(std::wstring(buffer, n));
}

TLocalTime LocalNow() {
  SYSTEMTIME t{};
  ::GetLocalTime(&t);
  return {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
}

}  // namespace HistorySystem
