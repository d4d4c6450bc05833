/*
 * Sets the program up and runs it: it installs the language, builds the main window with its small
 * windows, shows it, opens a profile named on the command line, then runs the event loop.
 */
#include "Startup.h"

#include "FontConfigLoad.h"
#include "Language.h"
#include "Main.h"
#include "WindowLook.h"
#include "dialogs/About.h"
#include "dialogs/Dialogs.h"
#include "dialogs/InfoWnd.h"
#include "dialogs/ProgressWnd.h"

#include <QApplication>
#include <QLocale>

int RunTorvanic(int argc, char* argv[], const std::function<void(QMainWindow&)>& beforeShow) {
  TFontConfigLoad fonts;
  QApplication app(argc, argv);
  QApplication::setApplicationName(AppTitle);
  QApplication::setDesktopFileName(QStringLiteral("org.torvanic.Torvanic"));  // the installed .desktop file
  QApplication::setWindowIcon(ProgramIconSet());
  // The language picked in Help > Language, else the desktop's.
  const QString chosen = Language::Chosen();
  Language::Install(chosen.isEmpty() ? Language::FromDesktop(QLocale::system().uiLanguages()) : chosen);
  // The font loading, begun before the application, is waited for here, before any window is
  // built.
  fonts.Wait();

  // Declared before the window, so it is destroyed after it, as the window requires.
  TQtDialogs dialogs;
  TMainForm MainForm(dialogs);
  TAboutBox AboutBox(&MainForm);
  TProgressW ProgressW(&MainForm);
  TInfoDlg InfoDlg(&MainForm);
  MainForm.SetAuxWindows(&AboutBox, &ProgressW, &InfoDlg);

  if (beforeShow) beforeShow(MainForm);
  MainForm.show();
  // mid(1) drops the program's own name, leaving only the given file names.
  MainForm.OpenArguments(QApplication::arguments().mid(1));  // torvanic [FILE.spp]
  return app.exec();
}
