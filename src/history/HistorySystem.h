#pragma once
// What the history asks of the system: a folder's files, making a folder, removing a file, the
// user's data folder and the local time. linux/HistorySystem.cpp and windows/HistorySystem.cpp
// answer it. Paths are UTF-8.

#include <cstdint>
#include <string>
#include <vector>

namespace HistorySystem {

// The separator the system writes between a folder and a name.
char Separator();

struct TFile {
  std::string Name;        // without the folder
  uint64_t Size = 0;       // bytes
  int64_t AgeSeconds = 0;  // since it was last written, by the system's clock
};
// The regular files in `folder`, those whose names begin with '.' too (links and folders are left
// out); none when it is not there. Raises EFileError when it cannot be read.
std::vector<TFile> ListFiles(const std::string& folder);

// Makes `folder` and the folders above it that are missing. Raises EFileError with the system's
// reason when one cannot be made.
void MakeFolders(const std::string& folder);

// Removes the file; false when it could not be removed (it stays).
bool RemoveFile(const std::string& path);

// The user's own data folder ($XDG_DATA_HOME or ~/.local/share on Linux, %LOCALAPPDATA% on
// Windows); empty when the system does not say where it is.
std::string UserDataFolder();

// The local time now.
struct TLocalTime {
  int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
  auto operator<=>(const TLocalTime&) const = default;
};
TLocalTime LocalNow();

}  // namespace HistorySystem
