// Copy and paste of a profile, the shape dialog, profiles named on the command line or dropped on
// the window, and the diagram's keys.
#include "MainFormFixture.h"

#include "editor/dialogs/ShapeDlg.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdlib>

namespace {

// Adds to the main-form fixture a temporary directory for profile files, which QTemporaryDir
// removes when the test ends, and two ways of pressing keys.
class DesktopEditTest : public MainFormTest {
 protected:
  // Writes a cleared profile whose only change is the Y of one entry and returns its full path
  // inside Dir; y is cast to uint8_t, so callers keep it within 0..255.
  QString Saved(const QString& name, int entry, int y) {
    TSpedV4Device p;
    p.Clear();
    p.SetY(entry, static_cast<uint8_t>(y));
    const QString file = Dir.filePath(name);
    p.SaveToFile(file.toStdString());
    return file;
  }
  void Key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(target, key, modifiers);
  }
  // Unlike the overload above, this sends the key to the window and lets Qt route it to whichever
  // widget holds the focus, so the real focus chain is exercised.
  void Key(Qt::Key key) { QTest::keyClick(Form.windowHandle(), key); }  // to the focused widget
  QTemporaryDir Dir;
};

// The click selects entry 16, Up on the Y field raises it and Right on the deadband scrollbar
// widens the deadband; Save As then gives the document a file, so the copied text can be compared
// byte for byte with that file.
TEST_F(DesktopEditTest, CopyGivesTheFilesBytesAndPasteLoadsThemAsOpenDoes) {
  Click(Qt::LeftButton, PixelOf(16));
  Key(Form.findChild<QSpinBox*>("CurrY"), Qt::Key_Up);
  Key(Form.findChild<QScrollBar*>("DBandSB"), Qt::Key_Right);
  const QString file = Dir.filePath(QStringLiteral("copy.spp"));
  // The save dialog answers with this path.
  Dialogs.FileAnswers = {file};
  Form.findChild<QAction*>("FileSaveAs1")->trigger();
  Key(Form.findChild<QSpinBox*>("CurrY"), Qt::Key_C,
      Qt::ControlModifier);  // the read-only Y field leaves the key to the profile
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  QFile saved(file);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(data->text().toLatin1(), saved.readAll());
  const QImage picture = qvariant_cast<QImage>(data->imageData());
  // The reference drawing is made with no selection so that it matches the copied picture;
  // Selected goes back to 16 at once so later redraws keep the box.
  Arrange(Form.Document()).Selected = -1;
  EXPECT_EQ(picture, Redrawn());  // the diagram without the selection box
  Arrange(Form.Document()).Selected = 16;

  // The whole profile as text before New, so the check shows that Paste restores all of it and not
  // just the curve.
  const std::string copied = Form.Document().State().Profile.SaveToText();
  Key(&Form, Qt::Key_N, Qt::ControlModifier);
  Key(&Form, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Form.Document().State().Profile.SaveToText(), copied);
  // The deadband field, the view and the file name also come back from the pasted text, just as
  // opening the saved file would set them.
  EXPECT_EQ(Form.findChild<QLineEdit*>("DBand")->text(), QStringLiteral("2"));
  EXPECT_EQ(Form.Editor().View()->Image(), Redrawn());
  EXPECT_EQ(Form.Document().State().FileName, file);

  // The same profile marked with an older version must not count as a profile.
  const QString old = QString::fromStdString(copied).replace(QStringLiteral("Version=4"), QStringLiteral("Version=3"));
  // Three clipboard contents are refused: plain text, the version-3 text, and an image with no
  // text, which the empty string selects.
  for (const QString& text : {QStringLiteral("chat text"), old, QString()}) {
    // Changing entry 50 first makes the profile differ from the copied one, so a paste that did
    // load the copy would show in the comparison.
    Arrange(Form.Document()).Profile.SetY(50, 1);
    const std::string before = Form.Document().State().Profile.SaveToText();
    text.isEmpty() ? QGuiApplication::clipboard()->setImage(picture) : QGuiApplication::clipboard()->setText(text);
    Key(&Form, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Dialogs.Informations.takeLast(), QStringLiteral("The clipboard holds no profile."));
    EXPECT_EQ(Form.Document().State().Profile.SaveToText(), before);
  }
}

