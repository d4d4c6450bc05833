#pragma once
// The history in the window: every Read and Write that succeeded is kept as an entry of the
// history (History.h); "History..." lists the entries and opens one in front or behind through the
// document; the option "Read the controller before each Write" (remembered between runs) makes a
// Write read the controller's profile into the history first. A history that cannot be kept never
// stops a command: the status bar says so, once a run. GUI thread only.

#include "editor/CommandRunner.h"
#include "history/History.h"

#include <QObject>
#include <QString>

#include <string>

class QAction;
class QMainWindow;
class TDialogs;
class TProfileDocument;
class TSpedV4Device;
namespace Transfer {
class TProgressSink;
}
class TRegisterPort;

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

  // Keeps `profile` as the entry of a Read or a Write of the controller on `port`.
  void Keep(History::TKind kind, const std::string& port, const TSpedV4Device& profile);
  // The backup before a Write: reads the controller's profile on the open `port` into the history,
  // the progress window saying so. Empty when it is kept; else why not, and nothing may be written.
  QString Backup(TRegisterPort& port, Transfer::TProgressSink& progress, const std::string& portName);

  void ShowHistoryExecute();

 private:
  QMainWindow& FWindow;
  TDialogs& FDialogs;
  TProfileDocument& FDocument;
  TActions FActions{};
  bool FFailureTold = false;
};
