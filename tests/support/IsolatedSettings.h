#pragma once
// The editor remembers the user's port in the desktop's settings store (PortList.h), under
// $XDG_CONFIG_HOME.
// A test program calls IsolateSettings() first in main, before Qt reads where that is: the
// settings then live in a folder of the test process's own, removed when it ends, so that no test
// reads or changes the real user's settings; and every test starts with none, whatever the tests
// before it chose.

#include "PortList.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

inline void IsolateSettings() {
  struct TFolder {
    std::string Path;
    ~TFolder() {
      std::error_code ec;
      std::filesystem::remove_all(Path, ec);
    }
  };
  static TFolder folder;
  std::string tmpl = (std::filesystem::temp_directory_path() / "torvanic-settings-XXXXXX").string();
  if (!::mkdtemp(tmpl.data())) std::abort();
  folder.Path = tmpl;
  ::setenv("XDG_CONFIG_HOME", tmpl.c_str(), 1);

  class TForgetSettings : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { QSettings(PortSettingsName, PortSettingsName).clear(); }
  };
  ::testing::UnitTest::GetInstance()->listeners().Append(new TForgetSettings);
}
