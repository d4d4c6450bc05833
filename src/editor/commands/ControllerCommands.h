#pragma once
// The controller commands: Test (the connection probe), Read, Write, Compare and the connection
// check, each through a port session on the port the port list selects, with their confirmations
// and messages. With the backup option, a Write is checked: when the controller no longer holds
// what this program last read from or wrote to it, nothing is written and the Compare window asks.
// The serial component `ComPort1` is closed between commands. GUI thread only.

#include "controller/ConnectionCheck.h"
#include "controller/Flows.h"
#include "editor/CommandRunner.h"
#include "editor/commands/ControllerSession.h"
#include "serial/PortList.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QWidget;
class TComPort;
class TConnectionCheckW;
class TDialogs;
class THistoryCommands;
class TFrameLog;
class TPortSelector;
class TProfileDocument;
class TProgressW;

class TControllerCommands : public QObject {
  Q_OBJECT
 public:
  struct TActions {
    QAction *UploadCurve, *DownloadCurve, *TestCom, *CheckConnection, *Compare;
  };

  // `window` is the parent of the message boxes and the owner of the port's queued line events;
  // the actions' shortcuts work in it. The commands run through `command`.
  TControllerCommands(QWidget* window, TDialogs& dialogs, TProfileDocument& document, TPortSelector& ports,
                      const TCommandRunner& command);
  ~TControllerCommands() override;

  const TActions& Actions() const { return FActions; }

  TComPort& ComPort1() const { return *FComPort1; }
  // What ComPort1 exchanged in the last commands, for Save connection log.
  const std::shared_ptr<TFrameLog>& FrameLog() const { return FFrameLog; }
  // Shows the transfers' progress; null shows none.
  void SetProgressWindow(TProgressW* progress) { FProgressW = progress; }
  // Keeps what Read and Write found on the controller, and reads it before a Write when asked to;
  // null keeps nothing.
  void SetHistory(THistoryCommands* history) { FHistory = history; }
  // After Write, also when it failed: the window draws the profile again. Read goes through the
  // document, which announces the profile it takes.
  std::function<void()> OnWritten;

  void TestComExecute();
  void UploadCurveExecute();
  void DownloadCurveExecute();
  void CheckConnectionExecute();
  // Reads the controller into a profile of its own (the document stays as it is) and shows it
  // beside the open one in the Compare window.
  void CompareExecute();

 private:
  // A controller command on the port `chosen` (the selection when the command began), in the
  // window's session. The flow closes the port again before it returns, so that no message box
  // shown afterwards keeps it held.
  Flows::TCommand CommandOn(const TPortEntry& chosen);
  // Raises an error, before anything is sent, when another adapter is now known at the name of
  // the port `chosen`.
  void RefuseAnotherAdapter(const TPortEntry& chosen) const;
  // The checks of one port, with the probe when nothing stands in the way of opening it; of the
  // machine when no port is named.
  std::vector<TFinding> CheckOnePort(const std::string& port, const TCheckInput& in);
  void CreateActions(const TCommandRunner& command);
  // Says why a Read took nothing; true when it took the controller's profile.
  bool ReadTaken(const Flows::TOutcome& outcome);
  // The Write after its question; `backup` checks the controller first, `force` writes even when
  // it was changed elsewhere.
  void Write(const TPortEntry& chosen, bool backup, bool force);
  // The Compare window of the open profile and `controller`; `why`, when not empty, says why a
  // Write stopped. What the user chose there is done after it closed.
  void ShowCompare(const TPortEntry& chosen, const TSpedV4Device& controller, const QString& why);
  // Takes `controller` (as a Read gives it) into the document as one step to undo, as a Read does.
  void TakeController(const TSpedV4Device& controller);
  void SearchOtherPorts(TConnectionCheckW& window, const QStringList& ports, const TCheckInput& in);

  QWidget* FWindow;
  TDialogs& FDialogs;
  TProfileDocument& FDocument;
  TPortSelector& FPorts;
  TProgressW* FProgressW = nullptr;
  THistoryCommands* FHistory = nullptr;
  std::unique_ptr<TComPort> FComPort1;
  std::shared_ptr<TFrameLog> FFrameLog;
  TActions FActions{};
};
