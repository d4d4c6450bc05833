// The history's folder as anything may have left it: files under any names (entries' names with
// any numbers, temporary files, names no entry has), links to a file outside and folders under
// them, any contents; then the history's own work on it: names read, the listing, one entry added
// with small bounds, and each listed entry's file loaded as the History window loads it.
// Properties: a name read as an entry's has its fields within bounds and is made again from them;
// the listing holds exactly the regular files with entries' names, newest first; the added entry is
// whole under a name nothing had; no other file changes (none written through a link), only the
// oldest entries go, and only old temporary files besides; the bounds hold afterwards.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>

#include <fuzzer/FuzzedDataProvider.h>

#include "FuzzSupport.h"
#include "history/History.h"
#include "profile/SpedV4Device.h"

namespace {

namespace fs = std::filesystem;
using History::TEntry;

// A folder of this run's own, on a memory file system where there is one (the entry is flushed),
// removed at the end. Never destroyed itself: the removal runs after the statics' destructors.
const fs::path& Scratch() {
  static const fs::path& folder = *[] {
    std::string name = (fs::exists("/dev/shm") ? std::string("/dev/shm") : fs::temp_directory_path().string()) +
                       "/torvanic-fuzz-history-XXXXXX";
    if (!::mkdtemp(name.data())) FuzzFail("no scratch folder");
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(Scratch(), ignored);
    });
    return new fs::path(name);
  }();
  return folder;
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

auto Order(const TEntry& e) { return std::tie(e.Time, e.Sequence, e.Name); }

// The three seconds that the planted entries and the added one share.
HistorySystem::TLocalTime Second(int s) { return {2026, 12, 13, 10, 15, s}; }

std::string EntryName(FuzzedDataProvider& in) {
  const auto kind = in.ConsumeBool() ? History::hkWrite : History::hkRead;
  const std::string port = in.ConsumeBool() ? "ttyUSB0" : History::PortPart(in.ConsumeRandomLengthString(12));
  const std::string adapter = in.ConsumeBool() ? "" : History::NamePart(in.ConsumeRandomLengthString(12));
  const int sequence = in.ConsumeBool() ? in.ConsumeIntegralInRange(1, 4) : in.ConsumeIntegral<int>();
  return History::EntryName(Second(in.ConsumeIntegralInRange(0, 2)), kind, port, adapter, sequence);
}

std::string Name(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0: return EntryName(in);
    case 1:  // any digits where the number stands
      return "2026-12-13_10-15-0" + std::to_string(in.ConsumeIntegralInRange(0, 2)) + "_Read_ttyUSB0_" +
             std::to_string(in.ConsumeIntegral<uint64_t>()) + std::to_string(in.ConsumeIntegral<uint64_t>()) + ".spp";
    case 2: return "." + EntryName(in) + "." + in.ConsumeBytesAsString(in.ConsumeIntegralInRange(0, 7));
    default: return in.ConsumeRandomLengthString(48);
  }
}

// A name read as an entry's: fields within bounds, and the name made from them reads the same.
void CheckName(const std::string& name) {
  const auto e = History::ParseEntryName(name);
  if (!e) return;
  FuzzCheck(e->Sequence >= 1 && e->Sequence <= History::MaxSequence, "sequence out of bounds");
  FuzzCheck(!e->Port.empty(), "an entry without a port");
  const auto again = History::ParseEntryName(History::EntryName(e->Time, e->Kind, e->Port, e->Adapter, e->Sequence));
  FuzzCheck(again && again->Time == e->Time && again->Kind == e->Kind && again->Port == e->Port &&
                again->Adapter == e->Adapter && again->Sequence == e->Sequence,
            "an entry's name is not made again from its fields");
}

enum TType { tFile, tLink, tFolder };
struct TPlanted {
  TType Type;
  std::string Content;
  bool Old;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const fs::path folder = Scratch() / "h", outside = Scratch() / "outside";
  fs::remove_all(folder);
  fs::create_directory(folder);
  { std::ofstream(outside, std::ios::binary) << "outside"; }

