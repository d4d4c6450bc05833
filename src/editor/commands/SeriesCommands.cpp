/*
 * Runs Write series from the main window. WriteSeriesExecute copies the open profile and shows the
 * series window, whose Start calls Run. Run builds a Flows::TCommand whose sessions use the
 * controller commands' port with two progress sinks, one for the Write and one for the backup
 * read. It hands Flows::WriteSeries hooks that set the window's status line, add a line for each
 * controller, pause in a nested event loop and report Stop. FRunning stays set for as long as Run
 * lasts.
 */
#include "commands/SeriesCommands.h"

#include "Language.h"
#include "commands/CommandAction.h"
#include "commands/ControllerCommands.h"
#include "commands/ControllerSession.h"
#include "commands/HistoryCommands.h"
#include "controller/ConnectionCheck.h"
#include "dialogs/Dialogs.h"
#include "dialogs/SeriesWnd.h"
#include "document/ProfileDocument.h"
#include "ports/PortSelector.h"
#include "serial/ComPort.h"
#include "serial/ComTypes.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <utility>

// Static, so Running() can be asked without an instance.
bool TSeriesCommands::FRunning = false;

namespace {

// One transfer of a series: how far it has come, and the window's Stop as its cancel.
class TSeriesProgress : public Transfer::TProgressSink {
 public:
  TSeriesProgress(TSeriesW& window, std::function<void()> started) : FWindow(window), FStarted(std::move(started)) {}
  // Each transfer starts from zero steps. Begun stays set until Reset, which is how Counted tells
  // whether the Write's transfer had started.
  void Start(const std::string&, const std::string&, int maximum) override {
    Steps = 0;
    Maximum = maximum;
    Begun = true;
    if (FStarted) FStarted();
  }
  void Message(const std::string&) override {}
  void Step() override { ++Steps; }
  void Finish() override {}
  bool Cancelled() override { return FWindow.StopRequested(); }
  void Reset() {
    Begun = false;
    Steps = Maximum = 0;
  }

  bool Begun = false;
  int Steps = 0, Maximum = 0;

 private:
  TSeriesW& FWindow;
  std::function<void()> FStarted;
};

// The window's port session with the series' own progress: the series window keeps its input.
// The port's reply wait, which the series shortens while it waits for a controller, is the
// window's again afterwards.
class TSeriesSession : public Flows::TSession {
 public:
  TSeriesSession(TComPort& port, const std::string& name, TSeriesW& window, Transfer::TProgressSink& progress,
                 Transfer::TProgressSink& backup)
      : FPort(port),
        FReplyWait(port.ReplyWait()),
        FSession(port, name, nullptr, &window),
        FProgress(progress),
        FBackup(backup) {}
  ~TSeriesSession() override { FPort.SetReplyWait(FReplyWait); }
  // Not copyable, because a copy would restore the wait a second time from its own destructor.
  TSeriesSession(const TSeriesSession&) = delete;
  TSeriesSession& operator=(const TSeriesSession&) = delete;
  TRegisterPort& Port() override { return FSession.Port(); }
  Transfer::TProgressSink& Progress() override { return FProgress; }
  Transfer::TProgressSink& BackupProgress() override { return FBackup; }
  int LastReplyCount() const override { return FSession.LastReplyCount(); }
  void SetReplyWait(std::chrono::milliseconds wait) override { FSession.SetReplyWait(wait); }

