// The file, profile and edit commands on the profile document.
#include "commands/DocumentCommands.h"

#include "Language.h"
#include "commands/CommandAction.h"
#include "diagram/DiagramEditor.h"
#include "dialogs/Dialogs.h"
#include "dialogs/ShapeDlg.h"
#include "document/ProfileDocument.h"
#include "profile/FileIO.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>
#include <QWidget>

// The actions are made before the history's OnChange hook is set and before the first
// UpdateEditActions call, which dereferences EditUndo and EditRedo. Setting the hook replaces any
// OnChange that was set earlier.
TDocumentCommands::TDocumentCommands(QWidget& window, TDialogs& dialogs, TProfileDocument& document,
                                     TDiagramEditor& editor, const TCommandRunner& command)
    : QObject(&window), FWindow(window), FDialogs(dialogs), FDocument(document), FEditor(editor), FCommand(command) {
  CreateFileActions();
  CreateProfileActions();
  CreateEditActions();
  FDocument.History().OnChange = [this] { UpdateEditActions(); };
  UpdateEditActions();
}

// Every action is owned by this object, added to the window and run through the one command runner
// given at construction.
QAction* TDocumentCommands::Make(const TCommandInfo& info, std::function<void()> handler) {
  return MakeCommandAction(FWindow, this, info, FCommand, std::move(handler));
}

void TDocumentCommands::CreateFileActions() {
  FActions.FileNew = Make({"FileNew", tr("New"), QKeySequence(Qt::CTRL | Qt::Key_N), "new", "document-new"},
                          [this] { FDocument.New(); });
  FActions.FileOpen1 =
      Make({"FileOpen1", tr("&Open..."), QKeySequence(Qt::CTRL | Qt::Key_O), "open", "document-open"},
           [this] { FileOpen1Execute(); });
  FActions.FileSave =
      Make({"FileSave", tr("Save"), QKeySequence(Qt::CTRL | Qt::Key_S), "save", "document-save"},
           [this] { FileSaveExecute(); });
  FActions.FileSaveAs1 = Make({"FileSaveAs1", tr("Save &As..."), {}, "saveas", "document-save-as"},
                              [this] { FileSaveAs1Execute(); });
}

void TDocumentCommands::CreateProfileActions() {
  FActions.ShowBGCurve = Make({"ShowBGCurve", tr("Show background"), {}, "background"},
                              [this] { FDocument.ToggleBackground(); });
  FActions.ExchangeCurves =
      Make({"ExchangeCurves", tr("Exchange Curves"), {}, "exchange"}, [this] { FDocument.Exchange(); });
  FActions.FitCurve = Make({"FitCurve", tr("Fit Curve"), {}, "fitcurve"}, [this] { FDocument.Fit(); });
  FActions.ShapeCurve = Make({"ShapeCurve", tr("Shape..."), {}}, [this] { ShapeCurveExecute(); });
}