  std::map<std::string, TPlanted> planted;
  for (int n = in.ConsumeIntegralInRange(0, 10); n > 0; --n) {
    std::string name = Name(in);
    std::replace(name.begin(), name.end(), '/', '_');
    std::replace(name.begin(), name.end(), '\0', '_');
    const TPlanted p{static_cast<TType>(in.ConsumeIntegralInRange(0, 2)), in.ConsumeRandomLengthString(300),
                     in.ConsumeBool()};
    CheckName(name);
    if (name.empty() || name == "." || name == ".." || name.size() > 255 || planted.count(name)) continue;
    const fs::path path = folder / name;
    if (p.Type == tLink)
      fs::create_symlink(outside, path);
    else if (p.Type == tFolder)
      fs::create_directory(path);
    else
      std::ofstream(path, std::ios::binary) << p.Content;
    if (p.Old && p.Type == tFile) fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(48));
    planted.emplace(name, p);
  }

  const History::TBounds bounds{in.ConsumeIntegralInRange<size_t>(1, 8), in.ConsumeIntegralInRange<uint64_t>(0, 4000)};
  const auto now = Second(in.ConsumeIntegralInRange(0, 2));
  History::THistory history(folder.string(), bounds, [now] { return now; });

  // The listing: the regular files whose names are entries', newest first.
  const auto before = history.List();
  size_t expected = 0;
  for (const auto& [name, p] : planted) expected += p.Type == tFile && History::ParseEntryName(name);
  FuzzCheck(before.size() == expected, "the listing misses an entry or holds another file");
  for (size_t i = 1; i < before.size(); ++i) FuzzCheck(Order(before[i]) < Order(before[i - 1]), "not newest first");
  for (const auto& e : before) {
    TSpedV4Device profile;
    profile.Clear();
    try {
      profile.LoadFromFile(e.Path);
    } catch (const EFileError&) {
    }
  }

  TSpedV4Device profile;
  profile.Clear();
  profile.SetY(40, in.ConsumeIntegral<uint8_t>());
  std::string added;
  try {
    added = history.Add(in.ConsumeBool() ? History::hkWrite : History::hkRead, "/dev/ttyUSB0", "", profile);
  } catch (const EFileError&) {
    FuzzFail("an entry could not be added");
  }
  const std::string addedName = fs::path(added).filename().string();
  FuzzCheck(!planted.count(addedName), "the entry took a name that was there");
  FuzzCheck(fs::is_regular_file(fs::symlink_status(added)) && ReadAll(added) == profile.SaveToText(),
            "the entry is not whole");
  FuzzCheck(ReadAll(outside) == "outside", "written through a link");

  // Every planted thing is as it was, or it was an entry among the oldest, or an old temporary file.
  const auto after = history.List();
  FuzzCheck(after.size() <= bounds.MaxEntries || after.size() == 1, "more entries than the bounds");
  FuzzCheck(std::any_of(after.begin(), after.end(), [&](const TEntry& e) { return e.Path == added; }),
            "the new entry is not listed");
  for (const auto& [name, p] : planted) {
    const fs::path path = folder / name;
    const auto status = fs::symlink_status(path);
    if (!fs::exists(status)) {
      const bool entry = p.Type == tFile && History::ParseEntryName(name);
      const bool leftover = p.Type == tFile && p.Old && name[0] == '.';
      FuzzCheck(entry || leftover, "a file that is no entry was removed");
      if (entry)
        for (const auto& kept : after)
          FuzzCheck(kept.Path == added || Order(*History::ParseEntryName(name)) < Order(kept),
                    "a newer entry went first");
      continue;
    }
    FuzzCheck(p.Type != tLink || fs::is_symlink(status), "a link was replaced");
    FuzzCheck(p.Type != tFolder || fs::is_directory(status), "a folder was replaced");
    FuzzCheck(p.Type != tFile || ReadAll(path) == p.Content, "a file was changed");
  }
  return 0;
}
