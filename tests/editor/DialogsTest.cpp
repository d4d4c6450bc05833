// The program's real file dialogs (TQtDialogs), answered as a user would.
#include "dialogs/Dialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Save on a file that exists asks first, with the toolkit's own question; "No" gives no name, so
// nothing is replaced.
TEST(FileDialogs, SaveAsksBeforeReplacingAFile) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("car.spp"));
  QFile existing(file);
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.close();
  bool accepted = false, asked = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      asked = true;
      box->button(QMessageBox::No)->click();
    } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
      // First as the user presses Save on the offered name; after the question, Cancel.
      if (!accepted || asked) QMetaObject::invokeMethod(dialog, asked ? "reject" : "accept", Qt::QueuedConnection);
      accepted = true;
    }
  });
  poll.start(20);
  const QString chosen =
      TQtDialogs().SaveFileName(nullptr, {QStringLiteral("Speedo (*.spp)"), QStringLiteral("spp"), false, file});
  EXPECT_TRUE(asked);
  EXPECT_TRUE(chosen.isEmpty()) << chosen.toStdString();
}

}  // namespace
