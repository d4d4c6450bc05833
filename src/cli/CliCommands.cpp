// The controller commands of torvanic-cli: ports, check, test, read, write, verify. Everything
// that is sent, and when, is the controller library's (Transfer.h, PortSession.h); this file only
// chooses what to run and says what came of it.
#include "CliCommands.h"

#include "CliLog.h"
#include "CliOutput.h"
#include "CliSystem.h"
#include "Interrupt.h"
#include "Translate.h"
#include "controller/ConnectionCheck.h"
#include "controller/PortSession.h"
#include "controller/PortSettings.h"
#include "controller/RegisterMap.h"
#include "controller/Transfer.h"
#include "history/History.h"
#include "profile/SpedV4Device.h"
#include "serial/ComPort.h"
#include "serial/PortList.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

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

// While --repeat waits for the next controller, a probe waits this long for each reply byte
// instead of the command's half second, so that an adapter with no controller behind it is probed
// about once a second rather than every three. An answering controller's reply comes within a few
// milliseconds of the 40 ms pause; a missed reply here only delays the write to the next probe.
constexpr auto WaitingReplyWait = std::chrono::milliseconds(100);

// What the interrupt note reports.
TProgress FProgress;
std::string FCurrentPort;
int FDone = 0;  // controllers written in this run

// One controller command's time on a port: opened as every controller command opens it, closed
// (DTR and RTS lowered) on every path out, also when Ctrl+C ends the command.
class TSession {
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
  ~TSession() {
    FPort.SetWaitHook({});
    FPort.Close();
  }
  TSession(const TSession&) = delete;
  TSession& operator=(const TSession&) = delete;

  TComPort& Port() { return FPort; }
  bool Probe() {
    Interrupt::Check();
    const bool connected = Transfer::IsConnected(FPort);
    Interrupt::Check();
    return connected;
  }

 private:
  TComPort FPort;
};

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

// A transfer has ended: Ctrl+C, if it came, ends the command here; otherwise the progress is done with.
void CheckTransferEnd() {
  Interrupt::Check();
  FProgress = TProgress();
}

// With --backup: reads the controller's profile into the history before the Write. Empty when it
// is kept, else why nothing may be written.
std::string Backup(const std::string& port, TSession& session) {
  Transfer::TRegisterFile regs{};
  const Transfer::TOutcome outcome = Transfer::ReadRegisters(session.Port(), regs, FProgress);
  CheckTransferEnd();
  if (outcome != Transfer::TOutcome::toDone)
    return Format(Cli::Tr("the backup read failed: %1"),
                  {Cli::Tr(outcome == Transfer::TOutcome::toGarbled ? UploadGarbled : UploadFailed)});
  const TPhrases failure = History::RecordRead(port, regs);
  return failure.empty() ? std::string() : Format(Cli::Tr("the backup could not be kept: %1"), {Cli::Tr(failure)});
}

// Writes `profile` to the controller on `port` as the window's Write does; prints the port's line
// of result and returns its status. The profile the controller then holds goes into the history.
int WriteOne(const std::string& port, const TSpedV4Device& profile, bool backup) {
  try {
    TSession session(port);
    if (!session.Probe()) {
      Print(PortSays(port, Cli::Tr(NotConnected)));
      return esController;
    }
    if (backup)
      if (const std::string failure = Backup(port, session); !failure.empty()) {
        Print(Format(Cli::Tr("%1: nothing was written: %2"), {port, failure}));
        return esController;
      }
    const Transfer::TOutcome outcome = Transfer::SaveToDevice(session.Port(), profile, FProgress);
    CheckTransferEnd();
    const bool written = outcome == Transfer::TOutcome::toDone;
    Print(PortSays(port, written
                             ? Cli::Tr("written and verified")
                             : Cli::Tr(outcome == Transfer::TOutcome::toGarbled ? DownloadGarbled : DownloadFailed)));
    if (!written) return esController;
  } catch (const EComError& e) {
    Print(Format(Cli::Tr("%1: cannot be opened"), {port}));
    Say(Cli::Tr(e.Phrases));
    return esPort;
  }
  TSpedV4Device held;
  History::AsWritten(profile, held);
  KeepInHistory(true, port, held);
  ++FDone;
  return esOK;
}

// One probe of `port`, as Test runs it (`waiting`: with the short reply wait of WaitingReplyWait);
// a port that cannot be opened does not answer. `failure` keeps the reason it could not be opened,
// empty when it could.
bool Answers(const std::string& port, bool waiting, std::string& failure) {
  try {
    TSession session(port);
    if (waiting) session.Port().SetReplyWait(WaitingReplyWait);
    failure.clear();
    return session.Probe();
  } catch (const EComError& e) {
    failure = Cli::Tr(e.Phrases);
    return false;
  }
}

