#pragma once
// The diagram editor: the diagram view, which follows the document's notices, and the mouse and
// the keys on the diagram, which it turns into the document's operations. The selection box is
// drawn in XOR mode and is on the image exactly while no change is under way: a change that the
// diagram draws in place takes the box off on the document's Changing notice, where the old state
// puts it, and draws it again from the new state on Changed. GUI thread only.

#include "editor/CommandRunner.h"
#include "editor/diagram/DiagramView.h"

#include <QObject>

class QWidget;
class TProfileDocument;
struct TChange;

class TDiagramEditor : public QObject {
  Q_OBJECT
 public:
  // `guarded` runs the mouse handlers (a drag's release must always arrive), `command` the keys.
  TDiagramEditor(TProfileDocument& document, TCommandRunner guarded, TCommandRunner command, QObject* parent);

  // The view, to be placed by the window; the window's scroll box takes it over.
  TDiagramView* View() const { return Diagram; }
  bool Dragging() const;

  void RedrawAll() { Diagram->RedrawAll(); }
  // The diagram without the selection box.
  QImage ImageWithoutBox();

  void DiagramMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void DiagramMouseMove(Qt::KeyboardModifiers shift, int x, int y);
  void DiagramMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  // A key pressed on the diagram; false for keys it leaves to others.
  bool DiagramKeyDown(int key);

 private:
  // The document's notices: what is drawn before and after each change.
  void Changing(const TChange& change);
  void Changed(const TChange& change);
  void ShowBackground();
  void EraseRange(const TChange& change);
  void DrawRange(const TChange& change);

  TProfileDocument& FDocument;
  TCommandRunner FCommand;
  TDiagramView* Diagram;
};
