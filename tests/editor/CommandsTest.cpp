/*
 * Tests of the main window's commands, run through its menu actions, keyboard shortcuts and
 * toolbar buttons, each checked through document state, caption, widgets and pixels of the
 * diagram. File commands work in a temporary folder. The fake dialogs are given answers in advance
 * through FileAnswers, and they record what the window showed in SaveDialogs, Informations,
 * Warnings, Errors and Shown. Starting states are set with Arrange, which adds no undo step and
 * sends no notice, before the command under test runs. The port-list tests build their own form
 * over a given list of port paths.
 */
#include "MainFormFixture.h"

#include "editor/dialogs/About.h"
#include "editor/dialogs/InfoWnd.h"
#include "editor/dialogs/ProgressWnd.h"
#include "serial/ComPort.h"
#include "settings/SharedSettings.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// The main window's caption with a file: its path as the system writes it (backslashes on Windows).
QString Caption(const QString& file) {
  // Example: on Windows, "C:/t/a.spp" gives "TORVANIC [C:\t\a.spp]"; elsewhere the path is kept as
  // given.
  return QStringLiteral("TORVANIC [") + QDir::toNativeSeparators(file) + QStringLiteral("]");
}

// Colours the diagram is checked for, written as plain RGB values with the alpha byte zero.
constexpr QRgb Yellow = 0xFFFF00, Silver = 0xC0C0C0, Black = 0x000000, Blue = 0x0000FF;