// Probes `port` about once a second until it answers (`answering` true) or stops answering. Only
// the wait for an answer takes the short reply wait: the wait for the controller to go keeps the
// command's, so that a slow reply is never taken for an unplugged controller (which would write
// the same controller twice).
void WaitForController(const std::string& port, bool answering) {
  std::string failure, told;
  for (;;) {
    const auto next = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    if (Answers(port, answering, failure) == answering) return;
    if (!failure.empty() && failure != told) Say(failure);
    told = failure;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(next - std::chrono::steady_clock::now());
    if (Interrupt::WaitFor(std::max(left, std::chrono::milliseconds(0)))) throw Interrupt::TInterrupted{};
  }
}

// A series of controllers on one adapter, one after the other, until Ctrl+C.
[[noreturn]] void WriteSeries(const std::string& port, const TSpedV4Device& profile, bool backup) {
  for (;;) {
    Say(Format(Cli::Tr("waiting for a controller on %1 (Ctrl+C ends)"), {port}));
    WaitForController(port, true);
    if (WriteOne(port, profile, backup) == esOK) Print(Format(Cli::Tr("done %1"), {std::to_string(FDone)}));
    Say(Format(Cli::Tr("unplug the controller from %1"), {port}));
    WaitForController(port, false);
  }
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
  const TPortEntry* remembered = FindChoice(ports, ReadRememberedPort(PortSettingsFile()));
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
  const auto findings = port.empty() ? CheckMachine(in) : CheckOnePort(port, in, [&] {
    TSession session(port);
    const bool connected = session.Probe();
    return TProbeResult{session.Port().LastReply(), session.Port().LastReplyCount(), connected};
  });
  Print(options.Json ? FindingsJson(port, findings) : FindingsText(findings));
  bool silent = false;
  for (const auto& f : findings) {
    if (f.Kind == fkConnected) return esOK;
    silent = silent || f.Kind == fkSilent || f.Kind == fkLoopBack || f.Kind == fkGarbled;
  }
  return silent ? esController : esPort;
}

int Test(const std::string& port) {
  TSession session(port);
  const bool connected = session.Probe();
  Print(connected ? Cli::Tr("ESC connected") : Cli::Tr(NotConnected));
  return connected ? esOK : esController;
}

// Reads the controller's registers on `port` as the window's Read does, the port closed again
// before this returns. esOK, or the status after saying why; `incomplete` ends that message when a
// reply did not come complete (replies out of step say themselves that nothing was taken).
int ReadController(const std::string& port, Transfer::TRegisterFile& regs, const std::string& incomplete) {
  TSession session(port);
  if (!session.Probe()) {
    Say(PortSays(port, Cli::Tr(NotConnected)));
    return esController;
  }
  const Transfer::TOutcome outcome = Transfer::ReadRegisters(session.Port(), regs, FProgress);
  CheckTransferEnd();
  if (outcome == Transfer::TOutcome::toDone) return esOK;
  Say(PortSays(port,
               outcome == Transfer::TOutcome::toGarbled ? Cli::Tr(UploadGarbled) : Cli::Tr(UploadFailed) + incomplete));
  return esController;
}

int Read(const std::string& port, const std::string& file, const TOptions& options) {
  CheckTarget(file, options.Force);
  Transfer::TRegisterFile regs{};
  if (const int status = ReadController(port, regs, Cli::Tr(" Nothing was saved.")); status != esOK) return status;
  TSpedV4Device profile;
  profile.Clear();
  Transfer::RegistersToProfile(regs, profile);
  CheckTarget(file, options.Force);  // a file that appeared meanwhile is not replaced either
  profile.SaveToFile(file);
  Print(Format(Cli::Tr("%1: read into %2"), {port, file}));
  KeepInHistory(false, port, profile);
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
    const int result = WriteOne(port, profile, options.Backup);
    if (result == esOK) continue;
    if (status == esOK) status = result;
    if (!options.KeepGoing) break;
  }
  return status;
}

int Verify(const std::string& file, const std::string& port, const TOptions& options) {
  TSpedV4Device profile;
  LoadProfile(file, profile);
  Transfer::TRegisterFile expected{}, held{};
  Transfer::ProfileToRegisters(profile, expected);
  if (const int status = ReadController(port, held, ""); status != esOK) return status;
  std::vector<std::string> lines, items;
  const uint8_t freq = Transfer::FrequencyRegister;
  if (held[freq] != expected[freq]) {
    const std::string a = FrequencyOfCode(expected[freq]), b = FrequencyOfCode(held[freq]);
    lines.push_back(Format(Cli::Tr("frequency: file %1, controller %2"), {a, b}));
    items.push_back(
        JsonObject({{"setting", JsonString("frequency")}, {"file", JsonString(a)}, {"controller", JsonString(b)}}));
  }
  for (int entry = 0; entry <= profile.LastIndex(); ++entry) {
    const int reg = Transfer::CurveRegister(entry);
    if (held[reg] == expected[reg]) continue;
    lines.push_back(Format(Cli::Tr("entry %1 (X %2): file Y %3, controller Y %4"),
                           {std::to_string(entry), std::to_string(profile.GetPoint(entry).X),
                            std::to_string(expected[reg]), std::to_string(held[reg])}));
    items.push_back(JsonObject({{"entry", std::to_string(entry)},
                                {"file", std::to_string(expected[reg])},
                                {"controller", std::to_string(held[reg])}}));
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

}  // namespace Cli
