// The history through the window against the simulated controller: the entries that Read and
// Write leave, byte for byte; the backup before Write and its failures; a history that cannot be
// kept; the History window opening an entry, and Undo. The Compare window, for the controller and
// for an entry; the checked Write stopped by a controller changed elsewhere.
#include "EscSimulator.h"
#include "FakeDialogs.h"
#include "IsolatedSettings.h"
#include "SimulatorPace.h"
#include "controller/Transfer.h"
#include "editor/Main.h"
#include "editor/commands/ControllerCommands.h"
#include "editor/dialogs/HistoryWnd.h"
#include "editor/dialogs/ProgressWnd.h"
#include "history/History.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryFile>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

std::string Held(const Transfer::TRegisterFile& regs) {
  TSpedV4Device profile;
  profile.Clear();
  Transfer::RegistersToProfile(regs, profile);
  return profile.SaveToText();
}

std::string FileText(const std::string& file) {
  QFile f(QString::fromStdString(file));
  return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

class EditorHistory : public ::testing::Test {
 protected:
  void Start(long stopAfter = -1) {
    TEscSimulator::TOptions options;
    options.StopAfter = stopAfter;
    options.OnFrame = [this](char command, uint8_t reg, uint8_t, bool) { Writes += command == 'w' && reg != 20; };
    Sim = std::make_unique<TEscSimulator>(std::move(options));
    TSpedV4Device before;
    before.Clear();
    before.SetY(50, 99);
    before.SetFrequencies(3, 3);
    Transfer::TRegisterFile regs{};
    Transfer::ProfileToRegisters(before, regs);
    for (int r = 0; r < 256; ++r) Sim->SetRegister(static_cast<uint8_t>(r), regs[r]);
    HeldBefore = Held(Sim->Registers());
    const std::string path = Sim->SlavePath();
    Form = std::make_unique<TMainForm>(Dialogs, [path] { return std::vector<std::string>{path}; });
    Progress = new TProgressW(Form.get());
    Form->SetAuxWindows(nullptr, Progress, nullptr);
    AtSimulatorPace(Form->Commands().ComPort1());
    Form->show();
  }
  void Run(const char* action) { Form->findChild<QAction*>(action)->trigger(); }
  std::vector<History::TEntry> Entries() { return History::THistory().List(); }

  TFakeDialogs Dialogs;
  std::unique_ptr<TEscSimulator> Sim;
  std::unique_ptr<TMainForm> Form;
  TProgressW* Progress = nullptr;
  std::atomic<long> Writes = 0;  // write frames other than the probe's
  std::string HeldBefore;        // the controller's profile at the start, as a Read gives it
};

TEST_F(EditorHistory, ReadAndWriteLeaveTheControllersProfile) {
  Start();
  Run("UploadCurve");
  ASSERT_EQ(Entries().size(), 1u);
  EXPECT_EQ(Entries()[0].Kind, History::hkRead);
  EXPECT_EQ(FileText(Entries()[0].Path), HeldBefore);
  EXPECT_EQ(Form->Document().State().Profile.SaveToText(), HeldBefore);

  Form->Document().SetY(70, 31);
  Form->Document().SetFrequencies(13, 2);  // the brake frequency is not sent
  Run("DownloadCurve");
  const auto entries = Entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].Kind, History::hkWrite);
  EXPECT_EQ(FileText(entries[0].Path), Held(Sim->Registers()));
  EXPECT_NE(FileText(entries[0].Path), HeldBefore);
  EXPECT_TRUE(Form->statusBar()->currentMessage().isEmpty());
}

