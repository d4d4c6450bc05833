#pragma once
// The controller commands from start to end, the same for the window and the command line: Test,
// Read, Write (with the backup read before it when asked), Verify, the series of Writes on one
// adapter, and the connection check's probe. Each opens the port through the program's session
// (its window served, or its Ctrl+C watched), probes the controller, runs the transfer, closes the
// port, keeps what it saw in the history, and returns what came of it; the program only starts a
// flow and turns its outcome into pixels and words.
//
// Everything runs on the calling thread and blocks it, as the transfers do (Transfer.h).

#include "Compare.h"
#include "ConnectionCheck.h"
#include "Transfer.h"
#include "common/Phrase.h"
#include "profile/SpedV4Device.h"
#include "serial/PortList.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class TRegisterPort;

namespace Flows {

// One controller command's time on an open port; closing it (the destructor) lowers DTR and RTS.
// Each program has its own: the window stays served and takes no input meanwhile, the command line
// ends the command on Ctrl+C.
class TSession {
 public:
  virtual ~TSession() = default;
  virtual TRegisterPort& Port() = 0;
  virtual Transfer::TProgressSink& Progress() = 0;
  // The progress of the backup's reading before a Write; the Read's own unless the program tells
  // the two apart.
  virtual Transfer::TProgressSink& BackupProgress() { return Progress(); }
  // The connection probe: true when the controller answered.
  virtual bool Probe() { return Transfer::IsConnected(Port()); }
  // After each transfer, before anything is made of it: a program may end the command here.
  virtual void TransferEnded() {}
  // How many bytes the last register command's reply brought (the connection check tells by it).
  virtual int LastReplyCount() const = 0;
  // How long each reply byte is waited for from now on.
  virtual void SetReplyWait(std::chrono::milliseconds wait) = 0;
};

// Opens the port of that name for one command; raises EComError when it cannot be opened (and
// whatever else stops the command before anything is sent).
using TOpener = std::function<std::unique_ptr<TSession>(const std::string& port)>;

// Where a command runs and what it keeps.
struct TCommand {
  TCommand(TOpener open, std::string port) : Open(std::move(open)), Port(std::move(port)) {}
  TOpener Open;
  std::string Port;
  bool KeepHistory = true;    // Read and Write keep what they saw in the history
  std::string HistoryFolder;  // the history's folder; empty: History::Folder() at the time
  // A Write with the backup: the backup is compared with the profile the history last kept for
  // this controller (Compare::LastSeen, before the backup is kept), and when they differ nothing is
  // written and the backup is not kept (TEnd::ChangedElsewhere). Costs no frame beyond the
  // backup's reading.
  bool CheckChanges = false;
  bool Force = false;  // with CheckChanges: writes even when they differ
};

// What came of a flow.
enum class TEnd {
  NotConnected,   // the controller did not answer the probe; nothing else was sent
  Done,           // a Read or a Write: every reply whole and in step, every value read back equal
  Failed,         // a reply did not come whole, or a value did not read back equal
  Garbled,        // the replies fell out of step with the frames (Transfer.h)
  BackupFailed,   // the backup's reading failed as Failed says; nothing was written
  BackupGarbled,  // the backup's reading failed as Garbled says; nothing was written
  BackupNotKept,  // the backup could not go into the history (Notes say why); nothing was written
  NotOpened,      // the series only (the others raise EComError): the port could not be opened
  ChangedElsewhere,  // the checked Write: the controller no longer holds what the history last
                     // kept of it (changed elsewhere, or another controller); nothing was written
};

// A register that a Verify found different: Entry -1 is the frequency register.
struct TDifference {
  int Entry;
  uint8_t File, Controller;
};

struct TOutcome {
  TEnd End = TEnd::NotConnected;
  // Done: the profile a Read took, or the one the controller holds after a Write (AsWritten).
  std::shared_ptr<const TSpedV4Device> Profile;
  std::vector<std::string> Entries;  // the history's files this flow made, the backup's first
  // Done: why the history could not be kept (empty when it was); BackupNotKept: why the backup
  // could not; NotOpened: why the port could not be opened.
  TPhrases Notes;
  // The port, described as the history named its adapter when an entry was made.
  TPortEntry Port;
  std::vector<TDifference> Differences;  // Verify, when Done: the registers that differ
  // The checked Write: the history's entry that the backup was compared with, none on first
  // contact (the history knew nothing of this adapter or port; the Write went on); Changes, what
  // differs between that entry (Here) and the controller. ChangedElsewhere: Profile is the
  // controller's.
  std::optional<History::TEntry> LastSeen;
  bool FirstContact = false;
  Compare::TChanges Changes;
};

// The profile that a controller holds after a Write of `written` that read every value back equal,
// as a Read of it gives it: the 96 values fitted, the deadband found, both frequencies the forward
// one.
void AsWritten(const TSpedV4Device& written, TSpedV4Device& held);

// The connection probe alone: Done or NotConnected.
TOutcome Test(const TCommand& command);

// Reads the controller's profile into `profile` in place (as the editor's Read gives it: fitted,
// the deadband found). Any end but Done leaves `profile` exactly as it was. When Done, `take` (if
// given) gets the profile after the port is closed and before it is kept in the history; what it
// raises ends the flow there, nothing kept.
TOutcome Read(const TCommand& command, TSpedV4Device& profile,
              const std::function<void(const TSpedV4Device&)>& take = {});

// Writes `profile`; with `backup`, first reads the controller's profile into the history in the
// same session, and writes nothing when that fails, nor when the command's check finds the
// controller changed (CheckChanges). The written profile goes into the history.
TOutcome Write(const TCommand& command, const TSpedV4Device& profile, bool backup);

// Reads the controller's registers and compares them with those of `profile` (the frequency and
// entries 0 to its last); the differences in Differences. Nothing is kept in the history.
TOutcome Verify(const TCommand& command, const TSpedV4Device& profile);

// The checks of one port with its probe; of the machine when no port is named.
std::vector<TFinding> Check(const TCommand& command, const TCheckInput& in);

// A series' count so far: the controllers written and verified, and those that were not.
struct TSeriesCount {
  int Written = 0, Failed = 0;
};

// One controller of a series, as its Write ended.
struct TSeriesItem {
  int Number = 0;                              // counted from 1
  std::chrono::system_clock::time_point Time;  // when its Write ended
  TOutcome Outcome;
  TSeriesCount Count;  // the series' count with this controller
};

// The count in words, for the end of a series: "7 written, 1 failed".
TPhrase SeriesSummary(const TSeriesCount& count);

// What a series tells, and how it waits.
struct TSeriesHooks {
  // A wait begins: for a controller, or for it to go.
  std::function<void(bool forController)> Waiting;
  // A probe of the wait did not end it: why the port could not be opened, empty when it could.
  std::function<void(const TPhrases& failure)> Probed;
  // A Write ended (NotOpened among its ends).
  std::function<void(const TOutcome& written)> Written;
  // Waits `time`; true ends the series.
  std::function<bool(std::chrono::milliseconds time)> Pause;
  // After Written: the controller's number and time, and the count so far.
  std::function<void(const TSeriesItem& item)> Counted;
  // Asked before each probe: true ends the series there, nothing more sent (a program's Stop,
  // which also cancels a transfer under way through its progress sink).
  std::function<bool()> Stopping;
};

// A series of controllers on one adapter, one after the other: waits for a controller (probing
// about once a second), writes it, waits for it to go, until the hooks' Pause or Stopping ends it.
// A controller that fails stops nothing: the series waits for it to go, as for one written.
// Returns the count.
TSeriesCount WriteSeries(const TCommand& command, const TSpedV4Device& profile, bool backup,
                         const TSeriesHooks& hooks);

}  // namespace Flows
