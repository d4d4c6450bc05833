#include "commands/ControllerCommands.h"

#include "commands/CommandAction.h"
#include "commands/HistoryCommands.h"
#include "dialogs/ConnectionCheckWnd.h"
#include "dialogs/Dialogs.h"
#include "document/ProfileDocument.h"
#include "ports/PortSelector.h"
#include "serial/ComPort.h"
#include "serial/ComTypes.h"

#include <QWidget>

#include <optional>

TControllerCommands::TControllerCommands(QWidget* window, TDialogs& dialogs, TProfileDocument& document,
                                         TPortSelector& ports, const TCommandRunner& command)
    : QObject(window),
      FWindow(window),
      FDialogs(dialogs),
      FDocument(document),
      FPorts(ports),
      FComPort1(std::make_unique<TComPort>()),
      FFrameLog(std::make_shared<TFrameLog>()) {
  FComPort1->SetFrameLog(FFrameLog);
  // The port's line events reach the GUI thread as queued calls of the window's event loop.
  FComPort1->SetGuiPoster([window](std::function<void()> call) {
    QMetaObject::invokeMethod(window, std::move(call), Qt::QueuedConnection);
  });
  CreateActions(command);
}

void TControllerCommands::CreateActions(const TCommandRunner& command) {
  const auto make = [&](const TCommandInfo& info, void (TControllerCommands::*handler)()) {
    return MakeCommandAction(*FWindow, this, info, command, [this, handler] { (this->*handler)(); });
  };
  FActions.UploadCurve = make({"UploadCurve", tr("Read"), QKeySequence(Qt::Key_F2), "read"},
                              &TControllerCommands::UploadCurveExecute);
  FActions.DownloadCurve = make({"DownloadCurve", tr("Write"), QKeySequence(Qt::Key_F3), "write"},
                                &TControllerCommands::DownloadCurveExecute);
  FActions.TestCom =
      make({"TestCom", tr("Test"), QKeySequence(Qt::Key_F4), "test"}, &TControllerCommands::TestComExecute);
  FActions.CheckConnection = make({"CheckConnection", tr("Check connection..."), QKeySequence(Qt::Key_F5)},
                                  &TControllerCommands::CheckConnectionExecute);
}

TControllerCommands::~TControllerCommands() = default;

namespace {

// The port a question is about, on a line of its own below it; nothing when no port is selected.
QString PortLine(const TPortEntry& port) {
  return port.Path.empty() ? QString()
                           : QStringLiteral("\n") + TControllerCommands::tr("Port: %1").arg(TPortSelector::Named(port));
}

}  // namespace

// The command goes to the adapter it was given: when another adapter has taken the port's name
// since (the list follows the system a little later, also while a question is open), nothing is
// sent.
void TControllerCommands::RefuseAnotherAdapter(const TPortEntry& chosen) const {
  if (chosen.Path.empty() || chosen.Adapter.empty()) return;
  const TPortEntry now = FPorts.DescribeNow(chosen.Path);
  if (!AdapterChanged(ChoiceOf(chosen), now)) return;
  throw EPhrased(
      tr("Another adapter has taken the name %1 (now %2): nothing was sent. Check the port list and try again.")
          .arg(QString::fromStdString(chosen.Path), TPortSelector::AdapterNamed(now))
          .toStdString());
}

// A port that cannot be opened ends the command with the open's error; an unplugged one says so.
bool TControllerCommands::RunOnController(const TPortEntry& chosen,
                                          const std::function<void(TControllerSession&)>& work) {
  FPorts.MarkPortsInUse();
  RefuseAnotherAdapter(chosen);
  const std::string& port = chosen.Path;
  std::optional<TControllerSession> opened;
  try {
    opened.emplace(*FComPort1, port, FProgressW);
  } catch (const EComError& e) {
    throw EComError(OpenFailureMessage(port, e, SystemCheckInput()));
  }
  TControllerSession& session = *opened;
  if (!session.Probe()) return false;
  work(session);
  return true;
}

void TControllerCommands::TestComExecute() {
  const bool connected = RunOnController(FPorts.CurrentEntry(), [](TControllerSession&) {});
  FDialogs.Information(FWindow, connected ? tr("ESC connected") : tr("ESC not connected"));
}