 private:
  TComPort& FPort;
  const std::chrono::milliseconds FReplyWait;
  TControllerSession FSession;
  Transfer::TProgressSink &FProgress, &FBackup;
};

// What came of a Write, in the words the Write command uses.
QString Failure(const Flows::TOutcome& outcome) {
  using Flows::TEnd;
  // Done gives an empty string. The three backup ends are worded by BackupFailure, and
  // ChangedElsewhere, which BackupFailure does not list, comes back empty.
  switch (outcome.End) {
    case TEnd::Done: return {};
    case TEnd::NotConnected: return TControllerCommands::tr("ESC not connected");
    case TEnd::NotOpened: return Language::Said(outcome.Notes);
    case TEnd::Garbled:
      return TControllerCommands::tr("Download failed: the ESC's replies were garbled. Please check the cable.");
    case TEnd::Failed: return TControllerCommands::tr("Download failed. Please check ESC connections.");
    case TEnd::BackupFailed:
    case TEnd::BackupGarbled:
    case TEnd::BackupNotKept:
    case TEnd::ChangedElsewhere: break;  // a series takes each controller as a new one: never checked
  }
  return THistoryCommands::BackupFailure(outcome);
}

// The time of day as the series window shows it, with seconds.
QString ClockTime(std::chrono::system_clock::time_point time) {
  // The time is cut to whole seconds and shown as local time, e.g. 14:02:07.
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
  return QDateTime::fromSecsSinceEpoch(seconds).time().toString(QStringLiteral("HH:mm:ss"));
}

}  // namespace

TSeriesCommands::TSeriesCommands(QWidget* window, TDialogs& dialogs, TProfileDocument& document, TPortSelector& ports,
                                 TControllerCommands& controller, const TCommandRunner& command)
    : QObject(window), FWindow(window), FDialogs(dialogs), FDocument(document), FPorts(ports), FController(controller) {
  FWriteSeries = MakeCommandAction(*window, this, {"WriteSeries", tr("Write series..."), {}}, command,
                                   [this] { WriteSeriesExecute(); });
  ApplyHint(FWriteSeries, tr("Write series|Write the profile to one controller after another on this port"));
}

// Example: controller 3, written at 14:02:07 with the backup on, gives "3. 14:02:07  written and
// verified; old profile in the history: " followed by the first entry's file name.
QString TSeriesCommands::LineOf(const TLineInput& in) {
  const Flows::TSeriesItem& item = *in.Item;
  const Flows::TOutcome& outcome = item.Outcome;
  QString result;
  // The stopped wording applies only when a transfer had begun (Maximum above zero). A Stop
  // pressed while waiting falls through to the outcome's own failure text.
  if (outcome.End == Flows::TEnd::Done)
    result = tr("written and verified");
  else if (in.Stopped && in.Maximum > 0)
    result = in.Writing ? tr("stopped after %1 of %2 registers: the controller holds part of the new profile; "
                             "write it again")
                              .arg(in.Steps)
                              .arg(in.Maximum)
                        : tr("stopped during the backup read after %1 of %2 registers: nothing was written")
                              .arg(in.Steps)
                              .arg(in.Maximum);
  else
    result = Failure(outcome);
  // With the backup, the first entry is the controller's old profile.
  if (in.Backup && !outcome.Entries.empty())
    result +=
        QLatin1String("; ") +
        tr("old profile in the history: %1").arg(QFileInfo(QString::fromStdString(outcome.Entries.front())).fileName());
  //: A controller's line in the series window: %1 its number, %2 the time, %3 what came of it.
  return tr("%1. %2  %3").arg(QString::number(item.Number), ClockTime(item.Time), result);
}

void TSeriesCommands::WriteSeriesExecute() {
  const TPortEntry chosen = FPorts.CurrentEntry();
  const bool backup = FHistory && FHistory->BackupBeforeWrite();
  TSpedV4Device profile;
  // The series writes this copy, taken when the command starts, not the document itself.
  profile.Assign(FDocument.State().Profile);
  TSeriesW window(FWindow, TPortSelector::Named(chosen), backup);
  // OnStart refers to this frame's locals by reference, so it may run only while ShowModal keeps
  // the frame alive.
  window.OnStart = [&] { Run(window, chosen.Path, profile, backup); };
  FDialogs.ShowModal(window);
}

