#pragma once
// The history of what was on a controller: after every Read and every Write that succeeded, the
// profile goes into a folder of its own, one .spp file per entry, named so that a file manager
// sorts the entries by time and shows what each was:
//   2026-12-13_10-15-02_Write_ttyUSB0_FTDI-A9X3KQ2.spp
// the date and local time, Read or Write, the port, the adapter where it is known; a further entry
// of the same second ends in "_2", "_3", ... An entry never replaces anything in the folder: a name
// that is taken (by another program adding in the same second, or by anything else) is passed over
// for the next number. The folder is kept within bounds, the oldest entries removed first; files
// whose names are not an entry's are never touched, but for the temporary files that writing an
// entry left behind more than a day ago. No Qt: the command line keeps the same history as the
// editor.

#include "HistorySystem.h"
#include "common/Phrase.h"
#include "controller/RegisterMap.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class TSpeedoDevice;
class TSpedV4Device;

namespace History {

enum TKind { hkRead, hkWrite };

// The folder holds at most MaxEntries entries and MaxBytes bytes of them.
struct TBounds {
  size_t MaxEntries = 1000;
  uint64_t MaxBytes = 50ull * 1024 * 1024;
};

// The largest number an entry's name carries; a name with a larger one is no entry's.
constexpr int MaxSequence = 999999999;

struct TEntry {
  std::string Path;  // the entry's file: the folder and Name
  std::string Name;
  HistorySystem::TLocalTime Time;
  int Sequence = 1;  // 2, 3, ... for the further entries of one second
  TKind Kind = hkRead;
  std::string Port, Adapter;  // as the name gives them ("ttyUSB0", "FTDI-A9X3KQ2"); Adapter may be empty
  uint64_t Size = 0;
};

// `text` as a part of a file name on any system: letters, digits, '.' and '-' are kept, every run of
// other bytes becomes one '-'; no '-' or '.' at either end; at most 40 bytes.
std::string NamePart(const std::string& text);
// The port as the name shows it: "/dev/ttyUSB0" -> "ttyUSB0", "/dev/pts/3" -> "pts-3",
// "\\.\COM10" -> "COM10".
std::string PortPart(const std::string& port);
// The adapter as the name shows it, from what the port list says of it (TPortEntry's Description
// and Adapter): its maker or chip and its serial number, else its USB ID ("FTDI-A9X3KQ2",
// "CH340-CH341-1a86-7523"). Empty for a port that is no known adapter.
std::string AdapterPart(const std::string& description, const std::string& adapter);

// The file name of an entry; `port` and `adapter` already name parts (PortPart, AdapterPart).
std::string EntryName(const HistorySystem::TLocalTime& time, TKind kind, const std::string& port,
                      const std::string& adapter, int sequence = 1);
// The entry a file name stands for; none for a name that is not an entry's.
std::optional<TEntry> ParseEntryName(const std::string& name);

// "Read" or "Write".
const char* KindName(TKind kind);
// "2026-12-13 10:15:02".
std::string TimeText(const HistorySystem::TLocalTime& time);

// The history's folder: TORVANIC_HISTORY_DIR when it is set (tests set it, so that they never touch
// the user's), else torvanic/history in the user's data folder; empty when the system names none.
std::string Folder();

class THistory {
 public:
  using TClock = std::function<HistorySystem::TLocalTime()>;
  explicit THistory(std::string folder = Folder(), TBounds bounds = {}, TClock clock = HistorySystem::LocalNow);

  // Adds `profile` as an entry (the folder is made when it is missing) and returns its file; then
  // removes the oldest entries beyond the bounds, never the new one, and the temporary files that
  // writing an entry left more than a day ago. `port` is the port's path or
  // name, `adapter` an AdapterPart. Raises EFileError with the system's reason when the entry
  // cannot be written; nothing is left half-written then.
  std::string Add(TKind kind, const std::string& port, const std::string& adapter, const TSpeedoDevice& profile);
  // The entries, newest first. Raises EFileError when the folder cannot be read.
  std::vector<TEntry> List() const;
  const std::string& FolderPath() const { return FFolder; }

 private:
  std::vector<TEntry> OldestFirst(const std::vector<HistorySystem::TFile>& files) const;
  static int NextSequence(const std::vector<TEntry>& entries, const HistorySystem::TLocalTime& time);
  void Trim(std::vector<TEntry>& entries, const std::string& kept);
  void RemoveLeftovers(const std::vector<HistorySystem::TFile>& files);

  std::string FFolder;
  TBounds FBounds;
  TClock FClock;
};

// The profile that a controller holds after a Write of `written` that read every value back equal,
// as a Read of it gives it: the 96 values fitted, the deadband found, both frequencies the forward
// one.
void AsWritten(const TSpedV4Device& written, TSpedV4Device& held);

// Adds `profile` to the history in Folder() for the controller on `port`, its adapter looked up
// from the port. Empty when it was kept, else why not (for one line to the user); never raises.
TPhrases Record(TKind kind, const std::string& port, const TSpedV4Device& profile);

// Record of a Read whose 96 curve registers and frequency register came back in `regs`: the
// profile as a Read gives it (a backup before a Write keeps it this way).
TPhrases RecordRead(const std::string& port, const Transfer::TRegisterFile& regs);

}  // namespace History
