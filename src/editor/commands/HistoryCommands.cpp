#include "commands/HistoryCommands.h"

#include "Language.h"
#include "commands/CommandAction.h"
#include "commands/DocumentCommands.h"
#include "controller/Transfer.h"
#include "dialogs/Dialogs.h"
#include "dialogs/HistoryWnd.h"
#include "document/ProfileDocument.h"
#include "profile/SpedV4Device.h"
#include "serial/PortList.h"
#include "serial/RegisterPort.h"

#include <QAction>
#include <QMainWindow>
#include <QSettings>
#include <QStatusBar>

namespace {

constexpr char BackupMessage[] = QT_TRANSLATE_NOOP("Transfer", "Reading the ESC's profile for the backup");

// The backup's reading, told apart from a Read in the progress window.
class TBackupProgress : public Transfer::TProgressSink {
 public:
  explicit TBackupProgress(Transfer::TProgressSink& progress) : FProgress(progress) {}
  void Start(const std::string& caption, const std::string&, int maximum) override {
    FProgress.Start(caption, BackupMessage, maximum);
  }
  void Message(const std::string& message) override { FProgress.Message(message); }
  void Step() override { FProgress.Step(); }
  void Finish() override { FProgress.Finish(); }
  bool Cancelled() override { return FProgress.Cancelled(); }

 private:
  Transfer::TProgressSink& FProgress;
};

QSettings Settings() { return QSettings(PortSettingsName, PortSettingsName); }

}  // namespace

THistoryCommands::THistoryCommands(QMainWindow& window, TDialogs& dialogs, TProfileDocument& document,
                                   const TCommandRunner& command)
    : QObject(&window), FWindow(window), FDialogs(dialogs), FDocument(document) {
  FActions.ShowHistory =
      MakeCommandAction(window, this, {"ShowHistory", tr("History..."), QKeySequence(Qt::CTRL | Qt::Key_H)},
                        command, [this] { ShowHistoryExecute(); });
  ApplyHint(FActions.ShowHistory, tr("History|Profiles read from and written to the ESC"));
  FActions.BackupBeforeWrite = MakeCommandAction(
      window, this, {"BackupBeforeWrite", tr("Read the controller before each Write"), {}}, command, [] {});
  FActions.BackupBeforeWrite->setCheckable(true);
  FActions.BackupBeforeWrite->setChecked(Settings().value(BackupKey, false).toBool());
  ApplyHint(FActions.BackupBeforeWrite,
            tr("Backup|Read the ESC's profile into the history before each Write"));
  connect(FActions.BackupBeforeWrite, &QAction::toggled, this, [](bool on) { Settings().setValue(BackupKey, on); });
}

bool THistoryCommands::BackupBeforeWrite() const { return FActions.BackupBeforeWrite->isChecked(); }

void THistoryCommands::Keep(History::TKind kind, const std::string& port, const TSpedV4Device& profile) {
  const TPhrases failure = History::Record(kind, port, profile);
  if (failure.empty() || FFailureTold) return;
  FFailureTold = true;
  FWindow.statusBar()->showMessage(tr("The history could not be kept: %1").arg(Language::Said(failure)));
}

QString THistoryCommands::Backup(TRegisterPort& port, Transfer::TProgressSink& progress, const std::string& portName) {
  TBackupProgress backup(progress);
  Transfer::TRegisterFile regs{};
  const Transfer::TOutcome outcome = Transfer::ReadRegisters(port, regs, backup);
  if (outcome == Transfer::TOutcome::toGarbled)
    return tr("The backup read failed, so nothing was written: the ESC's replies were garbled. "
              "Please check the cable.");
  if (outcome != Transfer::TOutcome::toDone)
    return tr("The backup read failed, so nothing was written. Upload failed. Please check ESC connections.");
  const TPhrases failure = History::RecordRead(portName, regs);
  if (failure.empty()) return {};
  return tr("The backup could not be kept in the history, so nothing was written: %1").arg(Language::Said(failure));
}

void THistoryCommands::ShowHistoryExecute() {
  History::THistory history;
  THistoryW window(&FWindow, QString::fromStdString(history.FolderPath()), history.List());
  QString chosen;
  bool background = false;
  window.OnOpen = [&](const QString& file, bool behind) {
    chosen = file;
    background = behind;
  };
  FDialogs.ShowModal(window);
  if (chosen.isEmpty()) return;
  // The file name stays: Save must never write into the history.
  TTableStatus table = tsTaken;
  const bool loaded = background ? FDocument.OpenBackground(chosen, &table) : FDocument.Open(chosen, &table);
  if (!loaded)
    FDialogs.Information(&FWindow, tr("Failed to load profile from file %1").arg(chosen));
  else if (table != tsTaken)
    FDialogs.Warning(&FWindow, TDocumentCommands::DamagedFileText(chosen, table));
}
