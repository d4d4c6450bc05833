// The settings file as the editor's toolkit reads and writes it: read as it reads it, changed in
// place so that the user's other settings stay as they were, and made where the toolkit makes it.
#include "settings/SettingsText.h"
#include "settings/SharedSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

using namespace SettingsText;
using namespace std::string_literals;

// Each case gives the text, the group, and Path's expected value; nullopt where the read finds no
// single text value.
TEST(SettingsText, ReadsTheFileAsTheToolkitDoes) {
  struct TCase {
    std::string Text, Group;
    std::optional<std::string> Path;
  };
  // Group names match case by case, the last of repeated groups wins, an unquoted comma makes a
  // list, quotes keep commas and semicolons, escapes and backslash-newline are decoded, and keys
  // before any group or under [General] share group "", while [%General] is named General.
  for (const TCase& c : std::vector<TCase>{
           {"[Port]\nPath=/dev/ttyUSB0\n", "Port", "/dev/ttyUSB0"},
           {"[Port]\r\n  Path = COM5 ; a note\r\n", "Port", "COM5"},
           {"[Port]\nPath=\"a, b; c\" \n", "Port", "a, b; c"},
           {"[Port]\nPath=a, b\n", "Port", std::nullopt},  // a list
           {"[port]\nPath=x\n", "Port", std::nullopt},
           {"[Port]\nPath=old\n[History]\nPath=h\n[Port]\nPath=new\n", "Port", "new"},
           {"\xEF\xBB\xBF[Port]\nPa%74h=bom\n", "Port", "bom"},
           {"[Port]\nPath=\\x41\\102\\tZ\\\"\n", "Port", "AB\tZ\""},
           {"[Port]\nPath=two\\\nlines\n", "Port", "twolines"},
           {"[Port]\n; Path=commented\n", "Port", std::nullopt},
           {"Path=first\n[General]\nPath=root\n", "", "root"},
           {"[%General]\nPath=g\n", "General", "g"},
       })
    EXPECT_EQ(IniValue(c.Text, c.Group, "Path"), c.Path) << c.Text;
}

TEST(SettingsText, WritesInPlaceKeepingEverythingElse) {
  struct TCase {
    std::string Before, Key, Value, After;
  };
  // A replaced value keeps its comment, a new key joins the end of its group, a new group follows
  // a blank line in the file's own line ending, and a missing last newline is added.
  for (const TCase& c : std::vector<TCase>{
           {"", "Path", "COM5", "[Port]\nPath=COM5\n"},
           {"[General]\nx=1\n\n[Port]\nPath=old ; note\nAdapter=a\n\n[Zeta]\ny=2\n", "Path", "new",
            "[General]\nx=1\n\n[Port]\nPath=new; note\nAdapter=a\n\n[Zeta]\ny=2\n"},
           {"[Port]\nPath=p\n\n[Zeta]\ny=2\n", "Adapter", "usb", "[Port]\nPath=p\nAdapter=usb\n\n[Zeta]\ny=2\n"},
           {"[Zeta]\r\ny=2\r\n", "Path", "p", "[Zeta]\r\ny=2\r\n\r\n[Port]\r\nPath=p\r\n"},
           {"[Zeta]\ny=2", "Path", "p", "[Zeta]\ny=2\n\n[Port]\nPath=p\n"},
           {"[Port]\nPath=x\n", "Path", " a=b \"q\" ", "[Port]\nPath=\" a=b \\\"q\\\" \"\n"},
           {"[Port]\nPath=x\n", "Path", "\x01" "2\n", "[Port]\nPath=\\x1\\x32\\n\n"},
       }) {
    const std::string after = WithIniValue(c.Before, "Port", c.Key, c.Value);
    EXPECT_EQ(after, c.After) << c.Before;
    // Reading the written text back must give the value, whatever quoting or escaping the write
    // chose.
    EXPECT_EQ(IniValue(after, "Port", c.Key), c.Value);
  }
}

TEST(SettingsText, StoredForms) {
  for (const auto& [value, stored] : std::vector<std::pair<std::string, std::string>>{
           {"plain", "plain"}, {"@at", "@@at"}, {"a\0b"s, "@String(a\0b)"s}, {"", ""}}) {
    EXPECT_EQ(StoredText(value), stored);
    EXPECT_EQ(TextOf(stored), value);
  }
  EXPECT_EQ(TextOf("@ByteArray(xy)"), "xy");
  EXPECT_EQ(TextOf("@Invalid()"), std::nullopt);
  // Only "true" and "1" read as a set flag; empty text reads as unset.
  for (const auto& [text, flag] : std::vector<std::pair<std::string, bool>>{
           {"true", true}, {"1", true}, {"false", false}, {"0", false}, {"", false}})
    EXPECT_EQ(FlagOf(text), flag) << text;
}

// The first setting written makes the folders, where the toolkit would: $XDG_CONFIG_HOME when it is
// an absolute path, else ~/.config.
TEST(SharedSettings, MadeWhereTheToolkitMakesIt) {
  // The process id keeps runs of this test at the same time apart.
  const std::filesystem::path scratch = std::filesystem::temp_directory_path() / ("settings-" + std::to_string(::getpid()));
  // An absolute XDG_CONFIG_HOME is used even when its folders do not yet exist; a relative one is
  // passed over for HOME's .config.
  for (const auto& [xdg, made] : std::vector<std::pair<std::string, std::string>>{
           {(scratch / "config/deeper").string(), "config/deeper/torvanic/torvanic.conf"},
           {"relative", "home/.config/torvanic/torvanic.conf"}}) {
    // Emptied per case, so the second case cannot find the file the first one made.
    std::filesystem::remove_all(scratch);
    ::setenv("XDG_CONFIG_HOME", xdg.c_str(), 1);
    ::setenv("HOME", (scratch / "home").c_str(), 1);
    ASSERT_TRUE(SharedSettings::WriteText("Language/Name", "de"));
    ASSERT_TRUE(SharedSettings::WriteFlag("History/BackupBeforeWrite", true));
    std::ostringstream text;
    text << std::ifstream(scratch / made).rdbuf();
    // Groups follow in the order they were first written, with a blank line between them.
    EXPECT_EQ(text.str(), "[Language]\nName=de\n\n[History]\nBackupBeforeWrite=true\n") << made;
    EXPECT_EQ(SharedSettings::ReadText("Language/Name"), "de");
    EXPECT_TRUE(SharedSettings::ReadFlag("History/BackupBeforeWrite", false));
  }
  std::filesystem::remove_all(scratch);
}