// With the option on, a Write first reads the controller into the history; when that read or its
// keeping fails, no register is written and the message says why.
TEST_F(EditorHistory, BackupBeforeWrite) {
  const struct {
    const char* Name;
    long StopAfter;
    bool Unwritable;
    const char* Says;  // the information box; empty: none
  } cases[] = {
      {"kept", -1, false, ""},
      {"read fails", 30, false, "The backup read failed, so nothing was written. Upload failed."},
      {"history unwritable", -1, true, "The backup could not be kept in the history, so nothing was written: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    QDir(HistoryFolder()).removeRecursively();
    Dialogs.Informations.clear();
    Dialogs.Confirmations.clear();
    Writes = 0;
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    if (c.Unwritable) qputenv("TORVANIC_HISTORY_DIR", QFile::encodeName(file.fileName() + QStringLiteral("/history")));
    Start(c.StopAfter);
    Form->findChild<QAction*>("BackupBeforeWrite")->setChecked(true);
    Form->Document().SetY(70, 31);
    Run("DownloadCurve");
    qputenv("TORVANIC_HISTORY_DIR", QFile::encodeName(HistoryFolder()));
    ASSERT_EQ(Dialogs.Confirmations.size(), 1);
    EXPECT_TRUE(Dialogs.Confirmations[0].endsWith("The profile in the ESC is read into the history first."));
    if (*c.Says) {
      ASSERT_EQ(Dialogs.Informations.size(), 1);
      EXPECT_TRUE(Dialogs.Informations[0].startsWith(c.Says)) << Dialogs.Informations[0].toStdString();
      EXPECT_EQ(Writes, 0) << "a register was written";
      EXPECT_EQ(Held(Sim->Registers()), HeldBefore);
      EXPECT_TRUE(Entries().empty());
      continue;
    }
    EXPECT_TRUE(Dialogs.Informations.isEmpty()) << Dialogs.Informations.join(",").toStdString();
    EXPECT_EQ(Sim->FrameCount(), 2 + 97 + 193);
    const auto entries = Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].Kind, History::hkRead);
    EXPECT_EQ(FileText(entries[1].Path), HeldBefore);
    EXPECT_EQ(FileText(entries[0].Path), Held(Sim->Registers()));
    // The option is remembered: the next window has it on.
    TMainForm next(Dialogs, [] { return std::vector<std::string>{}; });
    EXPECT_TRUE(next.findChild<QAction*>("BackupBeforeWrite")->isChecked());
  }
}

// A history that cannot be kept: the Read takes the profile all the same, and the status bar says
// so once a run.
TEST_F(EditorHistory, UnwritableHistoryLeavesTheRead) {
  QTemporaryFile file;
  ASSERT_TRUE(file.open());
  qputenv("TORVANIC_HISTORY_DIR", QFile::encodeName(file.fileName() + QStringLiteral("/history")));
  Start();
  Run("UploadCurve");
  const QString said = Form->statusBar()->currentMessage();
  Form->statusBar()->clearMessage();
  Run("UploadCurve");
  qputenv("TORVANIC_HISTORY_DIR", QFile::encodeName(HistoryFolder()));
  EXPECT_TRUE(Dialogs.Informations.isEmpty()) << Dialogs.Informations.join(",").toStdString();
  EXPECT_EQ(Form->Document().State().Profile.SaveToText(), HeldBefore);
  EXPECT_TRUE(said.startsWith("The history could not be kept: ")) << said.toStdString();
  EXPECT_TRUE(Form->statusBar()->currentMessage().isEmpty());
}

// The History window by the keyboard: the newest entry first; an entry opened in front or behind is
// one undo step, and the file name stays.
TEST_F(EditorHistory, WindowOpensAnEntryAndUndoes) {
  Start();
  Run("UploadCurve");
  Form->Document().SetY(70, 31);
  Run("DownloadCurve");
  Form->Document().SetY(80, 12);
  const std::string edited = Form->Document().State().Profile.SaveToText();
  const std::string background = Form->Document().State().BgProfile.SaveToText();
  for (const bool behind : {false, true}) {
    SCOPED_TRACE(behind ? "behind" : "in front");
    Dialogs.OnModal = [behind](QDialog& dialog) {
      auto* list = dialog.findChild<QTreeWidget*>("HistoryList");
      ASSERT_EQ(list->topLevelItemCount(), 2);
      EXPECT_EQ(list->accessibleName(), "History entries");
      EXPECT_EQ(list->topLevelItem(0)->text(1), "Write");
      EXPECT_EQ(list->topLevelItem(1)->text(1), "Read");
      list->setFocus();
      QTest::keyClick(list, Qt::Key_Down);  // the Read
      if (behind)
        dialog.findChild<QPushButton*>("OpenBackground")->click();
      else
        QTest::keyClick(list, Qt::Key_Return);
    };
    Run("ShowHistory");
    const auto& state = Form->Document().State();
    EXPECT_EQ((behind ? state.BgProfile : state.Profile).SaveToText(), HeldBefore);
    EXPECT_EQ(state.ShowBackground, behind);
    EXPECT_EQ(state.FileName, TEditorState::Untitled);
    Run("EditUndo");
    EXPECT_EQ(state.Profile.SaveToText(), edited);
    EXPECT_EQ(state.BgProfile.SaveToText(), background);
    EXPECT_FALSE(state.ShowBackground);
  }
}

