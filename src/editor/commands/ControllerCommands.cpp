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

#include <memory>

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

// A port that cannot be opened ends the command with the open's error, and another adapter at
// the port's name ends it before anything is sent.
Flows::TCommand TControllerCommands::CommandOn(const TPortEntry& chosen) {
  const auto open = [this, chosen](const std::string& port) -> std::unique_ptr<Flows::TSession> {
    FPorts.MarkPortsInUse();
    RefuseAnotherAdapter(chosen);
    try {
      return std::make_unique<TControllerSession>(*FComPort1, port, FProgressW);
    } catch (const EComError& e) {
      throw EComError(OpenFailureMessage(port, e, SystemCheckInput()));
    }
  };
  Flows::TCommand command(open, chosen.Path);
  command.KeepHistory = FHistory != nullptr;
  return command;
}

void TControllerCommands::TestComExecute() {
  const bool connected = Flows::Test(CommandOn(FPorts.CurrentEntry())).End == Flows::TEnd::Done;
  FDialogs.Information(FWindow, connected ? tr("ESC connected") : tr("ESC not connected"));
}

// Read takes the controller's profile (Upload) through the document, as one step to undo; a reply
// that did not come complete, or out of step, leaves the profile as it was.
void TControllerCommands::UploadCurveExecute() {
  const TPortEntry chosen = FPorts.CurrentEntry();
  if (!FDialogs.Confirm(FWindow, tr("Read profile"),
                        tr("This will overwrite the current forground profile. Continue?") + PortLine(chosen)))
    return;
  Flows::TOutcome outcome;
  FDocument.Read([&](TSpedV4Device& profile) {
    outcome = Flows::Read(CommandOn(chosen), profile);
    return outcome.End == Flows::TEnd::Done;
  });
  if (outcome.End == Flows::TEnd::NotConnected)
    FDialogs.Information(FWindow, tr("ESC not connected"));
  else if (outcome.End == Flows::TEnd::Garbled)
    FDialogs.Information(FWindow, tr("Upload failed: the ESC's replies were garbled, so nothing was taken. "
                                     "Please check the cable."));
  else if (outcome.End != Flows::TEnd::Done)
    FDialogs.Information(FWindow, tr("Upload failed. Please check ESC connections."));
  else if (FHistory)
    FHistory->TellNotKept(outcome.Notes);
}

// Write gives the controller the profile (Download); with the backup option, after reading the
// controller's profile into the history in the same session. A backup that fails writes nothing.
void TControllerCommands::DownloadCurveExecute() {
  const bool backup = FHistory && FHistory->BackupBeforeWrite();
  const TPortEntry chosen = FPorts.CurrentEntry();
  QString question = tr("This will overwrite the current profile in the ESC. Continue?") + PortLine(chosen);
  if (backup) question += tr("\n\nThe profile in the ESC is read into the history first.");
  if (!FDialogs.Confirm(FWindow, tr("Write profile"), question)) return;
  const Flows::TOutcome outcome = Flows::Write(CommandOn(chosen), FDocument.State().Profile, backup);
  if (outcome.End == Flows::TEnd::NotConnected) {
    FDialogs.Information(FWindow, tr("ESC not connected"));
    return;
  }
  if (const QString failure = THistoryCommands::BackupFailure(outcome); !failure.isEmpty()) {
    FDialogs.Information(FWindow, failure);
    return;
  }
  if (outcome.End == Flows::TEnd::Garbled)
    FDialogs.Information(FWindow, tr("Download failed: the ESC's replies were garbled. Please check the cable."));
  else if (outcome.End != Flows::TEnd::Done)
    FDialogs.Information(FWindow, tr("Download failed. Please check ESC connections."));
  else if (FHistory)
    FHistory->TellNotKept(outcome.Notes);
  if (OnWritten) OnWritten();
}

std::vector<TFinding> TControllerCommands::CheckOnePort(const std::string& port, const TCheckInput& in) {
  return Flows::Check({[this](const std::string& name) {
                         return std::make_unique<TControllerSession>(*FComPort1, name, nullptr);
                       },
                       port},
                      in);
}

void TControllerCommands::CheckConnectionExecute() {
  const TCheckInput in = SystemCheckInput();
  const TPortEntry chosen = FPorts.CurrentEntry();
  RefuseAnotherAdapter(chosen);
  const std::string& port = chosen.Path;
  const auto findings = CheckOnePort(port, in);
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