TEST_F(DesktopEditTest, ShapeSetsTheCurveByTheFormula) {
  struct TRow {
    TShape Shape;
    int Entry, Y, Tolerance;  // Y worked out by hand; a fitted cubic may lie off by one
  };
  const TRow rows[] = {
      {{100, 0, 100, 0}, 16, 123, 0},     // X 32: 255 x 30/62 = 123.39
      {{100, 0, 100, 0}, 48, 65, 0},      // X 80: 255 x 16/63 = 64.76
      {{50, 0, 50, 0}, 0, 128, 0},        // 127.5, halves to even
      {{100, 100, 100, 100}, 16, 29, 1},  // 255 x (30/62)^3 = 28.89
      {{80, 100, 80, 50}, 64, 27, 1},     // X 96: 204 x (32/63)^3 = 26.73
  };
  for (const TRow& row : rows) {
    // The modal hook drives the dialog: the plot is grabbed before the fields change and must
    // change exactly when the row's shape differs from the one the dialog opened with.
    Dialogs.OnModal = [&](QDialog& d) {
      auto& dialog = static_cast<TShapeDlg&>(d);
      const QImage plot = dialog.ShapePlot->grab().toImage();
      const bool same = dialog.Shape() == row.Shape;
      dialog.FwdEnd->setValue(row.Shape.FwdEnd);
      dialog.FwdExpo->setValue(row.Shape.FwdExpo);
      dialog.BrkEnd->setValue(row.Shape.BrkEnd);
      dialog.BrkExpo->setValue(row.Shape.BrkExpo);
      EXPECT_EQ(dialog.ShapePlot->grab().toImage() == plot, same);  // the plot follows the fields
      dialog.accept();
    };
    Form.findChild<QAction*>("Shape1")->trigger();
    EXPECT_LE(std::abs(Form.Document().State().Profile.GetY(row.Entry) - row.Y), row.Tolerance) << row.Entry;
    // Entry 32 stays 0 whatever the shape, as it lies in the deadband.
    EXPECT_EQ(Form.Document().State().Profile.GetY(32), 0);
  }
  // Two more Right steps grow the deadband to 3; the next Shape run must then keep every entry
  // inside it at 0, checked over entries 0..95, and leave the view as a full redraw draws it.
  Key(Form.findChild<QScrollBar*>("DBandSB"), Qt::Key_Right);
  Key(Form.findChild<QScrollBar*>("DBandSB"), Qt::Key_Right);
  Form.findChild<QAction*>("Shape1")->trigger();
  EXPECT_EQ(Form.Document().State().Profile.GetDeadband(), 3);
  for (int i = 0; i <= 95; ++i)
    EXPECT_TRUE(!Form.Document().State().Profile.InDeadband(i) || Form.Document().State().Profile.GetY(i) == 0) << i;
  EXPECT_EQ(Form.Editor().View()->Image(), Redrawn());

  const std::string before = Form.Document().State().Profile.SaveToText();
  // A dialog closed with Cancel after a field has changed must leave the profile as it was.
  Dialogs.OnModal = [](QDialog& d) { static_cast<TShapeDlg&>(d).BrkEnd->setValue(10), d.reject(); };
  Form.findChild<QAction*>("Shape1")->trigger();
  EXPECT_EQ(Form.Document().State().Profile.SaveToText(), before);
}

