/*
 * Holds the two report actions. Export report writes the document's profile to a PDF chosen in a
 * save dialog. Save connection log writes the shared frame log's text, headed by the program's
 * version and the platform, to a text file.
 */
#include "commands/ReportCommands.h"

#include "Version.h"
#include "commands/CommandAction.h"
#include "dialogs/Dialogs.h"
#include "document/ProfileDocument.h"
#include "report/ProfileReport.h"
#include "serial/FrameLog.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QSysInfo>
#include <QWidget>

TReportCommands::TReportCommands(QWidget& window, TDialogs& dialogs, TProfileDocument& document,
                                 std::shared_ptr<TFrameLog> log, const TCommandRunner& command)
    : QObject(&window), FWindow(window), FDialogs(dialogs), FDocument(document), FLog(std::move(log)) {
  FActions.ExportReport =
      MakeCommandAction(window, this, {"ExportReport", tr("Export report..."), QKeySequence(Qt::CTRL | Qt::Key_P)},
                        command, [this] { ExportReportExecute(); });
  FActions.SaveConnectionLog = MakeCommandAction(
      window, this, {"SaveConnectionLog", tr("Save connection log..."), {}}, command,
      [this] { SaveConnectionLogExecute(); });
}

// Offered beside the profile's file, named after it: car.spp gives car.pdf.
void TReportCommands::ExportReportExecute() {
  const QFileInfo profile(FDocument.State().FileName);
  // completeBaseName keeps everything but the last suffix, so my.car.spp is offered as my.car.pdf
  // in the same folder.
  const QString suggested = QDir(profile.path()).filePath(profile.completeBaseName() + QStringLiteral(".pdf"));
  const QString name =
      FDialogs.SaveFileName(&FWindow, {tr("PDF (*.pdf)"), QStringLiteral("pdf"), false, suggested});
  if (name.isEmpty()) return;
  // An empty string means the report was saved; anything else is the message to show.
  const QString failure = SaveProfileReport(FDocument, name, Now(), QLocale::system());
  if (!failure.isEmpty()) FDialogs.Error(&FWindow, failure);
}

QString TReportCommands::ConnectionLogText() const {
  // The records are taken once and passed to both the header and the text, so both describe the
  // same set.
  const auto records = FLog->Records();
  const QString platform = QSysInfo::prettyProductName() + QStringLiteral(" (") + QSysInfo::kernelType() +
                           QLatin1Char(' ') + QSysInfo::kernelVersion() + QStringLiteral(", ") +
                           QSysInfo::currentCpuArchitecture() + QStringLiteral("), Qt ") + QString::fromLatin1(qVersion());
  const auto header = FrameLogHeader("torvanic " TORVANIC_VERSION, platform.toStdString(), records);
  return QString::fromStdString(FrameLogText(header, records, FLog->Added()));
}

void TReportCommands::SaveConnectionLogExecute() {
  const QString name = FDialogs.SaveFileName(
      &FWindow, {tr("Text (*.txt)"), QStringLiteral("txt"), false, QStringLiteral("torvanic-connection-log.txt")});
  if (name.isEmpty()) return;
  // QSaveFile writes to a temporary file and replaces the target only on commit. A failed save
  // therefore leaves any earlier file of that name as it was.
  QSaveFile file(name);
  const QByteArray text = ConnectionLogText().toUtf8();
  // The checks run in order and stop at the first failure, a short write included. errorString
  // then gives the reason for that step.
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
    FDialogs.Error(&FWindow, tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(name), file.errorString()));
}
