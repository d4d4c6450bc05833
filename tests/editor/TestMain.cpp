// Runs the editor's tests inside one QApplication on the offscreen platform, with settings of
// their own.
#include "IsolatedSettings.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  IsolateSettings();
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
