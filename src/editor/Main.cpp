// Building the main window: the parts, the menus, the toolbar and the status bar; the window's own
// commands (Exit, Help, About), profiles opened from the command line or dropped on the window.
#include "Main.h"

#include "Language.h"
#include "WindowLook.h"
#include "commands/CommandAction.h"
#include "commands/ControllerCommands.h"
#include "commands/DocumentCommands.h"
#include "commands/HistoryCommands.h"
#include "commands/ReportCommands.h"
#include "commands/SeriesCommands.h"
#include "diagram/DiagramEditor.h"
#include "dialogs/About.h"
#include "dialogs/InfoWnd.h"
#include "views/ControlPanel.h"
#include "views/ProfileViews.h"

#include <QAction>
#include <QActionGroup>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolButton>
#include <QUrl>

namespace {

constexpr int ClientWidth = 748;
constexpr int ToolBarHeight = 29;
constexpr int PanelHeight = 80;
constexpr int ScrollBoxHeight = 287;
constexpr int StatusBarHeight = 22;

template <typename T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// A read-only field would take the copy key for its own text; the profile's copy goes first.
class TCopyKeyFilter : public QObject {
 public:
  TCopyKeyFilter(QAction* copy, QObject* parent) : QObject(parent), FCopy(copy) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ShortcutOverride &&
        QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()) == FCopy->shortcut())
      return true;  // not accepted: the shortcut runs
    return QObject::eventFilter(watched, event);
  }

 private:
  QAction* FCopy;
};

// The toolbar, left to right: a gap of 13 pixels, three buttons, a 23-pixel separator, two buttons,
// a 22-pixel separator, three buttons. A separator is given as a button without a name.
const struct {
  const char* Name;
  const char* Hint;
  int Separator;
} ToolButtons[] = {
    {"ToolButton1", QT_TRANSLATE_NOOP("TMainForm", "New|Create new curve"), 0},
    {"ToolButton2", QT_TRANSLATE_NOOP("TMainForm", "Open|Opens an existing file"), 0},
    {"ToolButton3", QT_TRANSLATE_NOOP("TMainForm", "Save|Save to file"), 0},
    {nullptr, nullptr, 23},
    {"ToolButton7", QT_TRANSLATE_NOOP("TMainForm", "Show background curve"), 0},
    {"ToolButton4", QT_TRANSLATE_NOOP("TMainForm", "Exchange forground and background curves"), 0},
    {nullptr, nullptr, 22},
    {"ToolButton9", QT_TRANSLATE_NOOP("TMainForm", "Read|Read profile from ESC"), 0},
    {"ToolButton10", QT_TRANSLATE_NOOP("TMainForm", "Write|Write profile to ESC"), 0},
    {"ToolButton11", QT_TRANSLATE_NOOP("TMainForm", "Test|Test if ESC is connected"), 0},
};

// The local .spp file of a drag, the first one when several are dragged; empty when there is none.
QString DroppedProfile(const QMimeData* data) {
  if (!data || !data->hasUrls() || data->urls().isEmpty()) return {};
  const QUrl url = data->urls().constFirst();
  if (!url.isLocalFile()) return {};
  const QString name = url.toLocalFile();
  return name.endsWith(QStringLiteral(".spp"), Qt::CaseInsensitive) ? name : QString();
}

}  // namespace

TMainForm::TMainForm(TDialogs& dialogs, TPortLister ports, QWidget* parent, const std::string& portFolder)
    : QMainWindow(parent), FDialogs(dialogs) {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(AppTitle);
  // The window's font: a small sans face, as the tight control layout expects.
  QFont font = this->font();
  font.setPixelSize(11);
  setFont(font);
  setAcceptDrops(true);

  auto* client = new QWidget(this);
  client->setFixedSize(ClientWidth, ToolBarHeight + PanelHeight + ScrollBoxHeight);
  setCentralWidget(client);
  CreateParts(client, std::move(ports), portFolder);
  CreateMenus();
  ConnectToolBar();

  auto* statusBar = Named(new QStatusBar(this), "StatusBar");
  statusBar->setFixedHeight(StatusBarHeight);
  statusBar->setSizeGripEnabled(false);
  setStatusBar(statusBar);

  // Fixed border: the client area below the menu bar is 748 x 418.
  setFixedSize(ClientWidth,
               menuBar()->sizeHint().height() + ToolBarHeight + PanelHeight + ScrollBoxHeight + StatusBarHeight);
  move(237, 222);
  FDocument.Clear();  // NewDiagram: the default profiles, drawn, the controls in line
  FPanel->LoadFrequencies();
}

