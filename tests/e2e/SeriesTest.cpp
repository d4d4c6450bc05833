// Write series in the window against the simulated controller: controllers plugged in one after
// the other on one port (a link moved to a new simulator with registers of its own, once the series
// has seen the last one go), each written and read back with exactly a Write's frames; one that
// falls silent in the middle; Stop during a write.
#include "EscSimulator.h"
#include "FakeDialogs.h"
#include "SimulatorPace.h"
#include "controller/Transfer.h"
#include "editor/Main.h"
#include "editor/commands/ControllerCommands.h"
#include "editor/dialogs/SeriesWnd.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <tuple>
#include <vector>

namespace {

using TFrame = std::tuple<char, uint8_t, uint8_t, bool>;

class EditorSeries : public ::testing::Test {
 protected:
  // Plugs a controller in at the port's name: a simulator whose registers all start at `fill`.
  void Plug(long stopAfter, uint8_t fill, long stopAtFrame = -1) {
    Frames.emplace_back();
    TEscSimulator::TOptions o;
    o.StopAfter = stopAfter;
    o.Registers.fill(fill);
    o.OnFrame = [this, stopAtFrame, frames = &Frames.back()](char c, uint8_t reg, uint8_t value, bool answered) {
      std::lock_guard lock(FramesLock);
      frames->emplace_back(c, reg, value, answered);
      if (static_cast<long>(frames->size()) == stopAtFrame)
        // Escape, as the user would press it: the window takes keys during the write.
        QMetaObject::invokeMethod(
            Window.load(), [this] { QTest::keyClick(Window.load(), Qt::Key_Escape); }, Qt::QueuedConnection);
    };
    Sim = std::make_unique<TEscSimulator>(std::move(o));
    std::filesystem::create_symlink(Sim->SlavePath(), Link);
  }
  void Unplug() {
    std::filesystem::remove(Link);
    Held.push_back(Sim->Registers());
    Sim.reset();
  }
  void MakeForm() {
    const std::string link = Link;
    Form = std::make_unique<TMainForm>(Dialogs, [link] { return std::vector<std::string>{link}; });
    AtSimulatorPace(Form->Commands().ComPort1());
    Form->show();
  }

