// The controller commands of torvanic-cli: ports, check, test, read, write, verify. Everything
// that is sent, and when, and what the history keeps, is the controller library's flows (Flows.h);
// this file gives them the command line's port session and says what came of them.
#include "CliCommands.h"

#include "CliLog.h"
#include "CliOutput.h"
#include "CliSystem.h"
#include "Interrupt.h"
#include "Translate.h"
#include "controller/ConnectionCheck.h"
#include "controller/Flows.h"
#include "controller/PortSession.h"
#include "profile/SpedV4Device.h"
#include "serial/ComPort.h"
#include "serial/PortList.h"
#include "settings/SharedSettings.h"

#include <chrono>
#include <cstdlib>
#include <memory>

namespace Cli {

namespace {

// Shown through Tr, in the user's language.
const char* const NotConnected = Cli::TrNoop("ESC not connected");
const char* const DownloadFailed = Cli::TrNoop("Download failed. Please check ESC connections.");
const char* const UploadFailed = Cli::TrNoop("Upload failed. Please check ESC connections.");
const char* const UploadGarbled =
    Cli::TrNoop("Upload failed: the ESC's replies were garbled, so nothing was taken. Please check the cable.");
const char* const DownloadGarbled =
    Cli::TrNoop("Download failed: the ESC's replies were garbled. Please check the cable.");

// After a signal, a register command that is still waiting this long for its reply (a silent
// controller waits up to 1.5 s) is left unanswered, so that the program ends within a second. An
// answering controller's command takes about 40 ms and always finishes.
constexpr auto ReplyGrace = std::chrono::milliseconds(300);

// What the interrupt note reports.
TProgress FProgress;
std::string FCurrentPort;
int FDone = 0;  // controllers written in this run
bool FSeries = false;  // a series runs: the interrupt note ends with its count
Flows::TSeriesCount FSeriesCount;

// A transfer has ended: Ctrl+C, if it came, ends the command here; otherwise the progress is done with.
void CheckTransferEnd() {
  Interrupt::Check();
  FProgress = TProgress();
}

// One controller command's time on a port: opened as every controller command opens it, closed
// (DTR and RTS lowered) on every path out, also when Ctrl+C ends the command.
class TSession : public Flows::TSession {
 public:
  explicit TSession(const std::string& name) {
    FCurrentPort = name;
    // The program's own tests run it against the simulated controller, which answers at once, and
    // set this to leave out the 40 ms pause that a real controller needs before its reply. Never
    // with a real controller, whose replies would be read before they come: only the simulator's
    // pseudo-terminal is paced so, whatever the environment holds.
    if (const char* pace = std::getenv("TORVANIC_CLI_SIMULATOR_PACE");
        pace && std::string(pace) == "1" && CliSystem::IsPseudoTerminal(name)) {
      FPort.SetCommandPause(std::chrono::milliseconds(0));
      FPort.SetReplyWait(std::chrono::milliseconds(150));
    }
    FPort.SetFrameLog(FrameLog());
    Transfer::OpenController(FPort, name);
    FPort.SetWaitHook([] {
      if (Interrupt::Requested() && Interrupt::Since() > ReplyGrace) throw Interrupt::TInterrupted{};
    });
  }
  ~TSession() override {
    FPort.SetWaitHook({});
    FPort.Close();
  }
  TSession(const TSession&) = delete;
  TSession& operator=(const TSession&) = delete;

  TComPort& Port() override { return FPort; }
  Transfer::TProgressSink& Progress() override { return FProgress; }
  bool Probe() override {
    Interrupt::Check();
    const bool connected = Flows::TSession::Probe();
    Interrupt::Check();
    return connected;
  }
  void TransferEnded() override { CheckTransferEnd(); }
  int LastReplyCount() const override { return FPort.LastReplyCount(); }
  void SetReplyWait(std::chrono::milliseconds wait) override { FPort.SetReplyWait(wait); }

