// The Compare window and the checked Write against the simulated controller: what the window shows
// and what its buttons do; a history entry compared with the open profile; a controller changed between two Writes stops the second, and "Write
// anyway" writes.
#include "EscSimulator.h"
#include "FakeDialogs.h"
#include "IsolatedSettings.h"
#include "SimulatorPace.h"
#include "controller/Transfer.h"
#include "editor/Main.h"
#include "editor/commands/ControllerCommands.h"
#include "editor/dialogs/CompareWnd.h"
#include "editor/document/ProfileDocument.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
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

class EditorCompare : public ::testing::Test {
 protected:
  void SetUp() override {
    TEscSimulator::TOptions options;
    options.OnFrame = [this](char command, uint8_t reg, uint8_t, bool) { Writes += command == 'w' && reg != 20; };
    Sim = std::make_unique<TEscSimulator>(std::move(options));
    TSpedV4Device held;
    held.Clear();
    held.SetY(50, 99);
    Hold(held);
    const std::string path = Sim->SlavePath();
    Form = std::make_unique<TMainForm>(Dialogs, [path] { return std::vector<std::string>{path}; });
    AtSimulatorPace(Form->Commands().ComPort1());
    Form->show();
  }
  // The controller holds `profile` (changed elsewhere).
  void Hold(const TSpedV4Device& profile) {
    Transfer::TRegisterFile regs{};
    Transfer::ProfileToRegisters(profile, regs);
    for (int r = 0; r < 256; ++r) Sim->SetRegister(static_cast<uint8_t>(r), regs[r]);
  }
  void Run(const char* action) { Form->findChild<QAction*>(action)->trigger(); }
  // The Compare window, when it opens, is answered with the button `button` (none: Close).
  void Answer(const char* button, QString* summary = nullptr, int* rows = nullptr, QString* why = nullptr) {
    Dialogs.OnModal = [=](QDialog& window) {
      if (summary) *summary = window.findChild<QLabel*>("Summary")->text();
      if (rows) *rows = window.findChild<QTableWidget*>("Entries")->rowCount();
      if (why) *why = window.findChild<QLabel*>("Why")->text();
      // The picture in the read-me: TORVANIC_COMPARE_PICTURE=docs/compare-window.png
      if (const QString picture = qEnvironmentVariable("TORVANIC_COMPARE_PICTURE");
          !picture.isEmpty() && window.findChild<QLabel*>("Why")->isHidden() &&
          !window.findChild<QTableWidget*>("Entries")->isHidden()) {
        window.layout()->activate();
        window.adjustSize();
        window.grab().save(picture);
      }
      window.findChild<QPushButton*>(button)->click();
    };
  }

  TFakeDialogs Dialogs;
  std::unique_ptr<TEscSimulator> Sim;
  std::unique_ptr<TMainForm> Form;
  std::atomic<long> Writes = 0;  // write frames other than the probe's
};

// Compare reads the controller without touching the document, shows what differs, and its
// buttons take the controller's profile (one step to undo) or write the open one.
TEST_F(EditorCompare, WindowShowsTheDifferencesAndActs) {
  const struct {
    const char* Button;
    bool Taken, Written;
  } cases[] = {{"CloseBtn", false, false}, {"OpenControllerBtn", true, false}, {"WriteBtn", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Button);
    Run("FileNew");
    Form->Document().SetY(60, 200);
    Form->Document().SetY(61, 201);
    const std::string open = Form->Document().State().Profile.SaveToText();
    const std::string before = Held(Sim->Registers());
    Writes = 0;
    QString summary;
    int rows = 0;
    Answer(c.Button, &summary, &rows);
    Dialogs.Confirmations.clear();
    Run("CompareWithController");
    ASSERT_EQ(Dialogs.Shown.constLast(), QStringLiteral("CompareW"));
    EXPECT_GT(rows, 0);
    EXPECT_EQ(summary, QStringLiteral("%1 entries differ").arg(rows));
    EXPECT_EQ(Form->Document().State().Profile.SaveToText() == before, c.Taken);
    EXPECT_EQ(Dialogs.Confirmations.size(), c.Written ? 1 : 0);  // the ordinary Write's question
    EXPECT_EQ(Writes > 0, c.Written);
    EXPECT_EQ(Held(Sim->Registers()) == before, !c.Written);
    if (c.Taken) {
      Run("EditUndo");
      EXPECT_EQ(Form->Document().State().Profile.SaveToText(), open);
    }
  }
  // Nothing differs now: the window says so.
  QString summary;
  Answer("CloseBtn", &summary);
  Run("CompareWithController");
  EXPECT_EQ(summary, QStringLiteral("The same"));
}

// With the check on, the first Write to a controller goes on and says so; the same profile writes
// again without asking; a controller changed since stops the Write with the Compare window, and
// only "Write anyway" writes.
TEST_F(EditorCompare, CheckedWriteStopsWhenChangedElsewhere) {
  const struct {
    const char* Button;
    bool Written;
  } cases[] = {{"CloseBtn", false}, {"OpenControllerBtn", false}, {"WriteBtn", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Button);
    QDir(HistoryFolder()).removeRecursively();
    Run("FileNew");
    Form->Document().SetY(70, 31);
    Dialogs.CheckAnswer = true;  // the question's check box turns the check on, remembered
    Dialogs.Shown.clear();
    Run("DownloadCurve");
    EXPECT_TRUE(Form->findChild<QAction*>("BackupBeforeWrite")->isChecked());
    EXPECT_TRUE(Form->statusBar()->currentMessage().contains("without the check"));
    Run("DownloadCurve");
    EXPECT_TRUE(Dialogs.Shown.isEmpty()) << "the same profile asked";

    TSpedV4Device tuned;
    tuned.Clear();
    tuned.SetY(80, 7);
    Hold(tuned);
    const std::string elsewhere = Held(Sim->Registers());
    Writes = 0;
    QString why;
    Answer(c.Button, nullptr, nullptr, &why);
    Run("DownloadCurve");
    ASSERT_EQ(Dialogs.Shown.size(), 1);
    EXPECT_TRUE(why.startsWith("This program last wrote this ESC on ")) << why.toStdString();
    EXPECT_EQ(Writes > 0, c.Written);
    EXPECT_EQ(Held(Sim->Registers()) != elsewhere, c.Written);
    EXPECT_EQ(Form->Document().State().Profile.SaveToText() == elsewhere, c.Button == std::string("OpenControllerBtn"));
  }
}

// The History window compares an entry with the open profile in the same window, which opens the
// entry and offers no Write.
TEST_F(EditorCompare, HistoryEntryComparedAndOpened) {
  Run("UploadCurve");
  const std::string read = Form->Document().State().Profile.SaveToText();
  Form->Document().SetY(70, 31);
  QString summary;
  bool writeShown = true;
  Dialogs.OnModal = [&](QDialog& window) {
    if (window.objectName() == QStringLiteral("HistoryW"))
      return window.findChild<QPushButton*>("CompareEntry")->click();
    summary = window.findChild<QLabel*>("Summary")->text();
    writeShown = window.findChild<QPushButton*>("WriteBtn")->isVisibleTo(&window);
    window.findChild<QPushButton*>("OpenControllerBtn")->click();
  };
  Run("ShowHistory");
  EXPECT_EQ(Dialogs.Shown, QStringList({"HistoryW", "CompareW"}));
  EXPECT_TRUE(summary.endsWith(" entries differ")) << summary.toStdString();
  EXPECT_FALSE(writeShown);
  EXPECT_EQ(Form->Document().State().Profile.SaveToText(), read);
}

}  // namespace
