// The serial component's Windows calls on a real Wine COM port: scripts/test-windows links the
// prefix's dosdevices/com5 to the simulated controller's pseudo-terminal on Linux (and com6 to a
// silent one) and names them in TORVANIC_TEST_PORT and TORVANIC_TEST_SILENT_PORT.
#include "serial/ComPort.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Wine shows itself by an export of its ntdll that Windows' has not.
bool UnderWine() {
  const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
  return ntdll && ::GetProcAddress(ntdll, "wine_get_version");
}

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

class ComPortWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    Port = Env("TORVANIC_TEST_PORT");
    Silent = Env("TORVANIC_TEST_SILENT_PORT");
    if (Port.empty() || Silent.empty()) GTEST_SKIP() << "scripts/test-windows names the simulator's ports";
  }
  std::string Port, Silent;
};

TEST_F(ComPortWindows, RegisterCommandsReadBackAndTakeTheControllersPause) {
  TComPort port;
  port.SetPort(Port);
  port.Open();
  port.SetDTR(true);
  port.SetRTS(true);
  const auto start = Clock::now();
  const uint8_t values[] = {0, 170, 0x72, 0x77, 255};
  for (const uint8_t v : values) {
    EXPECT_TRUE(port.WriteRegister(20, v));
    EXPECT_TRUE(port.LastReplyComplete());
    uint8_t back = static_cast<uint8_t>(~v);
    EXPECT_TRUE(port.ReadRegister(20, back));
    EXPECT_TRUE(port.LastReplyComplete());
    EXPECT_EQ(back, v);
  }
  const auto took = Clock::now() - start;
  EXPECT_GE(took, 10 * TComPort::ControllerPause);
  EXPECT_LT(took, 10 * TComPort::ControllerPause + 2s);
  port.Close();
  EXPECT_FALSE(port.IsOpen());
}

TEST_F(ComPortWindows, SilentControllerReadsZeroAfterTheReplyWait) {
  TComPort port;
  port.SetPort(Silent);
  port.Open();
  uint8_t value = 9;
  const auto start = Clock::now();
  EXPECT_TRUE(port.ReadRegister(20, value));
  const auto took = Clock::now() - start;
  EXPECT_EQ(value, 0);
  EXPECT_EQ(port.LastReplyCount(), 0);
  // Three reply bytes, half a second each, after the 40 ms pause.
  EXPECT_GE(took, 1500ms);
  EXPECT_LT(took, 2500ms);
}

TEST_F(ComPortWindows, MissingPortRaisesWithTheSystemsTextAndStaysClosed) {
  for (const std::string name : {"COM199", "COM9"}) {
    TComPort port;
    port.SetPort(name);
    int opened = 0;
    port.OnPortOpen = [&](TComPort&) { ++opened; };
    try {
      port.Open();
      ADD_FAILURE() << name << " opened";
    } catch (const EComError& e) {
      const std::string message = e.what();
      const std::string head = "TCOMPORT : cannot open " + name + "\r";
      EXPECT_EQ(message.substr(0, head.size()), head) << message;
      // The system's own words: "The system cannot find the file specified." on Windows, "File not
      // found." under Wine.
      EXPECT_GT(message.size(), head.size()) << "no system text";
    }
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(opened, 0);
  }
}

TEST_F(ComPortWindows, OpenAndCloseAgainAndAgainEachEndTheEventThreadAtOnce) {
  for (int i = 0; i < 5; ++i) {
    TComPort port;
    port.SetPort(Port);
    const auto start = Clock::now();
    port.Open();
    port.Close();
    EXPECT_LT(Clock::now() - start, 1s) << i;
  }
  TComPort port;
  port.SetPort(Port);
  port.Open();
  uint8_t value = 0;
  EXPECT_TRUE(port.ReadRegister(20, value));
  EXPECT_TRUE(port.LastReplyComplete());
}

TEST_F(ComPortWindows, SecondOpenerIsRefusedWhileThePortIsOpen) {
  // Windows' serial drivers take one opener at a time (the second gets ERROR_ACCESS_DENIED); Wine
  // opens a COM port as often as asked, whatever the share mode.
  if (UnderWine()) GTEST_SKIP() << "Wine lets a second program open a COM port";
  TComPort first;
  first.SetPort(Port);
  first.Open();
  TComPort second;
  second.SetPort(Port);
  EXPECT_THROW(second.Open(), EComError);
  EXPECT_FALSE(second.IsOpen());
  first.Close();
  second.Open();
  EXPECT_TRUE(second.IsOpen());
}

TEST_F(ComPortWindows, PortNameFromCom10OnOpensThroughTheDevicePrefix) {
  const std::string high = Env("TORVANIC_TEST_HIGH_PORT");
  if (high.empty()) GTEST_SKIP() << "no port from COM10 on";
  TComPort port;
  port.SetPort(high);
  port.Open();
  EXPECT_TRUE(port.WriteRegister(20, 170));
  EXPECT_TRUE(port.LastReplyComplete());
}

}  // namespace
