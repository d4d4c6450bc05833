// Save connection log (Help menu) after the window's Read against the simulated controller: the
// file holds the program, the platform, the port, and exactly the frames that went over the line
// and the replies that came, in order and with their times.
#include "EscSimulator.h"
#include "FakeDialogs.h"
#include "SimulatorPace.h"
#include "TempDir.h"
#include "controller/RegisterMap.h"
#include "editor/Main.h"
#include "editor/Version.h"
#include "editor/commands/ControllerCommands.h"

#include <QAction>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

std::string Hex(std::initializer_list<int> bytes) {
  std::string text;
  char byte[4];
  for (int b : bytes) {
    std::snprintf(byte, sizeof byte, "%02X", b);
    text += (text.empty() ? "" : " ") + std::string(byte);
  }
  return text;
}

TEST(ConnectionLog, HoldsTheFramesOfARead) {
  TEscSimulator sim;
  for (int entry = 0; entry <= 95; ++entry)
    sim.SetRegister(static_cast<uint8_t>(Transfer::CurveRegister(entry)), static_cast<uint8_t>(2 * entry + 1));
  sim.SetRegister(Transfer::FrequencyRegister, 0x3C);
  const std::string path = sim.SlavePath();
  TFakeDialogs dialogs;
  TMainForm form(dialogs, [path] { return std::vector<std::string>{path}; });
  AtSimulatorPace(form.Commands().ComPort1());
  form.findChild<QAction*>(QStringLiteral("UploadCurve"))->trigger();
  ASSERT_TRUE(dialogs.Informations.isEmpty()) << dialogs.Informations.join(QLatin1Char('\n')).toStdString();

  TTempDir dir;
  dialogs.FileAnswers = {QString::fromStdString(dir.File("log.txt"))};
  form.findChild<QAction*>(QStringLiteral("SaveConnectionLog1"))->trigger();
  ASSERT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join(QLatin1Char('\n')).toStdString();
  const QString text = QString::fromStdString(TTempDir::Read(dir.File("log.txt")));

  // What the controller was sent and what it answered, as the simulator keeps its registers: the
  // probe, the frequency register, then the curve in the transfer's order.
  std::vector<std::string> expected{"open " + path, "sent     " + Hex({0x77, 20, 170}), "received " + Hex({0x77, 20, 170}),
                                    "sent     " + Hex({0x72, 20}), "received " + Hex({0x72, 20, 170})};
  const auto read = [&](int reg) {
    expected.push_back("sent     " + Hex({0x72, reg}));
    expected.push_back("received " + Hex({0x72, reg, sim.Register(static_cast<uint8_t>(reg))}));
  };
  read(Transfer::FrequencyRegister);
  for (int entry : Transfer::TransferOrder()) read(Transfer::CurveRegister(entry));
  expected.push_back("close " + path);

  const QStringList lines = text.split(QLatin1Char('\n'));
  ASSERT_GE(lines.size(), 5);
  EXPECT_EQ(lines[0], QStringLiteral("Program: torvanic " TORVANIC_VERSION));
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Platform: ")) && lines[1].size() > 12) << lines[1].toStdString();
  EXPECT_TRUE(lines[2].startsWith(QString::fromStdString("Port: " + path + "  "))) << lines[2].toStdString();
  const QRegularExpression stamped(QStringLiteral("^(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3})  (.*)$"));
  std::vector<std::string> exchanged;
  QString previous;
  for (const QString& line : lines) {
    const auto match = stamped.match(line);
    if (!match.hasMatch()) continue;
    EXPECT_GE(match.captured(1), previous) << line.toStdString();
    previous = match.captured(1);
    exchanged.push_back(match.captured(2).toStdString());
  }
  EXPECT_EQ(exchanged, expected);
}

}  // namespace