// What the Compare window showed; it is answered with the button `button`, and the History
// window with its Compare.
struct TCompareSeen {
  QString Summary, Why;
  int Rows = 0;
  bool WriteOffered = false;
};
void AnswerCompare(TFakeDialogs& dialogs, TCompareSeen& seen, const char* button) {
  dialogs.OnModal = [&seen, button](QDialog& window) {
    if (window.objectName() == QStringLiteral("HistoryW"))
      return window.findChild<QPushButton*>("CompareEntry")->click();
    seen = {window.findChild<QLabel*>("Summary")->text(), window.findChild<QLabel*>("Why")->text(),
            window.findChild<QTableWidget*>("Entries")->rowCount(),
            window.findChild<QPushButton*>("WriteBtn")->isVisibleTo(&window)};
    // The picture in the read-me: TORVANIC_COMPARE_PICTURE=docs/compare-window.png
    if (const QString picture = qEnvironmentVariable("TORVANIC_COMPARE_PICTURE");
        !picture.isEmpty() && seen.Why.isEmpty() && seen.Rows > 0 && seen.WriteOffered) {
      window.layout()->activate();
      window.adjustSize();
      window.grab().save(picture);
    }
    window.findChild<QPushButton*>(button)->click();
  };
}

// Compare reads the controller, the document untouched, and shows what differs; its buttons take
// the controller's profile (one step to undo) or write the open one after the usual question. A
// history entry compares the same way, with no Write.
TEST_F(EditorHistory, CompareShowsTheDifferencesAndActs) {
  Start();
  TCompareSeen seen;
  for (const std::string button : {"CloseBtn", "OpenControllerBtn", "WriteBtn"}) {
    SCOPED_TRACE(button);
    Run("FileNew");
    Form->Document().SetY(60, 200);
    const std::string open = Form->Document().State().Profile.SaveToText(), before = Held(Sim->Registers());
    Writes = 0;
    Dialogs.Confirmations.clear();
    AnswerCompare(Dialogs, seen, button.c_str());
    Run("CompareWithController");
    EXPECT_TRUE(seen.Summary.startsWith(QStringLiteral("%1 entries differ; forward frequency ").arg(seen.Rows)))
        << seen.Summary.toStdString();
    EXPECT_GT(seen.Rows, 1);
    EXPECT_EQ(Form->Document().State().Profile.SaveToText() == before, button == "OpenControllerBtn");
    EXPECT_EQ(Dialogs.Confirmations.size(), button == "WriteBtn" ? 1 : 0);
    EXPECT_EQ(Writes > 0, button == "WriteBtn");
    EXPECT_EQ(Held(Sim->Registers()) != before, button == "WriteBtn");
    if (button == "OpenControllerBtn") Run("EditUndo");
    EXPECT_EQ(Form->Document().State().Profile.SaveToText(), open);
  }
  AnswerCompare(Dialogs, seen, "CloseBtn");
  Run("CompareWithController");
  EXPECT_EQ(seen.Summary, QStringLiteral("The same"));
  Form->Document().SetY(70, 31);
  AnswerCompare(Dialogs, seen, "OpenControllerBtn");
  Run("ShowHistory");  // its newest entry: the Write above
  EXPECT_TRUE(seen.Summary.endsWith(" entries differ")) << seen.Summary.toStdString();
  EXPECT_FALSE(seen.WriteOffered);
  EXPECT_EQ(Form->Document().State().Profile.SaveToText(), Held(Sim->Registers()));
}

// With the check on (the question's check box, remembered), the first Write goes on and says so;
// the same profile writes again without asking; a controller changed since stops the Write with
// the Compare window, and only "Write anyway" writes.
TEST_F(EditorHistory, CheckedWriteStopsWhenChangedElsewhere) {
  TCompareSeen seen;
  for (const std::string button : {"CloseBtn", "OpenControllerBtn", "WriteBtn"}) {
    SCOPED_TRACE(button);
    QDir(HistoryFolder()).removeRecursively();
    Start();
    Form->Document().SetY(70, 31);
    Dialogs.CheckAnswer = true;
    Dialogs.Shown.clear();
    Run("DownloadCurve");
    EXPECT_TRUE(Form->findChild<QAction*>("BackupBeforeWrite")->isChecked());
    EXPECT_TRUE(Form->statusBar()->currentMessage().contains("without the check"));
    Run("DownloadCurve");
    EXPECT_TRUE(Dialogs.Shown.isEmpty()) << "the same profile asked";
    Sim->SetRegister(70, 7);  // changed elsewhere
    const std::string elsewhere = Held(Sim->Registers());
    Writes = 0;
    AnswerCompare(Dialogs, seen, button.c_str());
    Run("DownloadCurve");
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(seen.Why.startsWith("This program last wrote this ESC on ")) << seen.Why.toStdString();
    EXPECT_EQ(Writes > 0, button == "WriteBtn");
    EXPECT_EQ(Held(Sim->Registers()) != elsewhere, button == "WriteBtn");
    EXPECT_EQ(Form->Document().State().Profile.SaveToText() == elsewhere, button == "OpenControllerBtn");
  }
}

}  // namespace
