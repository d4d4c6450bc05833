#include "commands/ControllerCommands.h"

#include "commands/CommandAction.h"
#include "commands/HistoryCommands.h"
#include "Language.h"
#include "dialogs/CompareWnd.h"
#include "dialogs/ConnectionCheckWnd.h"
#include "dialogs/Dialogs.h"
#include "document/ProfileDocument.h"
#include "ports/PortSelector.h"
#include "serial/ComPort.h"
#include "serial/ComTypes.h"

#include <QDateTime>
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
  FActions.Compare = make({"CompareWithController", tr("Compare with controller..."), {}},
                          &TControllerCommands::CompareExecute);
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
  ReadTaken(outcome);
}

bool TControllerCommands::ReadTaken(const Flows::TOutcome& outcome) {
  if (outcome.End == Flows::TEnd::NotConnected)
    FDialogs.Information(FWindow, tr("ESC not connected"));
  else if (outcome.End == Flows::TEnd::Garbled)
    FDialogs.Information(FWindow, tr("Upload failed: the ESC's replies were garbled, so nothing was taken. "
                                     "Please check the cable."));
  else if (outcome.End != Flows::TEnd::Done)
    FDialogs.Information(FWindow, tr("Upload failed. Please check ESC connections."));
  else {
    if (FHistory) FHistory->TellNotKept(outcome.Notes);
    return true;
  }
  return false;
}

// Write gives the controller the profile (Download); with the backup option, after reading the
// controller's profile into the history in the same session. A backup that fails writes nothing.
// The question carries the option as a check box.
void TControllerCommands::DownloadCurveExecute() {
  bool backup = FHistory && FHistory->BackupBeforeWrite();
  const TPortEntry chosen = FPorts.CurrentEntry();
  QString question = tr("This will overwrite the current profile in the ESC. Continue?") + PortLine(chosen);
  if (backup) question += tr("\n\nThe profile in the ESC is read into the history first.");
  if (FHistory) {
    bool check = backup;
    if (!FDialogs.ConfirmChecked(FWindow, tr("Write profile"), question, tr("Check and back up the controller first"),
                                 check))
      return;
    if (check != backup) FHistory->SetBackupBeforeWrite(check);
    backup = check;
  } else if (!FDialogs.Confirm(FWindow, tr("Write profile"), question)) {
    return;
  }
  Write(chosen, backup, false);
}

namespace {

// When and where this program last read or wrote the controller, for a Write that stopped.
QString LastSeenText(const History::TEntry& seen) {
  const QString when = Language::DateTimeText(
      QDateTime(QDate(seen.Time.Year, seen.Time.Month, seen.Time.Day), QTime(seen.Time.Hour, seen.Time.Minute, seen.Time.Second)),
      true);
  QString where = Language::ShownName(QString::fromStdString(seen.Port));
  if (!seen.Adapter.empty()) where += QStringLiteral(", ") + Language::ShownName(QString::fromStdString(seen.Adapter));
  return (seen.Kind == History::hkRead
              ? TControllerCommands::tr("This program last read this ESC on %1 through %2.")
              : TControllerCommands::tr("This program last wrote this ESC on %1 through %2."))
             .arg(when, where) +
         QLatin1Char(' ') +
         TControllerCommands::tr("It holds another profile now: it was changed elsewhere, or it is another ESC. "
                                 "Nothing was written.");
}

}  // namespace

// A checked Write (the backup option on) stops when the controller was changed since this program
// last saw it, and the Compare window asks; the first Write to a controller the history does not
// know goes on, and the status bar says so.
void TControllerCommands::Write(const TPortEntry& chosen, bool backup, bool force) {
  Flows::TCommand command = CommandOn(chosen);
  command.CheckChanges = backup;
  command.Force = force;
  const Flows::TOutcome outcome = Flows::Write(command, FDocument.State().Profile, backup);
  if (outcome.End == Flows::TEnd::NotConnected) {
    FDialogs.Information(FWindow, tr("ESC not connected"));
    return;
  }
  if (const QString failure = THistoryCommands::BackupFailure(outcome); !failure.isEmpty()) {
    FDialogs.Information(FWindow, failure);
    return;
  }
  if (outcome.End == Flows::TEnd::ChangedElsewhere && outcome.Profile && outcome.LastSeen) {
    ShowCompare(chosen, *outcome.Profile, LastSeenText(*outcome.LastSeen));
    return;
  }
  if (outcome.End == Flows::TEnd::Garbled)
    FDialogs.Information(FWindow, tr("Download failed: the ESC's replies were garbled. Please check the cable."));
  else if (outcome.End != Flows::TEnd::Done)
    FDialogs.Information(FWindow, tr("Download failed. Please check ESC connections."));
  else if (FHistory) {
    if (outcome.FirstContact)
      FHistory->ShowStatus(tr("The history knew nothing of this ESC yet, so it was written without the check."));
    FHistory->TellNotKept(outcome.Notes);
  }
  if (OnWritten) OnWritten();
}

void TControllerCommands::CompareExecute() {
  const TPortEntry chosen = FPorts.CurrentEntry();
  // A Read into a profile of its own, as the document's Read would fill it.
  TSpedV4Device controller;
  controller.Assign(FDocument.State().Profile);
  if (!ReadTaken(Flows::Read(CommandOn(chosen), controller))) return;
  ShowCompare(chosen, controller, {});
}

void TControllerCommands::ShowCompare(const TPortEntry& chosen, const TSpedV4Device& controller, const QString& why) {
  // Both sides as the controller would hold them, so that a Read's fitting counts for nothing.
  TSpedV4Device here;
  Flows::AsWritten(FDocument.State().Profile, here);
  TCompareW window(FWindow, FDocument.State().Profile, controller, Compare::Between(here, controller));
  if (!why.isEmpty()) window.AskBeforeWrite(why);
  FDialogs.ShowModal(window);
  switch (window.Choice()) {
    case TCompareW::ccOpenController: TakeController(controller); break;
    case TCompareW::ccWrite:
      if (why.isEmpty())
        DownloadCurveExecute();
      else
        Write(chosen, true, true);
      break;
    case TCompareW::ccClose: break;
  }
}

void TControllerCommands::TakeController(const TSpedV4Device& controller) {
  FDocument.Read([&](TSpedV4Device& profile) {
    profile.Assign(controller);
    return true;
  });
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
