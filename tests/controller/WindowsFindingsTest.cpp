// The connection check's words for what Windows shows, from made-up lists of ports and USB
// devices; pure, so they run on Linux too.
#include "controller/WindowsFindings.h"

#include <gtest/gtest.h>

namespace {

bool Mentions(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(WindowsFindings, ChipWithoutPortNamesItsDriverOnce) {
  const std::vector<TWindowsPortRow> usb = {
      {"", "USB\\VID_1A86&PID_7523&REV_0264", "USB2.0-Serial"},
      {"", "USB\\VID_1A86&PID_7523&REV_0264", "USB2.0-Serial"},  // a second interface of the same adapter
      {"", "USB\\VID_046D&PID_C52B", "USB Receiver"},             // no serial chip
  };
  const auto findings = MachineFindings({}, usb);
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].Kind, fkNoPort);
  EXPECT_TRUE(Mentions(findings[0].Text, "CH340/CH341 (1a86:7523)")) << findings[0].Text;
  EXPECT_TRUE(Mentions(findings[0].Text, "CH341SER")) << findings[0].Text;
}

TEST(WindowsFindings, ChipWithItsPortOrNoAdapterAtAll) {
  const std::vector<TWindowsPortRow> ports = {{"COM5", "USB\\VID_0403&PID_6001", "USB Serial Port (COM5)"}};
  const std::vector<TWindowsPortRow> usb = {{"", "USB\\VID_0403&PID_6001&REV_0600", "USB Serial Converter"}};
  EXPECT_TRUE(MachineFindings(ports, usb).empty());
  const auto none = MachineFindings({}, {});
  ASSERT_EQ(none.size(), 1u);
  EXPECT_TRUE(Mentions(none[0].Text, "no USB serial adapter is plugged in")) << none[0].Text;
}

TEST(WindowsFindings, MissingPortListsThePresentOnes) {
  const TFinding gone = PortMissing("COM7", {"COM3", "COM10"});
  EXPECT_EQ(gone.Kind, fkGone);
  EXPECT_TRUE(Mentions(gone.Text, "COM7 is not there")) << gone.Text;
  EXPECT_TRUE(Mentions(gone.Text, "Ports there now: COM3, COM10.")) << gone.Text;
  EXPECT_EQ(PortHeld("COM5").Kind, fkBusy);
}

}  // namespace