// The serial component goes first, while the window it posts its line events to is whole.
TMainForm::~TMainForm() { delete FCommands; }

void TMainForm::SetAuxWindows(TAboutBox* aboutBox, TProgressW* progressW, TInfoDlg* infoDlg) {
  AboutBox = aboutBox;
  ProgressW = progressW;
  InfoDlg = infoDlg;
  FCommands->SetProgressWindow(progressW);
}

bool TMainForm::Busy() const {
  return FEditor->Dragging() || TControllerSession::Active() || TSeriesCommands::Running();
}

// The parts follow the document's notices in the order they are made: the diagram first. The
// toolbar's buttons are made before the panel, so that they lead the tab order.
void TMainForm::CreateParts(QWidget* client, TPortLister ports, const std::string& portFolder) {
  const TCommandRunner guarded = [this](const std::function<void()>& handler) { Guarded(handler); };
  const TCommandRunner command = [this](const std::function<void()>& handler) { Command(handler); };
  FEditor = new TDiagramEditor(FDocument, guarded, command, this);
  FDocumentCommands = new TDocumentCommands(*this, FDialogs, FDocument, *FEditor, command);
  CreateWindowActions();
  CreateToolBar(client);
  FPanel = new TControlPanel(client, ToolBarHeight, FDocument, ShowBackground1, command);
  FPorts = new TPortSelector(
      FPanel->PortBox(), std::move(ports), guarded, [this] { return Busy(); }, portFolder);
  FCommands = new TControllerCommands(this, FDialogs, FDocument, *FPorts, command);
  FHistory = new THistoryCommands(*this, FDialogs, FDocument, command);
  FCommands->SetHistory(FHistory);
  FSeries = new TSeriesCommands(this, FDialogs, FDocument, *FPorts, *FCommands, command);
  FSeries->SetHistory(FHistory);
  FReports = new TReportCommands(*this, FDialogs, FDocument, FCommands->FrameLog(), command);
  // Write changes no profile, yet the window draws it again and brings the controls in line.
  FCommands->OnWritten = [this] {
    FPanel->UpdateButtonStates();
    FEditor->RedrawAll();
  };

  auto* scrollBox = Named(new QScrollArea(client), "ScrollBox1");
  scrollBox->setGeometry(0, ToolBarHeight + PanelHeight, ClientWidth, ScrollBoxHeight);
  scrollBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  scrollBox->setWidget(FEditor->View());
  // An edit in the table is the Y field's edit of that entry, one undo step merged with no other.
  const TDocumentCommands::TActions& edit = FDocumentCommands->Actions();
  FViews = new TProfileViews({&FDocument, command, {edit.EditUndo, edit.EditRedo}}, FEditor->View(), this);

  auto* filter = new TCopyKeyFilter(edit.EditCopy, this);
  for (QWidget* field : FPanel->Fields()) field->installEventFilter(filter);
}

void TMainForm::CreateWindowActions() {
  const TCommandRunner command = [this](const std::function<void()>& handler) { Command(handler); };
  FileExit1 = MakeCommandAction(*this, this, {"FileExit1", tr("E&xit"), {}, "exit", "application-exit"},
                                command, [this] { close(); });
  HelpAbout = MakeCommandAction(*this, this, {"HelpAbout", tr("About.."), {}, "about", "help-about"},
                                command, [this] { HelpAboutExecute(); });
  ShowBackground1 = MakeMenuItem("ShowBackground1", FDocumentCommands->Actions().ShowBGCurve,
                                 tr("Show background"), tr("Show background profile"));
  ShowBackground1->setCheckable(true);
}

// A client of `action` for a menu: its own name, caption and hint, the action's icon, and the
// action's shortcut shown in its own column (the text after the tab; the shortcut itself belongs to
// the action alone, so it is not registered twice). It runs the action and is enabled with it.
QAction* TMainForm::MakeMenuItem(const char* name, QAction* action, const QString& caption, const QString& hint) {
  QString text = caption;
  if (action && !action->shortcut().isEmpty())
    text += QLatin1Char('\t') + action->shortcut().toString(QKeySequence::NativeText);
  auto* item = Named(new QAction(text, this), name);
  if (action) {
    item->setIcon(action->icon());
    item->setEnabled(action->isEnabled());
    connect(item, &QAction::triggered, action, &QAction::trigger);
    connect(action, &QAction::enabledChanged, item, &QAction::setEnabled);
  }
  if (!hint.isEmpty()) ApplyHint(item, hint);
  return item;
}

