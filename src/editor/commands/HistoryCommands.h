#pragma once
// The history in the window: every Read and Write that succeeded is kept as an entry of the
// history by the controller's flows (Flows.h, History.h); "History..." lists the entries and opens
// one in front or behind through the document; the option "Read the controller before each Write"
// (remembered between runs) makes a Write read the controller's profile into the history first.
// A history that cannot be kept never stops a command: the status bar says so, once a run. GUI
// thread only.

#include "controller/Flows.h"
#include "editor/CommandRunner.h"

#include <QObject>
#include <QString>

#include <string>

class QAction;
class QMainWindow;
class TDialogs;
class TProfileDocument;

class THistoryCommands : public QObject {
  Q_OBJECT
 public:
  struct TActions {
    QAction *ShowHistory, *BackupBeforeWrite;
  };
  // The settings key of the backup option, in the group "History".
  static constexpr char BackupKey[] = "History/BackupBeforeWrite";

  THistoryCommands(QMainWindow& window, TDialogs& dialogs, TProfileDocument& document, const TCommandRunner& command);

  const TActions& Actions() const { return FActions; }
  bool BackupBeforeWrite() const;
  // Turns the backup option on or off, remembered as the menu's check remembers it.
  void SetBackupBeforeWrite(bool on);
  // A line in the status bar.
  void ShowStatus(const QString& text);

  // Says why the history could not keep what a Read or a Write saw (`failure`; nothing when it is
  // empty), once a run.
  void TellNotKept(const TPhrases& failure);
  // Why a Write that ended in the backup's failure (BackupFailed, BackupGarbled, BackupNotKept)
  // wrote nothing; empty for any other end.
  static QString BackupFailure(const Flows::TOutcome& outcome);

  void ShowHistoryExecute();

 private:
  bool CompareEntry(const QString& file);

  QMainWindow& FWindow;
  TDialogs& FDialogs;
  TProfileDocument& FDocument;
  TActions FActions{};
  bool FFailureTold = false;
};
