/*
 * Backs the History menu and the history's messages. The constructor builds the two actions and
 * ties the backup option's check to the shared settings. The controller's flows report through
 * TellNotKept, ShowStatus and BackupFailure. ShowHistoryExecute shows the history window, takes
 * the file the user picked, may first show it in the Compare window, and then opens it in the
 * document in front or behind.
 */
#include "commands/HistoryCommands.h"

#include "Language.h"
#include "commands/CommandAction.h"
#include "commands/DocumentCommands.h"
#include "dialogs/CompareWnd.h"
#include "dialogs/Dialogs.h"
#include "dialogs/HistoryWnd.h"
#include "document/ProfileDocument.h"
#include "history/History.h"
#include "settings/SharedSettings.h"

#include <QAction>
#include <QMainWindow>
#include <QStatusBar>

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
  // The check starts from the saved flag, or unchecked when nothing was saved.
  FActions.BackupBeforeWrite->setChecked(SharedSettings::ReadFlag(BackupKey, false));
  ApplyHint(FActions.BackupBeforeWrite,
            tr("Backup|Read the ESC's profile into the history before each Write"));
  // Every change of the check, from the menu or from SetBackupBeforeWrite, is written back at
  // once, so the next run starts from it.
  connect(FActions.BackupBeforeWrite, &QAction::toggled, this, [](bool on) { SharedSettings::WriteFlag(BackupKey, on); });
}

bool THistoryCommands::BackupBeforeWrite() const { return FActions.BackupBeforeWrite->isChecked(); }

void THistoryCommands::SetBackupBeforeWrite(bool on) { FActions.BackupBeforeWrite->setChecked(on); }

void THistoryCommands::ShowStatus(const QString& text) { FWindow.statusBar()->showMessage(text); }

void THistoryCommands::TellNotKept(const TPhrases& failure) {
  // FFailureTold is never cleared, so only the first non-empty failure in this object's life
  // reaches the status bar; later ones are dropped whatever their cause.
  if (failure.empty() || FFailureTold) return;
  FFailureTold = true;
  FWindow.statusBar()->showMessage(tr("The history could not be kept: %1").arg(Language::Said(failure)));
}

QString THistoryCommands::BackupFailure(const Flows::TOutcome& outcome) {
  switch (outcome.End) {
    case Flows::TEnd::BackupGarbled:
      return tr("The backup read failed, so nothing was written: the ESC's replies were garbled. "
                "Please check the cable.");
    case Flows::TEnd::BackupFailed:
      return tr("The backup read failed, so nothing was written. Upload failed. Please check ESC connections.");
    case Flows::TEnd::BackupNotKept:
      return tr("The backup could not be kept in the history, so nothing was written: %1")
          .arg(Language::Said(outcome.Notes));
    // Every other end, Done among them, gives an empty string.
    default: return {};
  }
}

// The entry behind the open profile in the Compare window; true when the user chose to open it.
bool THistoryCommands::CompareEntry(const QString& file) {
  TSpedV4Device entry;
  TTableStatus table = tsTaken;
  // A nonzero result or an untaken curve both count as a failed load, so a damaged entry is not
  // compared.
  if (entry.LoadFromFile(file.toStdString(), table) != 0 || table != tsTaken) {
    FDialogs.Information(&FWindow, tr("Failed to load profile from file %1").arg(file));
    return false;
  }
  // Both as a controller would hold them; an entry is what a controller held.
  TSpedV4Device here;
  // The open profile is turned into the form a Write leaves on a controller, so both sides of the
  // difference have the same form. The window still shows the document's own profile beside the
  // entry.
  Flows::AsWritten(FDocument.State().Profile, here);
  TCompareW window(&FWindow, FDocument.State().Profile, entry, Compare::Between(here, entry), TCompareW::coEntry);
  FDialogs.ShowModal(window);
  return window.Choice() == TCompareW::ccOpenController;
}

void THistoryCommands::ShowHistoryExecute() {
  History::THistory history;
  THistoryW window(&FWindow, QString::fromStdString(history.FolderPath()), history.List());
  QString chosen;
  bool background = false, compare = false;
  // These callbacks write into this frame's locals by reference. When neither fires, chosen stays
  // empty and the method returns.
  window.OnOpen = [&](const QString& file, bool behind) {
    chosen = file;
    background = behind;
  };
  window.OnCompare = [&](const QString& file) {
    chosen = file;
    compare = true;
  };
  FDialogs.ShowModal(window);
  if (chosen.isEmpty()) return;
  // A compared entry goes on only when the user picks it in the Compare window. It then opens in
  // front, since only OnOpen sets background.
  if (compare && !CompareEntry(chosen)) return;
  // The file name stays: Save must never write into the history.
  TTableStatus table = tsTaken;
  const bool loaded = background ? FDocument.OpenBackground(chosen, &table) : FDocument.Open(chosen, &table);
  if (!loaded)
    FDialogs.Information(&FWindow, tr("Failed to load profile from file %1").arg(chosen));
  else if (table != tsTaken)
    FDialogs.Warning(&FWindow, TDocumentCommands::DamagedFileText(chosen, table));
}
