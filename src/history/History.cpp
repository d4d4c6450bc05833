#include "History.h"

#include "common/Phrase.h"
#include "profile/FileIO.h"
#include "profile/SpeedoDevice.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <tuple>

namespace History {

namespace {

constexpr size_t MaxPart = 40;
const char* const Extension = ".spp";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNameChar(char c) {
  return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.' || c == '-';
}
bool AllDigits(const std::string& s) { return !s.empty() && std::all_of(s.begin(), s.end(), IsDigit); }

bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == separator)
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

// "2026-12-13" or "10-15-02": three numbers of the given widths parted by '-'.
bool ParseTriple(const std::string& text, int firstWidth, int& a, int& b, int& c) {
  const auto parts = Split(text, '-');
  if (parts.size() != 3 || static_cast<int>(parts[0].size()) != firstWidth || parts[1].size() != 2 ||
      parts[2].size() != 2)
    return false;
  for (const auto& p : parts)
    if (!AllDigits(p)) return false;
  a = std::atoi(parts[0].c_str());
  b = std::atoi(parts[1].c_str());
  c = std::atoi(parts[2].c_str());
  return true;
}

// The word after `key ` in an adapter's identity ("usb 0403:6001 serial A9X3KQ2"); empty when none.
std::string WordAfter(const std::string& text, const std::string& key) {
  const auto words = Split(text, ' ');
  for (size_t i = 0; i + 1 < words.size(); ++i)
    if (words[i] == key) return words[i + 1];
  return {};
}

auto Order(const TEntry& e) { return std::tie(e.Time, e.Sequence, e.Name); }

// A run of digits as a number up to `max`; none beyond it (a name may carry any number of digits).
std::optional<int> BoundedNumber(const std::string& digits, int max) {
  if (!AllDigits(digits)) return std::nullopt;
  int n = 0;
  for (char c : digits) {
    if (n > (max - (c - '0')) / 10) return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

// A temporary file that an entry's writing left behind when it was stopped midway: ".NAME.XXXXXX",
// NAME an entry's, six letters or digits after it (on Windows up to six digits).
bool IsLeftover(const std::string& name) {
  const size_t dot = name.rfind('.');
  if (name.empty() || name[0] != '.' || dot == std::string::npos || dot < 2 || name.size() - dot - 1 > 6 ||
      dot + 1 == name.size())
    return false;
  for (size_t i = dot + 1; i < name.size(); ++i)
    if (!IsNameChar(name[i]) || name[i] == '.' || name[i] == '-') return false;
  return ParseEntryName(name.substr(1, dot - 1)).has_value();
}

constexpr int64_t LeftoverAge = 24 * 60 * 60;  // seconds
// Names tried after the first when others are taken meanwhile (by a program adding in the same
// second, or by anything else that is there under an entry's name and not listed as one).
constexpr int MoreNames = 100;
// The phrase of FileIO's writing errors: %1 the file, %2 the system's reason.
constexpr const char* CannotWrite = Message::Phrase("Cannot write file \"%1\": %2");

}  // namespace

std::string NamePart(const std::string& text) {
  std::string part;
  for (char c : text) {
    if (IsNameChar(c))
      part += c;
    else if (!part.empty() && part.back() != '-')
      part += '-';
  }
  if (part.size() > MaxPart) part.resize(MaxPart);
  while (!part.empty() && (part.back() == '-' || part.back() == '.')) part.pop_back();
  size_t start = 0;
  while (start < part.size() && part[start] == '.') ++start;
  return part.substr(start);
}

std::string PortPart(const std::string& port) {
  std::string name = port;
  for (const char* prefix : {"/dev/", "\\\\.\\"})
    if (StartsWith(name, prefix)) name = name.substr(std::string(prefix).size());
  const std::string part = NamePart(name);
  return part.empty() ? "port" : part;
}

std::string AdapterPart(const std::string& description, const std::string& adapter) {
  if (adapter.empty()) return {};
  // The maker after the product ("FT232R USB UART, FTDI"), else the chip ("CH340/CH341 (1a86:7523)").
  std::string maker = description;
  if (const size_t comma = maker.rfind(", "); comma != std::string::npos) maker = maker.substr(comma + 2);
  if (const size_t paren = maker.find(" ("); paren != std::string::npos) maker = maker.substr(0, paren);
  if (NamePart(maker).empty()) maker = "usb";
  std::string id = WordAfter(adapter, "serial");
  if (id.empty()) id = WordAfter(adapter, "usb");
  return NamePart(maker + "-" + id);
}

const char* KindName(TKind kind) { return kind == hkWrite ? "Write" : "Read"; }

std::string TimeText(const HistorySystem::TLocalTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.Year % 10000, t.Month % 100, t.Day % 100,
                t.Hour % 100, t.Minute % 100, t.Second % 100);
  return text;
}

std::string EntryName(const HistorySystem::TLocalTime& time, TKind kind, const std::string& port,
                      const std::string& adapter, int sequence) {
  std::string name = TimeText(time);
  std::replace(name.begin(), name.end(), ' ', '_');
  std::replace(name.begin(), name.end(), ':', '-');
  // Appended piece by piece: g++ 12 warns falsely about "_" + std::string at -O2.
  for (const std::string& part : {std::string(KindName(kind)), port, adapter,
                                  sequence > 1 ? std::to_string(sequence) : std::string()})
    if (!part.empty()) name.append(1, '_').append(part);
  return name.append(Extension);
}

std::optional<TEntry> ParseEntryName(const std::string& name) {
  const std::string ext = Extension;
  if (name.size() <= ext.size() || name.compare(name.size() - ext.size(), ext.size(), ext) != 0) return std::nullopt;
  const auto fields = Split(name.substr(0, name.size() - ext.size()), '_');
  if (fields.size() < 4 || fields.size() > 6) return std::nullopt;
  TEntry e;
  e.Name = name;
  auto& t = e.Time;
  if (!ParseTriple(fields[0], 4, t.Year, t.Month, t.Day) || !ParseTriple(fields[1], 2, t.Hour, t.Minute, t.Second))
    return std::nullopt;
  if (fields[2] == "Read")
    e.Kind = hkRead;
  else if (fields[2] == "Write")
    e.Kind = hkWrite;
  else
    return std::nullopt;
  e.Port = fields[3];
  std::vector<std::string> rest(fields.begin() + 4, fields.end());
  if (!rest.empty() && AllDigits(rest.back())) {  // an adapter's part starts with its maker or chip
    const auto sequence = BoundedNumber(rest.back(), MaxSequence);
    if (!sequence || *sequence < 2) return std::nullopt;
    e.Sequence = *sequence;
    rest.pop_back();
  }
  if (rest.size() > 1) return std::nullopt;
  if (!rest.empty()) e.Adapter = rest.front();
  for (const std::string* part : {&e.Port, &e.Adapter})
    if (*part != NamePart(*part) || (part == &e.Port && part->empty())) return std::nullopt;
  return e;
}

std::string Folder() {
  if (const char* own = std::getenv("TORVANIC_HISTORY_DIR"); own && own[0] != '\0') return own;
  const std::string data = HistorySystem::UserDataFolder();
  if (data.empty()) return {};
  const char sep = HistorySystem::Separator();
  return data + sep + "torvanic" + sep + "history";
}

THistory::THistory(std::string folder, TBounds bounds, TClock clock)
    : FFolder(std::move(folder)), FBounds(bounds), FClock(std::move(clock)) {}

std::vector<TEntry> THistory::OldestFirst(const std::vector<HistorySystem::TFile>& files) const {
  std::vector<TEntry> entries;
  for (const auto& file : files) {
    auto entry = ParseEntryName(file.Name);
    if (!entry) continue;
    entry->Path = FFolder + HistorySystem::Separator() + file.Name;
    entry->Size = file.Size;
    entries.push_back(std::move(*entry));
  }
  std::sort(entries.begin(), entries.end(), [](const TEntry& a, const TEntry& b) { return Order(a) < Order(b); });
  return entries;
}

std::vector<TEntry> THistory::List() const {
  auto entries = OldestFirst(HistorySystem::ListFiles(FFolder));
  std::reverse(entries.begin(), entries.end());
  return entries;
}

std::string THistory::Add(TKind kind, const std::string& port, const std::string& adapter,
                          const TSpeedoDevice& profile) {
  if (FFolder.empty()) throw EFileError(TPhrases{{Message::Phrase("The system names no folder for the user's data"), {}}});
  HistorySystem::MakeFolders(FFolder);
  const auto files = HistorySystem::ListFiles(FFolder);
  auto entries = OldestFirst(files);
  const auto now = FClock();
  TEntry added;
  added.Time = now;
  added.Sequence = NextSequence(entries, now);
  const std::string text = profile.SaveToText();
  added.Size = text.size();
  // The entry takes a name nothing has: one that is taken meanwhile is left as it is, and the next
  // number is tried.
  for (int tried = 0;; ++tried, ++added.Sequence) {
    added.Name = EntryName(now, kind, PortPart(port), NamePart(adapter), added.Sequence);
    added.Path = FFolder + HistorySystem::Separator() + added.Name;
    if (WriteNewFile(added.Path, text)) break;
    if (tried == MoreNames || added.Sequence == MaxSequence)
      throw EFileError(TPhrases{{CannotWrite, {added.Path, std::strerror(EEXIST)}}});
  }
  entries.push_back(added);
  Trim(entries, added.Path);
  RemoveLeftovers(files);
  return added.Path;
}

// One above every entry of that second; past the largest number, the smallest free one.
int THistory::NextSequence(const std::vector<TEntry>& entries, const HistorySystem::TLocalTime& time) {
  std::set<int> taken;
  for (const auto& e : entries)
    if (e.Time == time) taken.insert(e.Sequence);
  if (taken.empty()) return 1;
  if (*taken.rbegin() < MaxSequence) return *taken.rbegin() + 1;
  int free = 1;
  while (taken.count(free)) ++free;
  return free;
}

void THistory::RemoveLeftovers(const std::vector<HistorySystem::TFile>& files) {
  for (const auto& file : files)
    if (file.AgeSeconds > LeftoverAge && IsLeftover(file.Name))
      HistorySystem::RemoveFile(FFolder + HistorySystem::Separator() + file.Name);
}

// `entries` oldest first. An entry that cannot be removed stays and counts on; the next goes.
void THistory::Trim(std::vector<TEntry>& entries, const std::string& kept) {
  size_t count = entries.size();
  uint64_t bytes = 0;
  for (const auto& e : entries) bytes += e.Size;
  for (const auto& e : entries) {
    if (count <= FBounds.MaxEntries && bytes <= FBounds.MaxBytes) break;
    if (e.Path == kept || !HistorySystem::RemoveFile(e.Path)) continue;
    --count;
    bytes -= e.Size;
  }
}

}  // namespace History