void TSeriesCommands::Run(TSeriesW& window, const std::string& port, const TSpedV4Device& profile, bool backup) {
  // The local's destructor clears FRunning whether Run returns or throws.
  FRunning = true;
  struct TRunningFlag {
    ~TRunningFlag() { FRunning = false; }
  } running;
  int number = 1;  // the controller that is waited for or written now
  TSeriesProgress written(window, [&] { window.SetStatus(tr("Writing controller %1...").arg(number)); });
  TSeriesProgress read(window, [&] { window.SetStatus(tr("Reading controller %1 into the history...").arg(number)); });
  TComPort& comPort = FController.ComPort1();
  // Each session the flow opens is a TSeriesSession on the same port object. An EComError from
  // opening it is thrown again, with a message built from the name and a system check.
  Flows::TCommand command(
      [&](const std::string& name) -> std::unique_ptr<Flows::TSession> {
        try {
          return std::make_unique<TSeriesSession>(comPort, name, window, written, read);
        } catch (const EComError& e) {
          throw EComError(OpenFailureMessage(name, e, SystemCheckInput()));
        }
      },
      port);
  // Entries are kept only when SetHistory gave a history.
  command.KeepHistory = FHistory != nullptr;
  const QString portName = Language::ShownName(QString::fromStdString(port));
  QString waiting, left;  // the status line of the wait under way; of the wait for the last one to go
  Flows::TSeriesHooks hooks;
  // Both progresses are reset before every wait, so the Begun flag and the steps that Counted
  // reads belong to the current controller. A wait that is not for a controller shows the line
  // Counted left.
  hooks.Waiting = [&](bool forController) {
    written.Reset();
    read.Reset();
    waiting = forController ? tr("Waiting for controller %1 on %2...").arg(QString::number(number), portName) : left;
    window.SetStatus(waiting);
  };
  // A failed probe's reason appears under the waiting line; an empty one restores the line alone.
  hooks.Probed = [&](const TPhrases& failure) {
    window.SetStatus(failure.empty() ? waiting : waiting + QLatin1Char('\n') + Language::Said(failure));
  };
  hooks.Counted = [&](const Flows::TSeriesItem& item) {
    // Begun on the Write's progress shows which transfer Stop cut. With the backup on, a Stop
    // during the read leaves written.Begun false, so the line reports the read's steps.
    const bool writing = written.Begun;
    const TSeriesProgress& under = writing ? written : read;
    window.AddLine(LineOf({&item, backup, window.StopRequested(), under.Steps, under.Maximum, writing}));
    // A history failure is reported only for a finished Write.
    if (FHistory && item.Outcome.End == Flows::TEnd::Done) FHistory->TellNotKept(item.Outcome.Notes);
    number = item.Number + 1;
    left =
        item.Outcome.End == Flows::TEnd::Done
            ? tr("Done: %1 (%2). Unplug it; the next one is written when it answers.")
                  .arg(QString::number(item.Count.Written), ClockTime(item.Time))
            : tr("Controller %1 was not written. Unplug it; the next one is written when it answers.").arg(item.Number);
    QApplication::beep();
  };
  // Waits the given time in a nested event loop that Stop can end early, and skips the wait when
  // Stop is already pressed. The result tells the flow whether to stop.
  hooks.Pause = [&](std::chrono::milliseconds time) {
    if (!window.StopRequested()) {
      QEventLoop loop;
      QTimer timer;
      timer.setSingleShot(true);
      connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
      connect(&window, &TSeriesW::StopPressed, &loop, &QEventLoop::quit);
      timer.start(time);
      loop.exec();
    }
    return window.StopRequested();
  };
  hooks.Stopping = [&] { return window.StopRequested(); };
  // The whole series runs here, inside the modal window, and the summary of its count ends it.
  const Flows::TSeriesCount count = Flows::WriteSeries(command, profile, backup, hooks);
  window.SetEnded(Language::Said({Flows::SeriesSummary(count)}));
}
