#pragma once
// What the main window offers the keyboard and assistive tools beyond its own controls: the
// profile table window, the diagram's description kept current, and a name for every control.
// They follow every change the document announces.

#include "editor/dialogs/TableWnd.h"

#include <QObject>
#include <QString>

class QAction;
class TDiagramView;

class TProfileViews : public QObject {
  Q_OBJECT
 public:
  // Names the controls of `window` (found by their object names) and puts the diagram into the
  // tab order. `window` owns this object; the action that shows the table works in it.
  TProfileViews(TEditorLink link, TDiagramView* diagram, QWidget* window);

  void Changed();
  // Shows the table window beside the main window, creating it on first use, and activates it.
  void ShowTable();
  TTableWnd* Table() const { return FTable; }
  // "Table..." (Ctrl+T): ShowTable.
  QAction* ShowTableAction() const { return FShowTable; }

 private:
  TEditorLink FLink;
  TDiagramView* FDiagram;
  QWidget* FWindow;
  TTableWnd* FTable = nullptr;
  QAction* FShowTable;
  QString FDescription;  // the diagram's description as last announced
};
