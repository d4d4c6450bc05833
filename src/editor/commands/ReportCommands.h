#pragma once
// The commands that keep what the editor has for later: Export report (the profile on a printable
// PDF page, report/ProfileReport.h) and Save connection log (the frames the controller commands
// exchanged, for a bug report). GUI thread only.

#include "editor/CommandRunner.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QWidget;
class TDialogs;
class TFrameLog;
class TProfileDocument;

class TReportCommands : public QObject {
  Q_OBJECT
 public:
  struct TActions {
    QAction *ExportReport, *SaveConnectionLog;
  };

  // `window` is the parent of the dialogs; the actions' shortcuts work in it. `log` is what the
  // controller commands' port records into. The commands run through `command`.
  TReportCommands(QWidget& window, TDialogs& dialogs, TProfileDocument& document, std::shared_ptr<TFrameLog> log,
                  const TCommandRunner& command);

  const TActions& Actions() const { return FActions; }

  void ExportReportExecute();
  void SaveConnectionLogExecute();
  // The log's text as Save connection log writes it.
  QString ConnectionLogText() const;

  // The time the report is dated with; tests set a fixed one.
  std::function<QDateTime()> Now = [] { return QDateTime::currentDateTime(); };

 private:
  QWidget& FWindow;
  TDialogs& FDialogs;
  TProfileDocument& FDocument;
  std::shared_ptr<TFrameLog> FLog;
  TActions FActions{};
};
