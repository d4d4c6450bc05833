// The port list following ports that come and go after start-up, an unplugged adapter staying
// selected, the program's own selection giving way to an adapter plugged in, another adapter under
// the chosen name getting nothing, the choice kept for the next start, and the connection check's window against the
// simulator's loop-back and silent modes, with the search of the other ports.
#include "EscSimulator.h"
#include "FakeDialogs.h"
#include "SimulatorPace.h"
#include "editor/Main.h"
#include "editor/commands/ControllerCommands.h"
#include "editor/diagram/DiagramEditor.h"
#include "editor/dialogs/ConnectionCheckWnd.h"
#include "editor/views/ControlPanel.h"
#include "serial/ComPort.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>

namespace fs = std::filesystem;

namespace {

// Simulated controllers reached as ttyUSBn in a folder standing in for /dev, and a window listing
// that folder as it lists /dev.
class PortFollowing : public ::testing::Test {
 protected:
  PortFollowing() : Dev(fs::temp_directory_path() / ("follow-" + std::to_string(::getpid()))) {
    fs::remove_all(Dev);
    fs::create_directories(Dev);
  }
  ~PortFollowing() override {
    Form.reset();
    fs::remove_all(Dev);
  }
  std::string Plug(int n, TEscSimulator::TOptions options = {}) { return Plug("ttyUSB" + std::to_string(n), options); }
  std::string Plug(const std::string& name, TEscSimulator::TOptions options = {}) {
    Sims.push_back(std::make_unique<TEscSimulator>(std::move(options)));
    const fs::path link = Dev / name;
    fs::create_symlink(Sims.back()->SlavePath(), link);
    return link.string();
  }
  // The window lists the folder as it lists /dev, and watches it.
  void Start() {
    const std::string dev = Dev.string();
    auto list = [dev] { return ListSerialPortPaths({dev, "/sys", "/proc"}); };
    Form = std::make_unique<TMainForm>(Dialogs, list, nullptr, dev);
    AtSimulatorPace(Form->Commands().ComPort1());
    Form->show();
  }
  QComboBox* Ports() const { return Form->findChild<QComboBox*>("cbPorts"); }
  QStringList Listed() const {
    QStringList items;
    for (int i = 0; i < Ports()->count(); ++i) items << Ports()->itemText(i);
    return items;
  }
  QString Selected() const { return Ports()->currentIndex() >= 0 ? Ports()->currentText() : QString(); }
  // The list shows `port` as unplugged.
  bool Unplugged(const QString& port) const {
    const int row = Ports()->findText(port);
    return row >= 0 && Ports()->itemData(row, Qt::ToolTipRole).toString() == QStringLiteral("unplugged");
  }
  // Serves the window until `done` holds, for at most `ms` milliseconds.
  static bool Until(const std::function<bool()>& done, int ms) { return QTest::qWaitFor(done, ms); }
  // The program ends and starts again.
  void Restart() {
    Form.reset();
    Start();
  }
  // Runs the check on the selected port; what its window shows, after `inWindow` acted in it.
  QString Check(std::function<void(TConnectionCheckW&)> inWindow = {}) {
    QString shown;
    Dialogs.OnModal = [&](QDialog& dialog) {
      auto& window = dynamic_cast<TConnectionCheckW&>(dialog);
      EXPECT_EQ(window.windowTitle(), "Connection check");
      if (inWindow) inWindow(window);
      shown = window.Findings->toPlainText();
    };
    Form->findChild<QAction*>("CheckConnection")->trigger();
    return shown;
  }