  QTemporaryDir Dir{QDir::tempPath() + QStringLiteral("/series-XXXXXX")};
  std::string Link = (Dir.path() + QStringLiteral("/ttyUSB0")).toStdString();
  TFakeDialogs Dialogs;
  std::unique_ptr<TMainForm> Form;
  std::unique_ptr<TEscSimulator> Sim;
  std::atomic<TSeriesW*> Window = nullptr;
  std::mutex FramesLock;
  std::deque<std::vector<TFrame>> Frames;      // each controller's, as it received them
  std::vector<std::array<uint8_t, 256>> Held;  // each controller's registers when it was unplugged
};

TEST_F(EditorSeries, ControllerAfterController) {
  const struct {
    const char* Name;
    std::vector<long> StopAfter;  // one a controller: frames answered before it falls silent; -1 all
    long StopAtFrame;             // Stop pressed at this frame of the first controller; -1 never
    std::vector<const char*> Says;
    const char* Summary;
    bool Backup = false;  // each controller's profile read into the history first
  } cases[] = {
      {"three in a row",
       {-1, -1, -1},
       -1,
       {"written and verified", "written and verified", "written and verified"},
       "3 written, 0 failed"},
      {"silent mid-write",
       {60, -1},
       -1,
       {"Download failed. Please check ESC connections.", "written and verified"},
       "1 written, 1 failed"},
      {"stop during a write", {-1}, 40, {"stopped after "}, "0 written, 1 failed"},
      {"backup", {-1}, -1, {"written and verified; old profile in the history: "}, "1 written, 0 failed", true},
  };
  MakeForm();
  Form->Document().SetY(60, 40);
  TSpedV4Device profile;
  profile.Assign(Form->Document().State().Profile);
  // A plain Write's frames, for comparison.
  Plug(-1, 0);
  Form->findChild<QAction*>("DownloadCurve")->trigger();
  Unplug();
  const std::vector<TFrame> write = Frames.back();
  ASSERT_EQ(write.size(), 195u);
  const std::vector<TFrame> probe(write.begin(), write.begin() + 2);

  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Form->findChild<QAction*>("BackupBeforeWrite")->setChecked(c.Backup);
    Frames.clear();
    Held.clear();
    size_t plugged = 0;
    const auto plugNext = [&] {
      Plug(c.StopAfter[plugged], static_cast<uint8_t>(10 * (plugged + 1)), plugged == 0 ? c.StopAtFrame : -1);
      ++plugged;
    };
    plugNext();
    QStringList lines;
    QString summary;
    bool deadline = false;
    Dialogs.OnModal = [&](QDialog& dialog) {
      auto* window = static_cast<TSeriesW*>(&dialog);
      Window = window;
      // A controller's line: it is unplugged at once. The series, having seen it go, waits for the
      // next: plugged in then, or Stop when none is left.
      QObject::connect(window->Lines->model(), &QAbstractItemModel::rowsInserted, window, [&] { Unplug(); });
      QObject::connect(window, &TSeriesW::StatusSet, window, [&, window](const QString& status) {
        if (Sim || !status.startsWith(QStringLiteral("Waiting for controller"))) return;
        if (plugged < c.StopAfter.size()) return plugNext();
        // The picture in the read-me: TORVANIC_SERIES_PICTURE=docs/series-window.png
        if (const QString picture = qEnvironmentVariable("TORVANIC_SERIES_PICTURE");
            !picture.isEmpty() && window->Lines->count() == 3)
          window->grab().save(picture);
        window->StopBtn->click();
      });
      QTimer::singleShot(60000, window, [&, window] {
        deadline = true;
        window->StopBtn->click();
      });
      window->Start();
      for (int i = 0; i < window->Lines->count(); ++i) lines << window->Lines->item(i)->text();
      summary = window->Status->text();
    };
    Form->findChild<QAction*>("WriteSeries")->trigger();
    ASSERT_FALSE(deadline);
    if (Sim) Unplug();
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(std::size(c.Says))) << lines.join('\n').toStdString();
    EXPECT_EQ(summary.toStdString(), c.Summary);
    Transfer::TRegisterFile wanted{};
    Transfer::ProfileToRegisters(profile, wanted);
    for (qsizetype i = 0; i < lines.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_TRUE(lines[i].startsWith(QString::number(i + 1) + QStringLiteral(". "))) << lines[i].toStdString();
      EXPECT_TRUE(lines[i].contains(QString::fromLatin1(c.Says[i]))) << lines[i].toStdString();
      if (c.Backup || !lines[i].contains(QStringLiteral("written and verified"))) continue;
      // Probes while it was waited for, then exactly a Write's frames; the registers the profile's.
      const auto& frames = Frames[i];
      ASSERT_GE(frames.size(), write.size());
      const size_t waited = frames.size() - write.size();
      EXPECT_EQ(waited % 2, 0u);
      for (size_t f = 0; f < waited; ++f) EXPECT_EQ(frames[f], probe[f % 2]);
      EXPECT_TRUE(std::equal(write.begin(), write.end(), frames.begin() + waited));
      for (int entry = 0; entry <= 95; ++entry) {
        const int reg = Transfer::CurveRegister(entry);
        EXPECT_EQ(Held[i][reg], wanted[reg]) << entry;
      }
    }
    if (c.StopAtFrame > 0) {
      // After Stop, at most the register command under way went out.
      EXPECT_LE(static_cast<long>(Frames[0].size()), c.StopAtFrame + 2);
      EXPECT_TRUE(lines[0].contains(QStringLiteral("the controller holds part of the new profile")));
    }
  }
}

}  // namespace
