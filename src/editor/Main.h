#pragma once

#include "Language.h"
#include "dialogs/Dialogs.h"
#include "document/ProfileDocument.h"
#include "ports/PortSelector.h"

#include <QMainWindow>
#include <QStringList>

#include <exception>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QDragEnterEvent;
class QDropEvent;
class QMenu;
class QToolButton;
class QWidget;
class TAboutBox;
class TControlPanel;
class TControllerCommands;
class TDiagramEditor;
class TDocumentCommands;
class THistoryCommands;
class TInfoDlg;
class TProfileViews;
class TProgressW;
class TReportCommands;
class TSeriesCommands;

// The main window: it owns the editor's parts, places them, and builds the menus, the toolbar and
// the status bar from the actions the parts hold.
//   TProfileDocument     the profiles, the undo history and the file name (no widgets); it makes
//                        every change and announces it, and the parts below follow
//   TDiagramEditor       the diagram, the drag, its mouse and keys, the selection box
//   TControlPanel        fine adjustment, frequencies, deadband (UpdateButtonStates)
//   TPortSelector        the port list (cbPorts) and the port it selects
//   TDocumentCommands    file, profile and edit commands
//   TControllerCommands  Test, Read, Write and the connection check (ComPort1)
//   THistoryCommands     the history of Reads and Writes, its window, the backup before Write
//   TSeriesCommands      Write series: one profile onto controller after controller
//   TProfileViews        the profile table and what assistive tools read
// Every action and control runs through Command, which refuses it while a command or a drag is
// running. Everything runs on the GUI thread.
class TMainForm : public QMainWindow {
  Q_OBJECT
 public:
  using TPortLister = TPortSelector::TPortLister;

  // Message boxes and file dialogs go through dialogs, which must outlive the window. The port
  // list is filled from ports, then follows it (TPortSelector).
  explicit TMainForm(TDialogs& dialogs, TPortLister ports = TPortSelector::ListComPorts, QWidget* parent = nullptr,
                     const std::string& portFolder = "/dev");
  ~TMainForm() override;

  // The small windows created after the main window; Help, About and the transfers show them.
  void SetAuxWindows(TAboutBox* aboutBox, TProgressW* progressW, TInfoDlg* infoDlg);
  // Opens the first of the names given on the command line as Open does; no name, nothing.
  void OpenArguments(const QStringList& names);

  TProfileDocument& Document() { return FDocument; }
  const TProfileDocument& Document() const { return FDocument; }
  TDiagramEditor& Editor() const { return *FEditor; }
  TProfileViews& Views() const { return *FViews; }
  TControlPanel& Panel() const { return *FPanel; }
  TPortSelector& Ports() const { return *FPorts; }
  TControllerCommands& Commands() const { return *FCommands; }

  // True while a controller command or a breakpoint drag runs: the one guard of every command.
  bool Busy() const;

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Runs one command or handler. An error it does not handle is reported here, in one place, with
  // the error's own message, and the program goes on.
  template <typename F>
  void Guarded(F&& handler) {
    try {
      std::forward<F>(handler)();
    } catch (const EPhrased& e) {
      FDialogs.Error(this, Language::Said(e.Phrases));
    } catch (const std::exception& e) {
      FDialogs.Error(this, QString::fromStdString(e.what()));
    } catch (...) {
      FDialogs.Error(this, tr("Unknown error"));
    }
  }
  // A command of the window or a control: refused while a drag is in progress, so that the drag's
  // state and the rubber band stay consistent (the controls are brought back in line when the
  // drag ends), and while a controller command runs, which a queued call could otherwise reach.
  template <typename F>
  void Command(F&& handler) {
    if (Busy()) return;
    Guarded(std::forward<F>(handler));
  }

  // Building the window.
  void CreateParts(QWidget* client, TPortLister ports, const std::string& portFolder);
  void CreateWindowActions();
  void CreateMenus();
  QMenu* CreateEditMenu();
  QMenu* CreateLanguageMenu();
  void CreateToolBar(QWidget* parent);
  void ConnectToolBar();
  QAction* MakeMenuItem(const char* name, QAction* action, const QString& caption, const QString& hint);

  void Help2Click();
  void HelpAboutExecute();

  TDialogs& FDialogs;
  TProfileDocument FDocument;
  TDiagramEditor* FEditor = nullptr;
  TDocumentCommands* FDocumentCommands = nullptr;
  TControlPanel* FPanel = nullptr;
  TPortSelector* FPorts = nullptr;
  TControllerCommands* FCommands = nullptr;
  THistoryCommands* FHistory = nullptr;
  TSeriesCommands* FSeries = nullptr;  // Write series...
  TProfileViews* FViews = nullptr;
  TReportCommands* FReports = nullptr;  // Export report, Save connection log
  // The window's own commands.
  QAction* FileExit1 = nullptr;
  QAction* HelpAbout = nullptr;
  // The menu item whose check mark follows ShowBackground; made before the control panel, which
  // sets it.
  QAction* ShowBackground1 = nullptr;
  QWidget* ToolBar1 = nullptr;
  std::vector<QToolButton*> FToolButtons;  // left to right
  TAboutBox* AboutBox = nullptr;
  TProgressW* ProgressW = nullptr;
  TInfoDlg* InfoDlg = nullptr;
};
