#pragma once
// The commands on the profile document, each with its action: file (New, Open, Save, Save As),
// profile (Show background, Exchange, Delete breakpoints, Shape) and edit (Undo, Redo, Copy,
// Paste). They call the document's operations; the diagram and the controls follow its notices.
// GUI thread only.

#include "editor/CommandRunner.h"
#include "profile/SpeedoDevice.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QWidget;
class TDiagramEditor;
class TDialogs;
class TProfileDocument;
class TShapeDlg;
struct TCommandInfo;

class TDocumentCommands : public QObject {
  Q_OBJECT
 public:
  struct TActions {
    QAction *FileNew, *FileOpen1, *FileSave, *FileSaveAs1;
    QAction *ShowBGCurve, *ExchangeCurves, *FitCurve, *ShapeCurve;
    QAction *EditUndo, *EditRedo, *EditCopy, *EditPaste;
  };

  // `window` is the parent of the dialogs and bears the file name in its caption; the actions'
  // shortcuts work in it. The commands run through `command`.
  TDocumentCommands(QWidget& window, TDialogs& dialogs, TProfileDocument& document, TDiagramEditor& editor,
                    const TCommandRunner& command);

  const TActions& Actions() const { return FActions; }
  // Open after its dialog: also for a name from the command line or dropped on the window.
  void FileOpen1Accept(const QString& name);
  // The warning for a profile file that loaded without its curve (`table` is not tsTaken): the
  // file, what was wrong, and that the curve shown is the default.
  static QString DamagedFileText(const QString& name, TTableStatus table);

 private:
  QAction* Make(const TCommandInfo& info, std::function<void()> handler);
  void CreateFileActions();
  void CreateProfileActions();
  void CreateEditActions();
  void SetFileName(const QString& name);
  void FileOpen1Execute();
  void FileSaveExecute();
  void FileSaveAs1Execute();
  void FileSaveAs1Accept(const QString& name);
  void EditCopyExecute();
  void EditPasteExecute();
  void ShapeCurveExecute();
  void UpdateEditActions();

  QWidget& FWindow;
  TDialogs& FDialogs;
  TProfileDocument& FDocument;
  TDiagramEditor& FEditor;
  TCommandRunner FCommand;
  TActions FActions{};
  TShapeDlg* ShapeDlg = nullptr;
};
