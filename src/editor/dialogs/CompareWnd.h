#pragma once
// The Compare window: the open profile and the controller's in one diagram (the open one in front,
// the controller's behind, drawn as the main window draws its background profile), the entries
// that differ in a table, and a summary line that is also the window's description to a screen
// reader. The other profile is the controller's, or a history entry's (no Write there). Its
// buttons only say what the user chose (Choice); the command that opened it acts on
// that once it is closed.

#include "controller/Compare.h"
#include "editor/document/EditorState.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;
class TDiagramView;

class TCompareW : public QDialog {
  Q_OBJECT
 public:
  enum TChoice { ccClose, ccOpenController, ccWrite };
  enum TOther { coController, coEntry };

  // `here`: the open profile; `controller`: the controller's, as a Read gives it; `changes`: what
  // differs between the two as the controller would hold them. With coEntry, `controller` is a
  // history entry's profile, and the open button opens the entry.
  TCompareW(QWidget* parent, const TSpedV4Device& here, const TSpedV4Device& controller,
            const Compare::TChanges& changes, TOther other = coController);
  ~TCompareW() override;

  // The window as a Write's check opens it: `why` above the summary, "Write anyway" for the
  // Write, Cancel for Close.
  void AskBeforeWrite(const QString& why);
  TChoice Choice() const { return FChoice; }

  // "12 entries differ; deadband 3 here, 5 on the controller", or "The same".
  static QString Summary(const Compare::TChanges& changes, TOther other = coController);

  QLabel* Why;
  QLabel* SummaryLine;
  QTableWidget* Entries;
  QPushButton* OpenControllerBtn;
  QPushButton* WriteBtn;
  QPushButton* CloseBtn;

 private:
  void Choose(TChoice choice);

  TEditorState FState;  // what the diagram draws
  TDiagramView* FDiagram;
  TChoice FChoice = ccClose;
};
