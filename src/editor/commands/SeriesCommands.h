#pragma once
// Write series...: the open profile onto controller after controller on the selected port, shown
// in the series window (SeriesWnd.h). The series is the controller's (Flows::WriteSeries), the
// one the command line's --repeat runs: a controller is probed about once a second until it
// answers, written and read back, then probed until it is unplugged. Between the probes the window
// waits in its event loop; during a transfer the port's wait hook serves it; either way its Stop
// can be pressed, and a transfer under way ends after the register command in flight. The main
// window takes no command while the series runs. GUI thread only.

#include "controller/Flows.h"
#include "editor/CommandRunner.h"

#include <QObject>
#include <QString>

class QAction;
class QWidget;
class TControllerCommands;
class TDialogs;
class THistoryCommands;
class TPortSelector;
class TProfileDocument;
class TSeriesW;
class TSpedV4Device;

class TSeriesCommands : public QObject {
  Q_OBJECT
 public:
  TSeriesCommands(QWidget* window, TDialogs& dialogs, TProfileDocument& document, TPortSelector& ports,
                  TControllerCommands& controller, const TCommandRunner& command);

  // Reads the backup option from here; null: no backup, no history.
  void SetHistory(THistoryCommands* history) { FHistory = history; }
  QAction* WriteSeries() const { return FWriteSeries; }
  void WriteSeriesExecute();
  // True while a series runs.
  static bool Running() { return FRunning; }

  // A controller's line of the window: its number, the time, what came of it (the failure in the
  // command's own words, or where Stop left it), and the history entry of its old profile.
  struct TLineInput {
    const Flows::TSeriesItem* Item;
    bool Backup;         // the backup option was on
    bool Stopped;        // Stop was pressed during its Write
    int Steps, Maximum;  // how far the transfer under way had come
    bool Writing;        // the transfer under way was the Write's (else the backup's reading)
  };
  static QString LineOf(const TLineInput& in);

 private:
  void Run(TSeriesW& window, const std::string& port, const TSpedV4Device& profile, bool backup);

  QWidget* FWindow;
  TDialogs& FDialogs;
  TProfileDocument& FDocument;
  TPortSelector& FPorts;
  TControllerCommands& FController;
  THistoryCommands* FHistory = nullptr;
  QAction* FWriteSeries = nullptr;
  static bool FRunning;
};