 private:
  TComPort FPort;
};

// A command on `port`, in a session of the command line's own.
Flows::TCommand On(const std::string& port) {
  return {[](const std::string& name) { return std::make_unique<TSession>(name); }, port};
}

// A port's line of result: "/dev/ttyUSB0: ESC not connected".
std::string PortSays(const std::string& port, const std::string& what) {
  //: A port's line of result: %1 the port, %2 what came of the command there.
  return Format(Cli::Tr("%1: %2"), {port, what});
}

// The ports as the editor lists them, in the editor's order, each with what the editor says of it
// (who holds a port included: a command run once can afford the look at every process).
std::vector<TPortEntry> ListPorts() {
  auto ports = ListSerialPorts();
  MarkHolders(ports);
  return ports;
}

// What PortLabel says of a port, in the user's language: the port list's own words translated, an
// adapter's product name as the adapter gives it.
std::string HumanLabel(const TPortEntry& port) {
  [[maybe_unused]] static const char* const ListWords[] = {
      Cli::TrNoop("built-in serial port"), Cli::TrNoop("Bluetooth serial port"), Cli::TrNoop("USB serial adapter")};
  const std::string description = Cli::Tr(port.Description.c_str());
  return port.InUseBy.empty() ? description : Format(Cli::Tr("%1, in use by %2"), {description, port.InUseBy});
}

// Says what came of a Write on `port` (the port's line of result, and the history's note) and
// returns its status.
int Tell(const std::string& port, const Flows::TOutcome& outcome) {
  using Flows::TEnd;
  switch (outcome.End) {
    case TEnd::NotConnected: Print(PortSays(port, Cli::Tr(NotConnected))); return esController;
    case TEnd::NotOpened:
      Print(Format(Cli::Tr("%1: cannot be opened"), {port}));
      Say(Cli::Tr(outcome.Notes));
      return esPort;
    case TEnd::BackupFailed:
    case TEnd::BackupGarbled:
    case TEnd::BackupNotKept: {
      const std::string failure =
          outcome.End == TEnd::BackupNotKept
              ? Format(Cli::Tr("the backup could not be kept: %1"), {Cli::Tr(outcome.Notes)})
              : Format(Cli::Tr("the backup read failed: %1"),
                       {Cli::Tr(outcome.End == TEnd::BackupGarbled ? UploadGarbled : UploadFailed)});
      Print(Format(Cli::Tr("%1: nothing was written: %2"), {port, failure}));
      return esController;
    }
    case TEnd::Failed:
    case TEnd::Garbled:
      Print(PortSays(port, Cli::Tr(outcome.End == TEnd::Garbled ? DownloadGarbled : DownloadFailed)));
      return esController;
    case TEnd::ChangedElsewhere: return TellChanged(port, outcome);
    case TEnd::Done: break;
  }
  if (outcome.FirstContact)
    Say(PortSays(port, Cli::Tr("first contact: the history knows nothing of this controller, so nothing was compared")));
  Print(PortSays(port, Cli::Tr("written and verified")));
  SayHistoryNotKept(outcome.Notes);
  ++FDone;
  return esOK;
}

// Writes `profile` to the controller on `port` as the window's Write does; prints the port's line
// of result and returns its status. The profile the controller then holds goes into the history.
// With the backup, the Write is checked: it stops when the controller was changed elsewhere,
// unless `force`.
int WriteOne(const std::string& port, const TSpedV4Device& profile, bool backup, bool force) {
  Flows::TOutcome outcome;
  try {
    Flows::TCommand command = On(port);
    command.CheckChanges = backup;
    command.Force = force;
    outcome = Flows::Write(command, profile, backup);
  } catch (const EComError& e) {
    outcome.End = Flows::TEnd::NotOpened;
    outcome.Notes = e.Phrases;
  }
  return Tell(port, outcome);
}

// A series of controllers on one adapter, one after the other, until Ctrl+C.
[[noreturn]] void WriteSeries(const std::string& port, const TSpedV4Device& profile, bool backup) {
  std::string told;  // why the port could not be opened, said once a wait
  Flows::TSeriesHooks hooks;
  hooks.Waiting = [&](bool forController) {
    told.clear();
    Say(Format(forController ? Cli::Tr("waiting for a controller on %1 (Ctrl+C ends)")
                             : Cli::Tr("unplug the controller from %1"),
               {port}));
  };
  hooks.Probed = [&](const TPhrases& failure) {
    const std::string text = failure.empty() ? std::string() : Cli::Tr(failure);
    if (!text.empty() && text != told) Say(text);
    told = text;
  };
  hooks.Written = [&](const Flows::TOutcome& outcome) {
    if (Tell(port, outcome) == esOK) Print(Format(Cli::Tr("done %1"), {std::to_string(FDone)}));
  };
  hooks.Counted = [](const Flows::TSeriesItem& item) { FSeriesCount = item.Count; };
  hooks.Pause = [](std::chrono::milliseconds time) { return Interrupt::WaitFor(time); };
  FSeries = true;
  Flows::WriteSeries(On(port), profile, backup, hooks);
  throw Interrupt::TInterrupted{};
}

const char* const CannotWrite = Cli::TrNoop("Cannot write file \"%1\": %2");

// The new file must be allowed before anything is sent: not there yet (or --force), and its
// folder must take it.
void CheckTarget(const std::string& file, bool force) {
  std::string reason;
  switch (CliSystem::PathKind(file, reason)) {
    case CliSystem::pkFolder: throw TUsageError(Format(Cli::Tr(CannotWrite), {file, CliSystem::FolderReason()}));
    case CliSystem::pkFile:
      if (!force) throw TUsageError(Format(Cli::Tr("%1 exists; --force replaces it"), {file}));
      break;
    case CliSystem::pkUnknown: throw TUsageError(Format(Cli::Tr(CannotWrite), {file, reason}));
    case CliSystem::pkMissing: break;
  }
  reason = CliSystem::NewFileRefusal(file);
  if (!reason.empty()) throw TUsageError(Format(Cli::Tr(CannotWrite), {file, reason}));
}

std::string FrequencyOfCode(uint8_t code) {
  for (int i = 0; i < TSpedV4Device::FrequencyCount; ++i)
    if (TSpedV4Device::V4Frequencies[i].Code == code) return TSpedV4Device::V4Frequencies[i].Name;
  return "code " + std::to_string(code);
}

}  // namespace

std::string InterruptNote() {
  // A series' count follows the note on a line of its own. A controller interrupted in the middle
  // of its Write is not counted.
  if (FSeries) {
    FSeries = false;
    return InterruptNote() + "\n" + Cli::Tr(TPhrases{Flows::SeriesSummary(FSeriesCount)});
  }
  if (FProgress.Started())
    return Format(FProgress.Writing() ? Cli::Tr("interrupted on %1 after %2 of %3 registers: the controller holds part of "
                                           "the new profile; write it again")
                                      : Cli::Tr("interrupted on %1 after %2 of %3 registers; nothing was saved"),
                  {FCurrentPort, std::to_string(FProgress.Steps()), std::to_string(FProgress.Maximum())});
  if (FDone > 0)
    return Format(FDone == 1 ? Cli::Tr("interrupted after %1 controller written") : Cli::Tr("interrupted after %1 controllers written"),
                  {std::to_string(FDone)});
  return Cli::Tr("interrupted");
}

// The port the editor remembers (the user's choice in the window) is marked.
int Ports(const TOptions& options) {
  const auto ports = ListPorts();
  const TPortEntry* remembered = FindChoice(ports, SharedSettings::RememberedPort());
  if (options.Json) {
    std::vector<std::string> items;
    for (const auto& p : ports)
      items.push_back(JsonObject({{"path", JsonString(p.Path)},
                                  {"label", JsonString(PortLabel(p))},
                                  {"remembered", &p == remembered ? "true" : "false"}}));
    Print(JsonObject({{"ports", JsonArray(items)}}));
  } else {
    for (const auto& p : ports)
      Print(p.Path + "  " + HumanLabel(p) + (&p == remembered ? Cli::Tr("  (the editor's port)") : ""));
  }
  if (ports.empty()) Say(Cli::Tr("no serial port can be opened; \"torvanic-cli check\" tells why"));
  return esOK;
}

int Check(const std::string& requested, const TOptions& options) {
  std::string port = requested;
  if (port.empty()) {
    const auto ports = ListPorts();
    if (!ports.empty()) port = ports.front().Path;
  }
  const TCheckInput in = SystemCheckInput();
  const auto findings = Flows::Check(On(port), in);
  Print(options.Json ? FindingsJson(port, findings) : FindingsText(findings));
  bool silent = false;
  for (const auto& f : findings) {
    if (f.Kind == fkConnected) return esOK;
    silent = silent || f.Kind == fkSilent || f.Kind == fkLoopBack || f.Kind == fkGarbled;
  }
  return silent ? esController : esPort;
}

int Test(const std::string& port) {
  const bool connected = Flows::Test(On(port)).End == Flows::TEnd::Done;
  Print(connected ? Cli::Tr("ESC connected") : Cli::Tr(NotConnected));
  return connected ? esOK : esController;
}

// Says why a Read or a Verify of `port` took nothing and returns the status; esOK when it is Done.
// `incomplete` ends the message when a reply did not come complete (replies out of step say
// themselves that nothing was taken).
int ReadStatus(const std::string& port, Flows::TEnd end, const std::string& incomplete) {
  switch (end) {
    case Flows::TEnd::Done: return esOK;
    case Flows::TEnd::NotConnected: Say(PortSays(port, Cli::Tr(NotConnected))); break;
    case Flows::TEnd::Garbled: Say(PortSays(port, Cli::Tr(UploadGarbled))); break;
    default: Say(PortSays(port, Cli::Tr(UploadFailed) + incomplete)); break;
  }
  return esController;
}

int Read(const std::string& port, const std::string& file, const TOptions& options) {
  CheckTarget(file, options.Force);
  TSpedV4Device profile;
  profile.Clear();
  const Flows::TOutcome outcome = Flows::Read(On(port), profile, [&](const TSpedV4Device&) {
    CheckTarget(file, options.Force);  // a file that appeared meanwhile is not replaced either
    profile.SaveToFile(file);
  });
  if (const int status = ReadStatus(port, outcome.End, Cli::Tr(" Nothing was saved.")); status != esOK) return status;
  Print(Format(Cli::Tr("%1: read into %2"), {port, file}));
  SayHistoryNotKept(outcome.Notes);
  return esOK;
}

int Write(const std::string& file, const std::vector<std::string>& ports, const TOptions& options) {
  if (options.Repeat && ports.size() != 1) throw TUsageError(Cli::Tr("--repeat takes exactly one port"));
  TSpedV4Device profile;
  LoadProfile(file, profile);
  if (options.Repeat) WriteSeries(ports.front(), profile, options.Backup);
  int status = esOK;
  for (const auto& port : ports) {
    Interrupt::Check();
    const int result = WriteOne(port, profile, options.Backup, options.Force);
    if (result == esOK) continue;
    if (status == esOK) status = result;
    if (!options.KeepGoing) break;
  }
  return status;
}

int Verify(const std::string& file, const std::string& port, const TOptions& options) {
  TSpedV4Device profile;
  LoadProfile(file, profile);
  const Flows::TOutcome outcome = Flows::Verify(On(port), profile);
  if (const int status = ReadStatus(port, outcome.End, ""); status != esOK) return status;
  std::vector<std::string> lines, items;
  for (const auto& d : outcome.Differences) {
    if (d.Entry < 0) {
      const std::string a = FrequencyOfCode(d.File), b = FrequencyOfCode(d.Controller);
      lines.push_back(Format(Cli::Tr("frequency: file %1, controller %2"), {a, b}));
      items.push_back(
          JsonObject({{"setting", JsonString("frequency")}, {"file", JsonString(a)}, {"controller", JsonString(b)}}));
      continue;
    }
    lines.push_back(Format(Cli::Tr("entry %1 (X %2): file Y %3, controller Y %4"),
                           {std::to_string(d.Entry), std::to_string(profile.GetPoint(d.Entry).X),
                            std::to_string(d.File), std::to_string(d.Controller)}));
    items.push_back(JsonObject({{"entry", std::to_string(d.Entry)},
                                {"file", std::to_string(d.File)},
                                {"controller", std::to_string(d.Controller)}}));
  }
  if (options.Json) {
    Print(JsonObject({{"file", JsonString(file)},
                      {"port", JsonString(port)},
                      {"equal", lines.empty() ? "true" : "false"},
                      {"differences", JsonArray(items)}}));
  } else if (lines.empty()) {
    Print(Format(Cli::Tr("%1: the controller holds %2"), {port, file}));
  } else {
    for (const auto& line : lines) Print(line);
  }
  return lines.empty() ? esOK : esController;
}

int DiffController(const std::string& file, const std::string& port, const TOptions& options) {
  TSpedV4Device profile, held;
  LoadProfile(file, profile);
  held.Clear();
  const Flows::TOutcome outcome = Flows::Read(On(port), held);
  if (const int status = ReadStatus(port, outcome.End, ""); status != esOK) return status;
  SayHistoryNotKept(outcome.Notes);
  TSpedV4Device written;  // the file as the controller would hold it
  Flows::AsWritten(profile, written);
  const Compare::TChanges changes = Compare::Between(written, held);
  PrintChanges(changes, file, port, options.Json);
  return changes.Same() ? esOK : esController;
}

}  // namespace Cli