void TDocumentCommands::CreateEditActions() {
  FActions.EditUndo =
      Make({"EditUndo", tr("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z)}, [this] { FDocument.Undo(); });
  FActions.EditRedo = Make({"EditRedo", tr("Redo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
                           [this] { FDocument.Redo(); });
  // setShortcuts replaces the single shortcut that Make set, so Ctrl+Shift+Z is kept and Ctrl+Y
  // becomes a second shortcut for Redo.
  FActions.EditRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  FActions.EditCopy = Make({"EditCopy", tr("Copy profile"), QKeySequence(Qt::CTRL | Qt::Key_C)},
                           [this] { EditCopyExecute(); });
  FActions.EditPaste = Make({"EditPaste", tr("Paste profile"), QKeySequence(Qt::CTRL | Qt::Key_V)},
                            [this] { EditPasteExecute(); });
}

// The document takes the name first. The title then shows AppTitle followed by the name, with
// native separators and passed through Language::ShownName, in square brackets.
void TDocumentCommands::SetFileName(const QString& name) {
  FDocument.SetFileName(name);
  // The path as the system writes it (C:\Users\... on Windows; unchanged on Linux).
  FWindow.setWindowTitle(AppTitle + QStringLiteral(" [") + Language::ShownName(QDir::toNativeSeparators(name)) +
                         QStringLiteral("]"));
}

void TDocumentCommands::FileOpen1Execute() {
  // An empty name, when no file was chosen, leaves the document and the title as they were.
  const QString name = FDialogs.OpenFileName(&FWindow, {tr("Speed (*.spp)"), QStringLiteral("spp"), true, {}});
  if (!name.isEmpty()) FileOpen1Accept(name);
}

// The table status is turned into its phrase and placed after the sentence that names the file,
// whose path is written with native separators.
QString TDocumentCommands::DamagedFileText(const QString& name, TTableStatus table) {
  return tr("The file %1 is damaged. %2\nThe default curve is shown in its place; the deadband and the "
            "frequencies are the file's.")
      .arg(QDir::toNativeSeparators(name), Language::Said({TPhrase{TableStatusText(table), {}}}));
}

// table starts as tsTaken and Open may change it. A failed Open keeps the old name and title. A
// successful Open with a damaged table still renames the window, then shows the warning.
void TDocumentCommands::FileOpen1Accept(const QString& name) {
  TTableStatus table = tsTaken;
  if (!FDocument.Open(name, &table)) {
    FDialogs.Information(&FWindow, tr("Failed to load profile from file %1").arg(name));
    return;
  }
  SetFileName(name);
  if (table != tsTaken) FDialogs.Warning(&FWindow, DamagedFileText(name, table));
}

void TDocumentCommands::FileSaveExecute() {
  // An untitled document goes through the Save As action's trigger, so the save runs through the
  // command runner like a menu Save As, and a cancelled dialog saves nothing.
  if (FDocument.IsUntitled())
    FActions.FileSaveAs1->trigger();
  else
    FDocument.Save();
}

void TDocumentCommands::FileSaveAs1Execute() {
  const QString name =
      FDialogs.SaveFileName(&FWindow, {tr("Speedo (*.spp)"), QStringLiteral("spp"), false, {}});
  if (!name.isEmpty()) FileSaveAs1Accept(name);
}

void TDocumentCommands::FileSaveAs1Accept(const QString& name) {
  // The name is set before Save so that Save writes to the new file.
  SetFileName(name);
  FDocument.Save();
}

// Called on every history change, so Undo and Redo are enabled exactly when the history can undo
// or redo.
void TDocumentCommands::UpdateEditActions() {
  FActions.EditUndo->setEnabled(FDocument.History().CanUndo());
  FActions.EditRedo->setEnabled(FDocument.History().CanRedo());
}

// The text is what Save writes into a new file; the picture is the diagram without the selection box.
void TDocumentCommands::EditCopyExecute() {
  // setMimeData hands ownership of this QMimeData to the clipboard, so it is not deleted here.
  auto* data = new QMimeData;
  data->setText(QString::fromStdString(FDocument.State().Profile.SaveToText()));
  data->setImageData(FEditor.ImageWithoutBox());
  QGuiApplication::clipboard()->setMimeData(data);
}

void TDocumentCommands::EditPasteExecute() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  // With no clipboard data or no text, an empty string is passed on to Paste.
  const QString text = data && data->hasText() ? data->text() : QString();
  // A profile is under 1 KB; a text this large is no profile and is not parsed.
  if (static_cast<size_t>(text.size()) > MaxWholeFileSize) {
    FDialogs.Information(&FWindow,
                         tr("The clipboard holds more than 1 MB of text, which is no profile; it was not pasted."));
    return;
  }
  TTableStatus table = tsTaken;
  // A text that Paste does not take ends here with a message. A profile with a damaged table is
  // taken and then warned about, as on Open.
  if (!FDocument.Paste(text, &table)) {
    FDialogs.Information(&FWindow, tr("The clipboard holds no profile."));
    return;
  }
  if (table != tsTaken)
    FDialogs.Warning(&FWindow,
                     tr("The profile on the clipboard is damaged. %1\nThe default curve is shown in its place; "
                        "the deadband and the frequencies are the clipboard's.")
                         .arg(Language::Said({TPhrase{TableStatusText(table), {}}})));
}

void TDocumentCommands::ShapeCurveExecute() {
  // Made when first asked for (not at start-up), then kept with the values last entered.
  if (!ShapeDlg) ShapeDlg = new TShapeDlg(&FWindow);
  // The result is reset to Rejected before each showing, so a result left over from the last
  // showing cannot count as acceptance.
  ShapeDlg->setResult(QDialog::Rejected);
  FDialogs.ShowModal(*ShapeDlg);
  if (ShapeDlg->result() != QDialog::Accepted) return;
  const TShape shape = ShapeDlg->Shape();
  // The document receives the curve as a function of x. The lambda captures shape by reference, so
  // it is valid only during this call.
  FDocument.Shape([&shape](int x) { return shape.Y(x); });
}
