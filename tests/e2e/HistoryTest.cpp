// The history through the window against the simulated controller: the entries that Read and
// Write leave, byte for byte; the backup before Write and its failures; a history that cannot be
// kept; the History window opening an entry, and Undo.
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
#include <QPushButton>
#include <QStatusBar>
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

}  // namespace