// Read takes the controller's profile (Upload); a reply that did not come complete, or out of
// step, leaves the profile as it was.
void TControllerCommands::UploadCurveExecute() {
  const TPortEntry chosen = FPorts.CurrentEntry();
  if (!FDialogs.Confirm(FWindow, tr("Read profile"),
                        tr("This will overwrite the current forground profile. Continue?") + PortLine(chosen)))
    return;
  const std::string& port = chosen.Path;
  bool connected = false;
  auto outcome = Transfer::TOutcome::toFailed;
  FDocument.Read([&](TSpedV4Device& profile) {
    connected = RunOnController(chosen, [&](TControllerSession& session) {
      outcome = Transfer::LoadFromDevice(session.Port(), profile, session.Progress());
    });
    const bool complete = connected && outcome == Transfer::TOutcome::toDone;
    if (complete) Transfer::FitAfterRead(profile);
    return complete;
  });
  if (!connected)
    FDialogs.Information(FWindow, tr("ESC not connected"));
  else if (outcome == Transfer::TOutcome::toGarbled)
    FDialogs.Information(FWindow, tr("Upload failed: the ESC's replies were garbled, so nothing was taken. "
                                     "Please check the cable."));
  else if (outcome != Transfer::TOutcome::toDone)
    FDialogs.Information(FWindow, tr("Upload failed. Please check ESC connections."));
  else if (FHistory)
    FHistory->Keep(History::hkRead, port, FDocument.State().Profile);
}

// Write gives the controller the profile (Download); with the backup option, after reading the
// controller's profile into the history in the same session. A backup that fails writes nothing.
void TControllerCommands::DownloadCurveExecute() {
  const bool backup = FHistory && FHistory->BackupBeforeWrite();
  const TPortEntry chosen = FPorts.CurrentEntry();
  QString question = tr("This will overwrite the current profile in the ESC. Continue?") + PortLine(chosen);
  if (backup) question += tr("\n\nThe profile in the ESC is read into the history first.");
  if (!FDialogs.Confirm(FWindow, tr("Write profile"), question)) return;
  const std::string& port = chosen.Path;
  auto outcome = Transfer::TOutcome::toFailed;
  QString backupFailure;
  if (!RunOnController(chosen, [&](TControllerSession& session) {
        if (backup) backupFailure = FHistory->Backup(session.Port(), session.Progress(), port);
        if (backupFailure.isEmpty())
          outcome = Transfer::SaveToDevice(session.Port(), FDocument.State().Profile, session.Progress());
      })) {
    FDialogs.Information(FWindow, tr("ESC not connected"));
    return;
  }
  if (!backupFailure.isEmpty()) {
    FDialogs.Information(FWindow, backupFailure);
    return;
  }
  const bool written = outcome == Transfer::TOutcome::toDone;
  if (outcome == Transfer::TOutcome::toGarbled)
    FDialogs.Information(FWindow, tr("Download failed: the ESC's replies were garbled. Please check the cable."));
  else if (!written)
    FDialogs.Information(FWindow, tr("Download failed. Please check ESC connections."));
  if (written && FHistory) {
    TSpedV4Device held;
    History::AsWritten(FDocument.State().Profile, held);
    FHistory->Keep(History::hkWrite, port, held);
  }
  if (OnWritten) OnWritten();
}

std::vector<TFinding> TControllerCommands::CheckOnePort(const std::string& port, const TCheckInput& in) {
  return ::CheckOnePort(port, in, [&] {
    TControllerSession session(*FComPort1, port, nullptr);
    const bool connected = session.Probe();
    return TProbeResult{FComPort1->LastReply(), FComPort1->LastReplyCount(), connected};
  });
}

void TControllerCommands::CheckConnectionExecute() {
  const TCheckInput in = SystemCheckInput();
  const TPortEntry chosen = FPorts.CurrentEntry();
  RefuseAnotherAdapter(chosen);
  const std::string& port = chosen.Path;
  const auto findings = port.empty() ? CheckMachine(in) : CheckOnePort(port, in);
  TConnectionCheckW window(FWindow);
  window.SetFindings(findings);
  QStringList others = FPorts.Ports();
  others.removeAll(QString::fromStdString(port));
  if (findings.size() == 1 && findings.front().Kind == fkSilent && !others.isEmpty())
    window.OfferSearch([&, others] { SearchOtherPorts(window, others, in); });
  FDialogs.ShowModal(window);
}

void TControllerCommands::SearchOtherPorts(TConnectionCheckW& window, const QStringList& ports, const TCheckInput& in) {
  for (const QString& port : ports) {
    const auto found = CheckOnePort(port.toStdString(), in);
    if (found.size() != 1 || found.front().Kind != fkConnected) continue;
    window.AddFinding({fkConnected, tr("The controller answers on %1.").arg(port).toStdString(), {}});
    if (FDialogs.Confirm(&window, tr("Connection check"),
                         tr("The controller answers on %1. Select this port?").arg(port)))
      FPorts.SelectPort(port);
    return;
  }
  window.AddFinding({fkSilent,
                     tr("The controller does not answer on the other listed ports either (%1).")
                         .arg(ports.join(QStringLiteral(", ")))
                         .toStdString(),
                     {}});
}
