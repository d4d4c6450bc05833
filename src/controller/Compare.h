#pragma once
// What differs between two profiles as a controller would hold them, and the history's entry that
// says what this program last saw on a controller: the Write's check (Flows.h) stops a Write when
// the controller no longer holds what that entry holds, and both programs show the differences.

#include "history/History.h"

#include <optional>
#include <string>
#include <vector>

class TSpedV4Device;

namespace Compare {

// An entry whose output differs: its X, and its Y in each profile.
struct TEntryChange {
  int Entry = 0;
  int X = 0;
  int Here = 0, Controller = 0;
};

// The differences between a profile "here" (the open one, a file, what the history last saw) and
// the controller's. The frequencies are indices into TSpedV4Device::V4Frequencies.
struct TChanges {
  std::vector<TEntryChange> Entries;
  int DeadbandHere = 0, DeadbandController = 0;
  int ForwardHere = 0, ForwardController = 0;
  int BrakeHere = 0, BrakeController = 0;

  bool DeadbandDiffers() const { return DeadbandHere != DeadbandController; }
  bool ForwardDiffers() const { return ForwardHere != ForwardController; }
  bool BrakeDiffers() const { return BrakeHere != BrakeController; }
  // Nothing differs: "The same".
  bool Same() const { return Entries.empty() && !DeadbandDiffers() && !ForwardDiffers() && !BrakeDiffers(); }
};

// Compares two profiles as a Read of the controller gives them (a file as Flows::AsWritten makes
// it): the 96 outputs, the deadband, the frequencies. A Read's fitting is not undone by writing
// its result again, so both sides must come from registers the same way: a profile read from the
// controller, kept in the history, or made by AsWritten. Breakpoints do not count.
TChanges Between(const TSpedV4Device& here, const TSpedV4Device& controller);

// An output value in per cent of the full output (255).
double OutputPercent(int y);

// The newest of `entries` (newest first, as THistory::List gives them) that this program made on
// the adapter `adapter` (an AdapterPart; empty for a port that is no known adapter); when there is
// none, the newest that names no adapter and was made on the port `port` (a PortPart).
std::optional<History::TEntry> LastSeen(const std::vector<History::TEntry>& entries, const std::string& port,
                                        const std::string& adapter);

}  // namespace Compare
