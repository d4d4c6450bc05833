// The history of torvanic-cli: every Read and Write that succeeded is kept as an entry by the
// controller's flows, as in the editor (Flows.h, History.h); here what the user is told of it, and
// the command that lists the entries.
#include "CliCommands.h"

#include "CliOutput.h"
#include "Translate.h"
#include "history/History.h"

#include <algorithm>
#include <cstdio>

namespace Cli {

void SayHistoryNotKept(const TPhrases& failure) {
  static bool told = false;
  if (failure.empty() || told) return;
  told = true;
  Say(Format(Cli::Tr("the history could not be kept: %1"), {Cli::Tr(failure)}));
}

namespace {

// "2026-12-13 10:15:02" written the way the user's language writes dates ("13.12.2026 10:15:02").
std::string LocalTime(const std::string& time) {
  //: The time of a history entry: %1 the year, %2 the month, %3 the day (two digits each but the
  //: year), %4 the time of day (10:15:02).
  return Format(Cli::Tr("%1-%2-%3 %4"), {time.substr(0, 4), time.substr(5, 2), time.substr(8, 2), time.substr(11)});
}

}  // namespace

int ListHistory(const TOptions& options) {
  History::THistory history;
  const auto entries = history.List();
  if (options.Json) {
    std::vector<std::string> items;
    for (const auto& e : entries) {
      std::string time = History::TimeText(e.Time);
      time[10] = 'T';
      items.push_back(JsonObject({{"time", JsonString(time)},
                                  {"kind", JsonString(e.Kind == History::hkWrite ? "write" : "read")},
                                  {"port", JsonString(e.Port)},
                                  {"adapter", JsonString(e.Adapter)},
                                  {"file", JsonString(e.Path)}}));
    }
    Print(JsonObject({{"folder", JsonString(history.FolderPath())}, {"entries", JsonArray(items)}}));
    return esOK;
  }
  // The kind padded to the longer of the two words, so that the ports stand in one column.
  const std::string write = Cli::Tr("Write"), read = Cli::Tr("Read");
  const size_t width = std::max(TextWidth(write), TextWidth(read));
  for (const auto& e : entries) {
    const std::string& kind = e.Kind == History::hkWrite ? write : read;
    const std::string line = LocalTime(History::TimeText(e.Time)) + "  " + kind + std::string(width - TextWidth(kind), ' ') +
                             "  " + e.Port + (e.Adapter.empty() ? "" : "  " + e.Adapter) + "  " + e.Path;
    Print(line);
  }
  if (entries.empty()) Say(Format(Cli::Tr("the history is empty (%1)"), {history.FolderPath()}));
  return esOK;
}

}  // namespace Cli
