// The settings the editor and the command line share are kept where and as the editor's toolkit
// (QSettings) kept them before: what QSettings wrote is read, QSettings reads what is written, and
// every other setting stays as it was. On Linux the INI file, under Wine the registry.
#include "IsolatedSettings.h"
#include "settings/SharedSettings.h"

#include <QSettings>

#include <string>
#include <vector>

namespace {

QVariant ReadByToolkit(const std::string& key) {
  return QSettings(PortSettingsName, PortSettingsName).value(QString::fromStdString(key));
}

void WriteByToolkit(const std::string& key, const QVariant& value) {
  QSettings(PortSettingsName, PortSettingsName).setValue(QString::fromStdString(key), value);
}

}  // namespace

TEST(SharedSettings, ReadsAndWritesWhatTheToolkitDoes) {
  const std::vector<std::string> texts = {
      "/dev/ttyUSB0", "usb 0403:6010 serial A9%20X%2F3 interface 1.1", "a, b; c = d", "  spaced  ",
      "quote \" backslash \\", std::string("tab\tline\nend\x01") + "7", "@at", "Français Ł", ""};
  // Each key new, so that the file grows with each write and never looks unchanged to QSettings.
  for (size_t i = 0; i < texts.size(); ++i) {
    const std::string fromToolkit = "Test/ByToolkit" + std::to_string(i), fromStore = "Test/ByStore" + std::to_string(i);
    WriteByToolkit(fromToolkit, QString::fromStdString(texts[i]));
    EXPECT_EQ(SharedSettings::ReadText(fromToolkit), texts[i]);
    ASSERT_TRUE(SharedSettings::WriteText(fromStore, texts[i]));
    EXPECT_EQ(ReadByToolkit(fromStore).toString().toStdString(), texts[i]);
  }
  for (const bool on : {true, false}) {
    WriteByToolkit(on ? "Flags/ByToolkitOn" : "Flags/ByToolkitOff", on);
    EXPECT_EQ(SharedSettings::ReadFlag(on ? "Flags/ByToolkitOn" : "Flags/ByToolkitOff", !on), on);
    ASSERT_TRUE(SharedSettings::WriteFlag(on ? "Flags/ByStoreOn" : "Flags/ByStoreOff", on));
    EXPECT_EQ(ReadByToolkit(on ? "Flags/ByStoreOn" : "Flags/ByStoreOff"), QVariant(on));
  }
  EXPECT_FALSE(SharedSettings::ReadText("Test/Missing"));
  EXPECT_TRUE(SharedSettings::ReadFlag("Flags/Missing", true));
  for (size_t i = 0; i < texts.size(); ++i)
    EXPECT_EQ(ReadByToolkit("Test/ByToolkit" + std::to_string(i)).toString().toStdString(), texts[i]);
}