void TMainForm::CreateMenus() {
  const TDocumentCommands::TActions& d = FDocumentCommands->Actions();
  const TControllerCommands::TActions& c = FCommands->Actions();
  const auto item = [this](const char* name, QAction* action, const char* caption, const char* hint) {
    return MakeMenuItem(name, action, tr(caption), *hint ? tr(hint) : QString());
  };
  QMenu* file = menuBar()->addMenu(tr("File"));
  file->addActions({item("New1", d.FileNew, QT_TR_NOOP("New"), QT_TR_NOOP("New|Create new profile")),
                    item("Open1", d.FileOpen1, QT_TR_NOOP("&Open..."), QT_TR_NOOP("Open|Opens an existing file")),
                    item("Save1", d.FileSave, QT_TR_NOOP("Save"), QT_TR_NOOP("Save|Save to file")),
                    item("SaveAs1", d.FileSaveAs1, QT_TR_NOOP("Save &As..."), QT_TR_NOOP("Save As|Saves the active file with a new name")),
                    item("ExportReport1", FReports->Actions().ExportReport, QT_TR_NOOP("Export report..."),
                         QT_TR_NOOP("Export report|Write the profile, its diagram and its table as a one-page PDF"))});
  file->addSeparator()->setObjectName(QStringLiteral("FileNew1"));
  file->addAction(item("Exit1", FileExit1, QT_TR_NOOP("E&xit"), QT_TR_NOOP("Exit|Quits the application")));
  menuBar()->addMenu(CreateEditMenu());
  menuBar()
      ->addMenu(tr("Profiles"))
      ->addActions(
          {ShowBackground1,
           item("Exchange1", d.ExchangeCurves, QT_TR_NOOP("Exchange Profiles"), QT_TR_NOOP("Exchange forground and background profiles")),
           item("FitCurve1", d.FitCurve, QT_TR_NOOP("Delete breakpoints"), QT_TR_NOOP("Remove breakpoints not needed")),
           item("Shape1", d.ShapeCurve, QT_TR_NOOP("Shape..."), QT_TR_NOOP("Shape|Set the whole curve from end output and expo")),
           item("Table1", FViews->ShowTableAction(), QT_TR_NOOP("Table..."), QT_TR_NOOP("Table|Show the profile as a table of values"))});
  menuBar()
      ->addMenu(tr("ESC"))
      ->addActions({item("Read1", c.UploadCurve, QT_TR_NOOP("Read"), QT_TR_NOOP("Read|Read profile from ESC")),
                    item("Write1", c.DownloadCurve, QT_TR_NOOP("Write"), QT_TR_NOOP("Write|Write profile to ESC")),
                    item("WriteSeries1", FSeries->WriteSeries(), QT_TR_NOOP("Write series..."),
                         QT_TR_NOOP("Write series|Write the profile to one controller after another on this port")),
                    item("est1", c.TestCom, QT_TR_NOOP("Test"), QT_TR_NOOP("Test|Test if ESC is connected")),
                    item("CheckConnection1", c.CheckConnection, QT_TR_NOOP("Check connection..."),
                         QT_TR_NOOP("Check connection|Find out why the ESC does not answer")),
                    item("Compare1", c.Compare, QT_TR_NOOP("Compare with controller..."),
                         QT_TR_NOOP("Compare|Show the profile beside the one the ESC holds, and what differs")),
                    item("History1", FHistory->Actions().ShowHistory, QT_TR_NOOP("History..."),
                         QT_TR_NOOP("History|Profiles read from and written to the ESC")),
                    FHistory->Actions().BackupBeforeWrite});
  QAction* help2 = item("Help2", nullptr, QT_TR_NOOP("Help"), "");
  help2->setIcon(ActionIcon(QStringLiteral("help-contents"), QStringLiteral("help")));
  connect(help2, &QAction::triggered, this, [this] { Command([this] { Help2Click(); }); });
  menuBar()->addMenu(tr("Help"))->addActions(
      {help2,
       item("SaveConnectionLog1", FReports->Actions().SaveConnectionLog, QT_TR_NOOP("Save connection log..."),
            QT_TR_NOOP("Save connection log|Save the bytes of the last controller commands for a bug report")),
       item("About1", HelpAbout, QT_TR_NOOP("About.."), "")});
  menuBar()->actions().constLast()->menu()->addMenu(CreateLanguageMenu());
}

