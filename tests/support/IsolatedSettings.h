#pragma once
// The editor remembers the user's port in the desktop's settings store (SharedSettings.h): on Linux
// under $XDG_CONFIG_HOME, on Windows in the registry (of the test's own Wine prefix).
// A test program calls IsolateSettings() first in main, before Qt reads where that is: the
// settings then live in a folder of the test process's own, removed when it ends, so that no test
// reads or changes the real user's settings; and every test starts with none, whatever the tests
// before it chose. The history of Reads and Writes (History.h) goes into that folder too, emptied
// before each test: HistoryFolder().

#include "serial/PortList.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

inline QTemporaryDir& SettingsFolder() {
  static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/torvanic-settings-XXXXXX"));
  if (!folder.isValid()) std::abort();
  return folder;
}

inline QString HistoryFolder() { return SettingsFolder().path() + QStringLiteral("/history"); }

inline void IsolateSettings() {
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(SettingsFolder().path()));
  qputenv("TORVANIC_HISTORY_DIR", QFile::encodeName(HistoryFolder()));

  class TForgetSettings : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
      QSettings(PortSettingsName, PortSettingsName).clear();
      // The editor writes the file itself (SharedSettings.h), behind QSettings' cache of it.
      QFile::remove(SettingsFolder().path() + QStringLiteral("/%1/%1.conf").arg(QLatin1String(PortSettingsName)));
      QDir(HistoryFolder()).removeRecursively();
    }
  };
  ::testing::UnitTest::GetInstance()->listeners().Append(new TForgetSettings);
}
