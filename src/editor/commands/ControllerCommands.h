#pragma once
// The controller commands: Test (the connection probe), Read, Write and the connection check, each
// through a port session on the port the port list selects, with their confirmations and messages.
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
    QAction *UploadCurve, *DownloadCurve, *TestCom, *CheckConnection;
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