  fs::path Dev;
  std::vector<std::unique_ptr<TEscSimulator>> Sims;
  TFakeDialogs Dialogs;
  std::unique_ptr<TMainForm> Form;
};

TEST_F(PortFollowing, ListFollowsPortsThatComeAndGo) {
  const QString first = QString::fromStdString(Plug(3));
  Start();
  EXPECT_EQ(Listed(), QStringList{first});
  EXPECT_EQ(Selected(), first);
  Form->Ports().SelectPort(first);  // the user's own choice
  const QString second = QString::fromStdString(Plug(1));
  ASSERT_TRUE(Until([&] { return Listed() == QStringList{second, first}; }, 1000));
  EXPECT_EQ(Selected(), first);  // the selected port is there: the new one does not take its place
  fs::remove(first.toStdString());
  ASSERT_TRUE(Until([&] { return Unplugged(first); }, 2500));
  EXPECT_EQ(Listed(), (QStringList{second, first}));
  EXPECT_EQ(Selected(), first);
  Ports()->setFocus();
  QTest::keyClick(Ports(), Qt::Key_Up);  // the user picks the other port: the unplugged one leaves
  EXPECT_EQ(Listed(), QStringList{second});
  EXPECT_EQ(Selected(), second);
  fs::remove(second.toStdString());
  ASSERT_TRUE(Until([&] { return Unplugged(second); }, 2500));
  EXPECT_EQ(Listed(), QStringList{second});
  EXPECT_EQ(Selected(), second);
  EXPECT_TRUE(Ports()->isEnabled());
}

TEST_F(PortFollowing, TheChosenPortComesBackSelected) {
  const QString builtIn = QString::fromStdString(Plug("ttyS0"));
  const QString other = QString::fromStdString(Plug(0));
  const QString chosen = QString::fromStdString(Plug(1));
  Start();
  ASSERT_EQ(Listed(), (QStringList{other, chosen, builtIn}));
  ASSERT_EQ(Selected(), other);
  Ports()->setFocus();
  QTest::keyClick(Ports(), Qt::Key_Down);  // the user picks the second adapter
  ASSERT_EQ(Selected(), chosen);
  for (int replug = 0; replug < 2; ++replug) {
    fs::remove(chosen.toStdString());
    ASSERT_TRUE(Until([&] { return Unplugged(chosen); }, 1000));
    EXPECT_EQ(Listed(), (QStringList{other, chosen, builtIn}));
    EXPECT_EQ(Selected(), chosen);  // not the other adapter
    fs::create_symlink(Sims[2]->SlavePath(), chosen.toStdString());
    ASSERT_TRUE(Until([&] { return !Unplugged(chosen); }, 1000));
    EXPECT_EQ(Listed(), (QStringList{other, chosen, builtIn}));
    EXPECT_EQ(Selected(), chosen) << "re-plug " << replug;
  }
  // Another adapter plugged in while the chosen one is there does not take the selection.
  const QString third = QString::fromStdString(Plug(2));
  ASSERT_TRUE(Until([&] { return Listed() == QStringList{other, chosen, third, builtIn}; }, 1000));
  EXPECT_EQ(Selected(), chosen);
}

// The adapter plugged in after a start on the built-in port took the program's selection, and is
// unplugged: it stays selected, and Test, Read and Write fail as an open of a missing port does,
// saying it is unplugged; nothing reaches the built-in port. Plugged in again, it is used again.
TEST_F(PortFollowing, TheUnpluggedAdapterStaysSelectedAndNothingGoesElsewhere) {
  const QString builtIn = QString::fromStdString(Plug("ttyS0"));
  Start();
  const QString adapter = QString::fromStdString(Plug(0));
  ASSERT_TRUE(Until([&] { return Listed() == QStringList{adapter, builtIn}; }, 1000));
  ASSERT_EQ(Selected(), adapter);

  fs::remove(adapter.toStdString());
  ASSERT_TRUE(Until([&] { return Unplugged(adapter); }, 1000));
  EXPECT_EQ(Ports()->currentText(), adapter);
  EXPECT_EQ(Ports()->size(), QSize(99, 21));
  EXPECT_EQ(Ports()->toolTip(), QStringLiteral("unplugged"));
  for (const char* command : {"TestCom", "UploadCurve", "DownloadCurve"}) {
    Form->findChild<QAction*>(command)->trigger();
    ASSERT_EQ(Dialogs.Errors.size(), 1) << command;
    const QString error = Dialogs.Errors.takeFirst();
    EXPECT_TRUE(error.startsWith("TCOMPORT : cannot open " + adapter + "\rNo such file or directory"))
        << error.toStdString();
    EXPECT_TRUE(error.endsWith("\r" + adapter + " is not there: its adapter is unplugged. Plug it in again."))
        << error.toStdString();
    EXPECT_TRUE(Dialogs.Informations.isEmpty()) << command;
  }
  EXPECT_EQ(Sims[0]->FrameCount(), 0);
  EXPECT_EQ(Sims[1]->FrameCount(), 0);

  fs::create_symlink(Sims[1]->SlavePath(), adapter.toStdString());
  ASSERT_TRUE(Until([&] { return !Unplugged(adapter); }, 1000));
  EXPECT_EQ(Selected(), adapter);
  Form->findChild<QAction*>("TestCom")->trigger();
  EXPECT_EQ(Dialogs.Informations, QStringList{"ESC connected"});
  EXPECT_EQ(Sims[0]->FrameCount(), 0);
}

// Started with only the built-in port, which the program selects; the adapter plugged in then
// takes its place, and Test reaches the controller on it. Once the user has picked a port, an
// adapter plugged in does not take it.
TEST_F(PortFollowing, AnAdapterPluggedInReplacesTheStartUpDefault) {
  const QString builtIn = QString::fromStdString(Plug("ttyS0"));
  Start();
  ASSERT_EQ(Selected(), builtIn);
  const QString adapter = QString::fromStdString(Plug(0));
  ASSERT_TRUE(Until([&] { return Selected() == adapter; }, 1000));
  Form->findChild<QAction*>("TestCom")->trigger();
  EXPECT_EQ(Dialogs.Informations, QStringList{"ESC connected"});
  EXPECT_EQ(Sims[0]->FrameCount(), 0);
  EXPECT_EQ(Sims[1]->FrameCount(), 2);
  Form->Ports().SelectPort(builtIn);
  const QString another = QString::fromStdString(Plug(1));
  ASSERT_TRUE(Until([&] { return Listed() == QStringList{adapter, another, builtIn}; }, 1000));
  EXPECT_EQ(Selected(), builtIn);
}

// Another adapter under the selected port's name, before the list has followed or while the Write
// question is open: the command sends nothing and says so; the question names the adapter asked
// about.
TEST_F(PortFollowing, AnotherAdapterUnderTheChosenNameGetsNothing) {
  const std::string port = Plug(0);
  Start();
  std::map<std::string, std::string> adapters{{port, "usb 0403:6001 serial AAA1"}};
  Form->Ports().SetDescriber([&](const std::string& path) {
    TPortEntry entry = DescribePort(path);
    entry.Adapter = adapters[path];
    return entry;
  });
  Form->Ports().PortPollTimer();  // the list knows the adapter
  const QString refused =
      "Another adapter has taken the name " + QString::fromStdString(port) +
      " (now USB serial adapter, serial number %1): nothing was sent. Check the port list and try again.";
  // Swapped while the question is open, and the list follows.
  Dialogs.OnConfirm = [&] {
    adapters[port] = "usb 0403:6001 serial BBB2";
    Form->Ports().PortPollTimer();
  };
  Form->findChild<QAction*>("DownloadCurve")->trigger();
  EXPECT_TRUE(Dialogs.Confirmations.value(0).endsWith("Continue?\nPort: " + QString::fromStdString(port) +
                                                      " (USB serial adapter, serial number AAA1)"))
      << Dialogs.Confirmations.value(0).toStdString();
  EXPECT_EQ(Dialogs.Errors, QStringList{refused.arg("BBB2")});
  // Swapped back before the list has looked: Test sends nothing either.
  adapters[port] = "usb 0403:6001 serial AAA1";
  Form->findChild<QAction*>("TestCom")->trigger();
  EXPECT_EQ(Dialogs.Errors, (QStringList{refused.arg("BBB2"), refused.arg("AAA1")}));
  EXPECT_EQ(Sims[0]->FrameCount(), 0);
  EXPECT_TRUE(Dialogs.Informations.isEmpty());
  Form->Ports().PortPollTimer();  // once the list shows the adapter there, it is used
  Form->findChild<QAction*>("TestCom")->trigger();
  EXPECT_EQ(Dialogs.Informations, QStringList{"ESC connected"});
}

TEST_F(PortFollowing, ASecondStartSelectsThePortChosenInTheFirst) {
  const QString first = QString::fromStdString(Plug(0));
  const QString chosen = QString::fromStdString(Plug(1));
  Start();
  ASSERT_EQ(Selected(), first);
  Ports()->setFocus();
  QTest::keyClick(Ports(), Qt::Key_Down);
  ASSERT_EQ(Selected(), chosen);
  Restart();
  EXPECT_EQ(Selected(), chosen);
  // Not there at a start: the first port, and the choice is kept for a later start.
  fs::remove(chosen.toStdString());
  Restart();
  EXPECT_EQ(Listed(), QStringList{first});
  EXPECT_EQ(Selected(), first);
  fs::create_symlink(Sims[1]->SlavePath(), chosen.toStdString());
  Restart();
  EXPECT_EQ(Selected(), chosen);
}

TEST_F(PortFollowing, CheckFindsLoopBackAndSilenceAndTheControllerElsewhere) {
  TEscSimulator::TOptions echo, silent;
  echo.Echo = true;
  silent.Silent = true;
  const QString loop = QString::fromStdString(Plug(0, echo));
  const QString quiet = QString::fromStdString(Plug(1, silent));
  const QString good = QString::fromStdString(Plug(2));
  Start();
  ASSERT_EQ(Listed(), (QStringList{loop, quiet, good}));
  EXPECT_EQ(Form->findChild<QAction*>("CheckConnection")->shortcut(), QKeySequence(Qt::Key_F5));

  const QString looped = Check([](TConnectionCheckW& w) { EXPECT_TRUE(w.SearchBtn->isHidden()); });
  EXPECT_TRUE(looped.startsWith("What is sent on " + loop + " comes straight back")) << looped.toStdString();

  Ports()->setCurrentIndex(1);
  const QString searched = Check([](TConnectionCheckW& w) {
    EXPECT_FALSE(w.SearchBtn->isHidden());
    QTest::mouseClick(w.SearchBtn, Qt::LeftButton);
  });
  EXPECT_TRUE(searched.startsWith("Nothing comes back on " + quiet)) << searched.toStdString();
  EXPECT_TRUE(searched.endsWith("The controller answers on " + good + ".")) << searched.toStdString();
  EXPECT_EQ(Dialogs.Confirmations,
            QStringList{"Connection check: The controller answers on " + good + ". Select this port?"});
  EXPECT_EQ(Selected(), good);
  EXPECT_FALSE(Form->Commands().ComPort1().IsOpen());
  EXPECT_EQ(Sims[2]->FrameCount(), 2);  // only the probe reached the controller
}

}  // namespace