// An empty argument list keeps the untitled caption; with several arguments only the first is
// tried, as the missing file's message and the unchanged noname.spp show.
TEST_F(DesktopEditTest, FileNamedOnTheCommandLineOpensAsOpenDoes) {
  const QString good = Saved(QStringLiteral("good.spp"), 40, 9);
  const QString missing = Dir.filePath(QStringLiteral("missing.spp"));
  Form.OpenArguments({});
  EXPECT_EQ(Form.windowTitle(), QStringLiteral("TORVANIC"));
  Form.OpenArguments({missing, good});
  EXPECT_EQ(Dialogs.Informations, QStringList{QStringLiteral("Failed to load profile from file ") + missing});
  EXPECT_EQ(Form.Document().State().FileName, QStringLiteral("noname.spp"));
  const QString start = QDir::currentPath();
  // A relative name resolves against the current directory, so the directory is switched for this
  // one call and restored at once so other tests are unaffected.
  QDir::setCurrent(Dir.path());
  Form.OpenArguments({QStringLiteral("good.spp"), missing});
  QDir::setCurrent(start);
  EXPECT_EQ(Form.Document().State().Profile.GetY(40), 9);
  // The caption shows the absolute path with native separators, so the relative argument was
  // resolved before loading.
  EXPECT_EQ(Form.windowTitle(), QStringLiteral("TORVANIC [") + QDir::toNativeSeparators(good) + QStringLiteral("]"));
}

// The .txt file holds a valid profile yet must be refused at drag enter, so acceptance goes by the
// file name rather than the content; the drop is sent only when enter was accepted, as in a real
// drag.
TEST_F(DesktopEditTest, DroppedProfileOpens) {
  const QString good = Saved(QStringLiteral("drop.spp"), 70, 33);
  const QString other = Saved(QStringLiteral("drop.txt"), 70, 44);
  for (const QString& file : {other, good}) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    const QPointF at = InWindow({300, 100});
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(Form.windowHandle(), &enter);
    EXPECT_EQ(enter.isAccepted(), file == good);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    if (enter.isAccepted()) QCoreApplication::sendEvent(Form.windowHandle(), &drop);
    // Lets any work the drop posted run before the checks.
    QCoreApplication::processEvents();
  }
  // Y 33 rather than 44 shows that only the .spp file was loaded.
  EXPECT_EQ(Form.Document().State().Profile.GetY(70), 33);
  EXPECT_EQ(Form.Document().State().FileName, good);
}

TEST_F(DesktopEditTest, DiagramKeysSelectAndAdjustLikeTheFineAdjustment) {
  Click(Qt::LeftButton, PixelOf(62));  // makes entry 62 (Y 125) a breakpoint and takes the focus
  ASSERT_EQ(Form.focusWidget(), Form.Editor().View());
  struct TRow {
    Qt::Key Key;
    int Selected, Y;
  };
  // Up and Down step Y by 1 and PageUp and PageDown by 10; Right and Left move the selection, with
  // Y after Right left unchecked (-1); Delete keeps entry 62 selected at Y 125.
  const TRow rows[] = {{Qt::Key_Up, 62, 126},    {Qt::Key_PageUp, 62, 136}, {Qt::Key_PageDown, 62, 126},
                       {Qt::Key_Down, 62, 125},  {Qt::Key_Right, 63, -1},   {Qt::Key_Left, 62, 125},
                       {Qt::Key_Delete, 62, 125}};
  for (const TRow& row : rows) {
    Key(row.Key);
    EXPECT_EQ(Form.Document().State().Selected, row.Selected) << row.Key;
    EXPECT_EQ(Form.findChild<QScrollBar*>("CurrXSB")->value(), row.Selected) << row.Key;
    EXPECT_TRUE(row.Y < 0 || Form.Document().State().Profile.GetY(row.Selected) == row.Y) << row.Key;
  }
  EXPECT_FALSE(Form.Document().State().Profile.IsBreakpoint(62));  // Delete removed it, as a right click does
  ExpectRedrawnUpToBarsOverCurve();
  // The refusals of the Y field: the deadband entry 32 and the first entry stay.
  for (int entry : {32, 0}) {
    // Each entry is selected through the X scrollbar; PageUp must leave its Y alone, and Left at
    // entry 0 keeps the selection there, as the final check of Selected shows.
    Form.findChild<QScrollBar*>("CurrXSB")->setValue(entry);
    Key(Qt::Key_PageUp);
    Key(Qt::Key_Left);
    EXPECT_EQ(Form.Document().State().Profile.GetY(entry), entry == 0 ? 255 : 0);
  }
  EXPECT_EQ(Form.Document().State().Selected, 0);
}

}  // namespace