class CommandsTest : public MainFormTest {
 protected:
  // Joins a bare file name onto the temporary folder, so every file a test writes is removed with
  // it.
  QString Path(const QString& name) const { return Dir.filePath(name); }
  // A file that cannot be opened reads as an empty array, so an isEmpty check treats "not written"
  // and "written empty" alike.
  QByteArray Read(const QString& path) const {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QTemporaryDir Dir;
};

// The window has a fixed size (minimum equals maximum). CurrXSB's maximum of 95 gives entries 0 to
// 95, DBandSB's maximum of 4 gives deadbands 0 to 4, and the 17 frequency choices run from index 0
// to index 16, which reads "16.0k".
TEST_F(CommandsTest, StartsWithTheDefaultProfileAndEntryZeroSelected) {
  EXPECT_EQ(Form.windowTitle(), QStringLiteral("TORVANIC"));
  EXPECT_EQ(Form.Document().State().FileName, QStringLiteral("noname.spp"));
  EXPECT_EQ(Form.centralWidget()->width(), 748);
  EXPECT_EQ(Form.centralWidget()->height() + Form.statusBar()->height(), 418);
  EXPECT_EQ(Form.height(), Form.menuBar()->height() + 418);
  EXPECT_EQ(Form.minimumSize(), Form.maximumSize());
  EXPECT_EQ(Form.Editor().View()->size(), QSize(741, 280));
  EXPECT_EQ(Form.Document().State().Selected, 0);
  EXPECT_EQ(Form.findChild<QLineEdit*>("CurrX")->text(), QStringLiteral("-63"));
  EXPECT_EQ(Form.findChild<QSpinBox*>("CurrY")->value(), 255);
  EXPECT_EQ(Form.findChild<QScrollBar*>("CurrXSB")->maximum(), 95);
  EXPECT_EQ(Form.findChild<QScrollBar*>("DBandSB")->maximum(), 4);
  EXPECT_EQ(Form.findChild<QLineEdit*>("DBand")->text(), QStringLiteral("1"));
  EXPECT_EQ(Form.findChild<QComboBox*>("FwdFreq")->count(), 17);
  EXPECT_EQ(Form.findChild<QComboBox*>("BrkFreq")->itemText(16), QStringLiteral("16.0k"));
  EXPECT_EQ(Form.findChild<QComboBox*>("FwdFreq")->currentIndex(), 0);
  EXPECT_TRUE(Form.findChild<QComboBox*>("cbPorts")->isEnabled());
  EXPECT_FALSE(Form.findChild<QComboBox*>("cbPorts")->isEditable());
  // The selection box surrounds the first point, (50, 46).
  EXPECT_EQ(At(46, 42), Yellow);
  EXPECT_EQ(At(53, 49), Yellow);
  // Scans all 741 by 280 pixels, so yellow may appear only in the 8 by 8 box from 46 to 53: four
  // pixels before the point (50, 46) and three after it.
  for (int y = 0; y < 280; ++y)
    for (int x = 0; x < 741; ++x)
      if (At(x, y) == Yellow) {
        EXPECT_TRUE(x >= 46 && x <= 53 && y >= 42 && y <= 49) << x << "," << y;
      }
  EXPECT_FALSE(Form.findChild<QAction*>("ShowBackground1")->isChecked());
}

// The fixture's form lists no ports, so the box has no current item (-1). It stays enabled, and
// nothing opens the port.
TEST_F(CommandsTest, WithoutSerialPortsThePortListIsEmptyButEnabled) {
  EXPECT_EQ(Form.findChild<QComboBox*>("cbPorts")->count(), 0);
  EXPECT_EQ(Form.findChild<QComboBox*>("cbPorts")->currentIndex(), -1);
  EXPECT_TRUE(Form.findChild<QComboBox*>("cbPorts")->isEnabled());
  EXPECT_FALSE(Form.Commands().ComPort1().IsOpen());
}

// The paths are given as ttyS0, rfcomm0, ttyUSB1. The USB adapter comes first and the built-in
// ttyS0 comes last with its tooltip, so the first item, ttyUSB1, is the one selected.
TEST(MainFormPorts, ListsAdaptersBeforeBuiltInPortsAndSelectsTheFirst) {
  TFakeDialogs dialogs;
  TMainForm form(dialogs, [] { return std::vector<std::string>{"/dev/ttyS0", "/dev/rfcomm0", "/dev/ttyUSB1"}; });
  const auto* cbPorts = form.findChild<QComboBox*>("cbPorts");
  ASSERT_EQ(cbPorts->count(), 3);
  EXPECT_EQ(cbPorts->itemText(0), QStringLiteral("/dev/ttyUSB1"));
  EXPECT_EQ(cbPorts->itemText(1), QStringLiteral("/dev/rfcomm0"));
  EXPECT_EQ(cbPorts->itemText(2), QStringLiteral("/dev/ttyS0"));
  EXPECT_EQ(cbPorts->currentText(), QStringLiteral("/dev/ttyUSB1"));
  EXPECT_EQ(cbPorts->itemData(2, Qt::ToolTipRole).toString(), QStringLiteral("built-in serial port"));
  EXPECT_EQ(cbPorts->size(), QSize(99, 21));  // the closed box keeps its place and size
}

// torvanic-cli finds the port the window remembers, through the settings both programs share.
TEST(MainFormPorts, TheCommandLineReadsTheRememberedPort) {
  // One port has an adapter text with %-escapes, which must come back unchanged; the other has an
  // empty adapter text. A round trip through both RememberedPort readers has to keep each field.
  for (const TPortChoice& port :
       {TPortChoice{"/dev/ttyUSB3", "usb 0403:6010 serial A9%20X%2F3 interface 1.1"}, TPortChoice{"/dev/ttyS0", ""}}) {
    TPortSelector::RememberPort(port);
    const TPortChoice read = SharedSettings::RememberedPort();
    EXPECT_EQ(read.Path, port.Path);
    EXPECT_EQ(read.Adapter, port.Adapter);
    EXPECT_EQ(TPortSelector::RememberedPort(), port);
  }
}

// No file answer is queued, so the save dialog yields no file. Nothing appears in the temporary
// folder or as noname.spp in the working folder, and the caption keeps no name.
TEST_F(CommandsTest, SaveWithoutNameAsksAndCancellingWritesNothing) {
  Form.findChild<QAction*>("FileSave")->trigger();
  EXPECT_EQ(Dialogs.SaveDialogs, 1);
  EXPECT_EQ(Dialogs.LastSave.Filter, QStringLiteral("Speedo (*.spp)"));
  EXPECT_EQ(Dialogs.LastSave.DefaultSuffix, QStringLiteral("spp"));
  EXPECT_EQ(Form.windowTitle(), QStringLiteral("TORVANIC"));
  EXPECT_TRUE(QDir(Dir.path()).isEmpty());
  EXPECT_FALSE(QFile::exists(QStringLiteral("noname.spp")));
}

// Ctrl+S asks once and names the file. Ctrl+N resets the profile but keeps the name, so the next
// Save writes the default profile over the edited file without a second dialog. Opening it then
// brings back a curve with no breakpoint at 40.
TEST_F(CommandsTest, SaveAsNamesTheFileAndNewKeepsTheName) {
  const QString file = Path(QStringLiteral("curve.spp"));
  Arrange(Form.Document()).Profile.SetY(50, 10);
  Dialogs.FileAnswers = {file};
  QTest::keyClick(&Form, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(Form.windowTitle(), Caption(file));
  const QByteArray edited = Read(file);
  ASSERT_FALSE(edited.isEmpty());

  QTest::keyClick(&Form, Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(Form.Document().State().FileName, file);
  EXPECT_EQ(Form.windowTitle(), Caption(file));
  Form.findChild<QAction*>("FileSave")->trigger();  // straight to the named file, no dialog
  EXPECT_EQ(Dialogs.SaveDialogs, 1);
  EXPECT_NE(Read(file), edited);

  Arrange(Form.Document()).Profile.SetY(40, 77);
  Dialogs.FileAnswers = {file};
  Form.findChild<QAction*>("FileOpen1")->trigger();  // the default profile comes back
  EXPECT_EQ(Dialogs.LastOpen.Filter, QStringLiteral("Speed (*.spp)"));
  EXPECT_TRUE(Dialogs.LastOpen.MustExist);
  EXPECT_FALSE(Form.Document().State().Profile.IsBreakpoint(40));
  EXPECT_TRUE(Dialogs.Errors.isEmpty());
}

// The profile is written straight to disk, then New clears it, so Open alone must bring back 30 at
// entry 70 and a view equal to a fresh redraw.
TEST_F(CommandsTest, OpenShowsTheLoadedProfileAndNamesTheWindow) {
  const QString file = Path(QStringLiteral("noname.spp"));
  Arrange(Form.Document()).Profile.SetY(70, 30);
  Arrange(Form.Document()).Profile.SaveToFile(file.toStdString());
  Form.findChild<QAction*>("FileNew")->trigger();
  Dialogs.FileAnswers = {file};
  Form.findChild<QAction*>("FileOpen1")->trigger();
  EXPECT_EQ(Form.Document().State().Profile.GetY(70), 30);
  EXPECT_EQ(Form.Document().State().FileName, file);
  EXPECT_EQ(Form.Editor().View()->Image(), Redrawn());
  // The full path is not "noname.spp": Save writes without asking.
  Form.findChild<QAction*>("FileSave")->trigger();
  EXPECT_EQ(Dialogs.SaveDialogs, 0);
}

TEST_F(CommandsTest, RefusedFileLeavesNameCaptionAndDiagramAlone) {
  const QString good = Path(QStringLiteral("good.spp"));
  Dialogs.FileAnswers = {good};
  Form.findChild<QAction*>("FileSaveAs1")->trigger();
  QByteArray text = Read(good);
  ASSERT_TRUE(text.contains("Version=4"));
  // Changing only the version line gives a file that is otherwise valid but is refused by the
  // loader.
  text.replace("Version=4", "Version=3");
  const QString refused = Path(QStringLiteral("old.spp"));
  QFile out(refused);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(text);
  out.close();

  Arrange(Form.Document()).Profile.SetY(50, 5);
  // Arrange sends no notice, so the view is redrawn by hand; otherwise "before" would not show the
  // edit at entry 50.
  Form.Editor().View()->RedrawAll();
  const QImage before = Form.Editor().View()->Image();
  Dialogs.FileAnswers = {refused};
  Form.findChild<QAction*>("FileOpen1")->trigger();
  EXPECT_EQ(Dialogs.Informations, QStringList{QStringLiteral("Failed to load profile from file ") + refused});
  EXPECT_EQ(Form.Document().State().FileName, good);
  EXPECT_EQ(Form.windowTitle(), Caption(good));
  EXPECT_EQ(Form.Editor().View()->Image(), before);
  EXPECT_EQ(Form.Document().State().Profile.GetY(50), 5);
}

// A file cut short before its curve opens as before (its settings, the default curve), and the
// window says which file is damaged and why; so does Paste. A clipboard text over 1 MB is refused.
TEST_F(CommandsTest, DamagedProfileOpensWithAWarningThatNamesTheFile) {
  // Deadband 3 differs from the default of 1, so the opened file's deadband proves its settings
  // were read even though the curve after "[Data]" was cut away.
  Arrange(Form.Document()).Profile.SetDeadband(3);
  QString cut = QString::fromStdString(Form.Document().State().Profile.SaveToText());
  cut.truncate(cut.indexOf(QStringLiteral("[Data]")));
  const QString file = Path(QStringLiteral("cut.spp"));
  QFile out(file);
  // toLatin1 writes one byte per character, so the byte count equals the string's length.
  ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(cut.toLatin1()) == cut.size());
  out.close();
  Form.findChild<QAction*>("FileNew")->trigger();
  Dialogs.FileAnswers = {file};
  Form.findChild<QAction*>("FileOpen1")->trigger();
  EXPECT_EQ(Form.windowTitle(), Caption(file));
  EXPECT_EQ(Form.Document().State().Profile.GetDeadband(), 3);
  QGuiApplication::clipboard()->setText(cut);
  Form.findChild<QAction*>("EditPaste")->trigger();
  // 1 << 20 semicolons (1,048,576) push the text past 1 MB, so this paste is refused with an
  // information message and no warning.
  QGuiApplication::clipboard()->setText(cut + QString(1 << 20, QLatin1Char(';')));
  Form.findChild<QAction*>("EditPaste")->trigger();
  ASSERT_EQ(Dialogs.Warnings.size(), 2);  // none for the text over 1 MB, which is not pasted
  EXPECT_TRUE(Dialogs.Warnings[0].startsWith(
      QStringLiteral("The file %1 is damaged. The curve is missing").arg(QDir::toNativeSeparators(file))));
  EXPECT_TRUE(Dialogs.Warnings[1].startsWith(QStringLiteral("The profile on the clipboard is damaged. The curve")));
  EXPECT_TRUE(Dialogs.Informations.value(0).contains(QStringLiteral("more than 1 MB")));
}

// Three failures in a row (a missing file, a folder, a path with no parent folders), then a click
// on the diagram, show the window still takes edits after each error.
TEST_F(CommandsTest, FileErrorsReachTheGeneralHandlerAndTheProgramGoesOn) {
  // A missing file reads as an empty profile file, which is refused like a wrong version.
  const QString missing = Path(QStringLiteral("missing.spp"));
  Dialogs.FileAnswers = {missing};
  Form.findChild<QAction*>("FileOpen1")->trigger();
  EXPECT_EQ(Dialogs.Informations, QStringList{QStringLiteral("Failed to load profile from file ") + missing});
  EXPECT_TRUE(Dialogs.Errors.isEmpty());

  // A folder cannot be read at all: an error with the file's name and the reason.
  Dialogs.FileAnswers = {Dir.path()};
  Form.findChild<QAction*>("FileOpen1")->trigger();
  ASSERT_EQ(Dialogs.Errors.size(), 1);
  EXPECT_TRUE(Dialogs.Errors[0].contains(Dir.path())) << Dialogs.Errors[0].toStdString();
  EXPECT_EQ(Form.windowTitle(), QStringLiteral("TORVANIC"));

  // The folders in this path do not exist, so the write fails with an error that names the path.
  const QString unwritable = Path(QStringLiteral("no/such/folder/x.spp"));
  Dialogs.FileAnswers = {unwritable};
  Form.findChild<QAction*>("FileSaveAs1")->trigger();
  ASSERT_EQ(Dialogs.Errors.size(), 2);
  EXPECT_TRUE(Dialogs.Errors[1].contains(unwritable)) << Dialogs.Errors[1].toStdString();
  EXPECT_EQ(Form.Document().State().FileName, unwritable);  // named before the write was tried

  Click(Qt::LeftButton, PixelOf(16));  // still editing
  EXPECT_TRUE(Form.Document().State().Profile.IsBreakpoint(16));
}

// Foreground and background swap. The first exchange brings the default profile (deadband 1,
// frequency index 0) to the front and turns the background on; the second restores every point,
// breakpoint, frequency and the deadband of the edited profile.
TEST_F(CommandsTest, ExchangeTwiceRestoresBothProfilesAndKeepsTheBackgroundShown) {
  Arrange(Form.Document()).Profile.SetY(50, 11);
  Arrange(Form.Document()).Profile.SetDeadband(3);
  Arrange(Form.Document()).Profile.SetFrequencies(7, 7);
  TSpedV4Device edited;
  edited.Assign(Form.Document().State().Profile);

  Form.findChild<QAction*>("ExchangeCurves")->trigger();
  EXPECT_TRUE(Form.Document().State().ShowBackground);
  EXPECT_TRUE(Form.findChild<QAction*>("ShowBackground1")->isChecked());
  EXPECT_EQ(Form.Document().State().Profile.GetDeadband(), 1);
  EXPECT_EQ(Form.Document().State().BgProfile.GetDeadband(), 3);
  EXPECT_EQ(Form.findChild<QComboBox*>("FwdFreq")->currentIndex(), 0);
  EXPECT_EQ(At(301, 240), Black);  // background bar of entry 25 beside its foreground bar
  EXPECT_EQ(At(300, 240), Blue);

  Form.findChild<QAction*>("ExchangeCurves")->trigger();
  EXPECT_TRUE(Form.Document().State().ShowBackground);
  // All 256 points are compared, not only the 96 entries of the curve.
  for (int i = 0; i < 256; ++i) {
    EXPECT_EQ(Form.Document().State().Profile.GetPoint(i), edited.GetPoint(i)) << i;
    EXPECT_EQ(Form.Document().State().Profile.IsBreakpoint(i), edited.IsBreakpoint(i)) << i;
  }
  int fwd = 0, brk = 0;
  Form.Document().State().Profile.GetFrequencies(fwd, brk);
  EXPECT_EQ(fwd, 7);
  EXPECT_EQ(brk, 7);
  EXPECT_EQ(Form.Document().State().Profile.GetDeadband(), 3);
  EXPECT_EQ(Form.findChild<QLineEdit*>("DBand")->text(), QStringLiteral("3"));
  EXPECT_EQ(Form.findChild<QComboBox*>("FwdFreq")->currentIndex(), 7);
}

// The selection moves to entry 40 before the reference image is taken. Hiding the background again
// must then give exactly that image, with the bar of entry 20 gone back to the silver ground.
TEST_F(CommandsTest, ShowBackgroundTwiceHidesTheBarsAgain) {
  Arrange(Form.Document()).BgProfile.SetY(20, 200);
  Form.findChild<QScrollBar*>("CurrXSB")->setValue(40);
  const QImage hidden = Form.Editor().View()->Image();
  Form.findChild<QAction*>("ShowBackground1")->trigger();
  EXPECT_TRUE(Form.Document().State().ShowBackground);
  EXPECT_TRUE(Form.findChild<QAction*>("ShowBackground1")->isChecked());
  EXPECT_EQ(At(251, 100), Black);  // entry 20 of the background, one column right of 250
  EXPECT_EQ(At(250, 200), Blue);
  EXPECT_EQ(Form.Editor().View()->Image(), Redrawn());
  // ShowBGCurve and ShowBackground1 switch the same state, so each also updates the other's
  // checked mark.
  Form.findChild<QAction*>("ShowBGCurve")->trigger();
  EXPECT_FALSE(Form.Document().State().ShowBackground);
  EXPECT_FALSE(Form.findChild<QAction*>("ShowBackground1")->isChecked());
  EXPECT_EQ(At(251, 100), Silver);
  EXPECT_EQ(Form.Editor().View()->Image(), hidden);
}

TEST_F(CommandsTest, FitCurveRemovesBreakpointsThatLieOnTheLines) {
  // Setting each Y to the value the curve already has there makes entries 50 and 70 breakpoints
  // that lie on the lines, which Fit must remove.
  Arrange(Form.Document()).Profile.SetY(50, static_cast<uint8_t>(Form.Document().State().Profile.GetY(50)));
  Arrange(Form.Document()).Profile.SetY(70, static_cast<uint8_t>(Form.Document().State().Profile.GetY(70)));
  Form.findChild<QAction*>("FitCurve1")->trigger();
  EXPECT_FALSE(Form.Document().State().Profile.IsBreakpoint(50));
  EXPECT_FALSE(Form.Document().State().Profile.IsBreakpoint(70));
  EXPECT_EQ(Form.findChild<QLineEdit*>("DBand")->text(), QStringLiteral("0"));
  EXPECT_EQ(Form.Editor().View()->Image(), Redrawn());
}

// Real dialogs are handed to the form, yet they are opened through the fake dialogs, which record
// them by name in order; the progress window stays hidden.
TEST_F(CommandsTest, HelpAndAboutOpenTheirDialogsModally) {
  TAboutBox about(&Form);
  TProgressW progress(&Form);
  TInfoDlg info(&Form);
  Form.SetAuxWindows(&about, &progress, &info);
  Form.findChild<QAction*>("Help2")->trigger();
  Form.findChild<QAction*>("About1")->trigger();
  EXPECT_EQ(Dialogs.Shown, (QStringList{QStringLiteral("InfoDlg"), QStringLiteral("AboutBox")}));
  EXPECT_FALSE(progress.isVisible());
}

// A hint's short part is the tool tip, its long part reaches the status bar when the pointer rests
// on the button.
TEST_F(CommandsTest, AButtonsLongHintReachesTheStatusBar) {
  // The status tip is sent as an event, which stands for the pointer resting on the button, and
  // the long text must reach the status bar.
  EXPECT_EQ(Form.findChild<QToolButton*>("ToolButton9")->toolTip(), QStringLiteral("Read"));
  QStatusTipEvent tip(Form.findChild<QToolButton*>("ToolButton9")->statusTip());
  QCoreApplication::sendEvent(Form.findChild<QToolButton*>("ToolButton9"), &tip);
  EXPECT_EQ(Form.statusBar()->currentMessage(), QStringLiteral("Read profile from ESC"));
}

TEST_F(CommandsTest, ToolbarButtonsRunTheirActions) {
  Arrange(Form.Document()).Profile.SetY(50, 3);
  QTest::mouseClick(Form.findChild<QToolButton*>("ToolButton1"), Qt::LeftButton);  // New
  EXPECT_FALSE(Form.Document().State().Profile.IsBreakpoint(50));
  QTest::mouseClick(Form.findChild<QToolButton*>("ToolButton7"), Qt::LeftButton);  // Show background
  EXPECT_TRUE(Form.Document().State().ShowBackground);
  // New lies left of Show background, and the first button starts 13 pixels from the toolbar's
  // edge.
  EXPECT_LT(Form.findChild<QToolButton*>("ToolButton1")->x(), Form.findChild<QToolButton*>("ToolButton7")->x());
  EXPECT_EQ(Form.findChild<QToolButton*>("ToolButton1")->x(), 13);
}

}  // namespace