// Help > Language: English and each translation, named in its own language; the one chosen (or
// else the desktop's) is checked. The choice is remembered and applies from the next start.
QMenu* TMainForm::CreateLanguageMenu() {
  auto* menu = Named(new QMenu(tr("Language"), this), "LanguageMenu");
  auto* group = new QActionGroup(menu);
  const QString shown = Language::Chosen().isEmpty() ? Language::Active() : Language::Chosen();
  for (const auto& language : Language::Offered()) {
    const QString code = QLatin1String(language.Code);
    auto* item = Named(new QAction(QString::fromUtf8(language.Name), group), ("Language_" + code.toStdString()).c_str());
    item->setCheckable(true);
    item->setChecked(code == shown);
    connect(item, &QAction::triggered, this, [this, code] {
      Command([&] {
        Language::Choose(code);
        FDialogs.Information(this, tr("The language changes at the next start of the program."));
      });
    });
    menu->addAction(item);
  }
  return menu;
}

QMenu* TMainForm::CreateEditMenu() {
  const TDocumentCommands::TActions& d = FDocumentCommands->Actions();
  auto* menu = new QMenu(tr("Edit"), menuBar());
  menu->addActions(
      {MakeMenuItem("Undo1", d.EditUndo, tr("Undo"), tr("Undo|Undo the last change")),
       MakeMenuItem("Redo1", d.EditRedo, tr("Redo"), tr("Redo|Redo the change undone last"))});
  menu->addSeparator();
  menu->addActions({MakeMenuItem("CopyProfile1", d.EditCopy, tr("Copy profile"),
                                 tr("Copy profile|Copy the profile to the clipboard as text and picture")),
                    MakeMenuItem("PasteProfile1", d.EditPaste, tr("Paste profile"),
                                 tr("Paste profile|Load a profile from the clipboard"))});
  return menu;
}

void TMainForm::CreateToolBar(QWidget* parent) {
  ToolBar1 = Named(new QWidget(parent), "ToolBar1");
  ToolBar1->setGeometry(0, 0, ClientWidth, ToolBarHeight);
  int x = 13;
  const int top = (ToolBarHeight - 23) / 2;
  for (const auto& b : ToolButtons) {
    if (!b.Name) {
      auto* line = new QFrame(ToolBar1);
      line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
      line->setGeometry(x + b.Separator / 2 - 1, top + 2, 2, 19);
      x += b.Separator;
      continue;
    }
    auto* button = Named(new QToolButton(ToolBar1), b.Name);
    button->setAutoRaise(true);
    button->setIconSize(QSize(16, 16));
    button->setFixedSize(23, 23);
    button->move(x, top);
    x += button->width();
    FToolButtons.push_back(button);
  }
}

// Each button is a client of its command's action, which carries the button's hint.
void TMainForm::ConnectToolBar() {
  const TDocumentCommands::TActions& d = FDocumentCommands->Actions();
  const TControllerCommands::TActions& c = FCommands->Actions();
  QAction* const actions[] = {d.FileNew,        d.FileOpen1,   d.FileSave,      d.ShowBGCurve,
                              d.ExchangeCurves, c.UploadCurve, c.DownloadCurve, c.TestCom};
  size_t n = 0;
  for (const auto& b : ToolButtons) {
    if (!b.Name) continue;
    ApplyHint(actions[n], tr(b.Hint));
    FToolButtons[n]->setDefaultAction(actions[n]);
    ++n;
  }
}

void TMainForm::Help2Click() {
  if (InfoDlg) FDialogs.ShowModal(*InfoDlg);
}

void TMainForm::HelpAboutExecute() {
  if (AboutBox) FDialogs.ShowModal(*AboutBox);
}

// A relative name is taken from the folder the program was started in, so that Save later writes
// to the same file wherever the program's folder is by then.
void TMainForm::OpenArguments(const QStringList& names) {
  if (names.isEmpty()) return;
  const QString name = QFileInfo(names.constFirst()).absoluteFilePath();
  Command([&] { FDocumentCommands->FileOpen1Accept(name); });
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedProfile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

// The file is opened after the drop has been answered: the source of the drag waits for that
// answer, and a message box shown here would keep it waiting.
void TMainForm::dropEvent(QDropEvent* event) {
  const QString name = DroppedProfile(event->mimeData());
  if (name.isEmpty()) return;
  event->acceptProposedAction();
  QMetaObject::invokeMethod(
      this, [this, name] { Command([&] { FDocumentCommands->FileOpen1Accept(name); }); }, Qt::QueuedConnection);
}
