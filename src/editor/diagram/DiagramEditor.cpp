#include "diagram/DiagramEditor.h"

#include "diagram/DiagramMapping.h"
#include "document/ProfileDocument.h"

#include <algorithm>

TDiagramEditor::TDiagramEditor(TProfileDocument& document, TCommandRunner guarded, TCommandRunner command,
                               QObject* parent)
    : QObject(parent), FDocument(document), FCommand(std::move(command)), Diagram(new TDiagramView(document.State())) {
  Diagram->OnMouseDown = [this, guarded](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
    guarded([&] { DiagramMouseDown(b, s, x, y); });
  };
  Diagram->OnMouseMove = [this, guarded](Qt::KeyboardModifiers s, int x, int y) {
    guarded([&] { DiagramMouseMove(s, x, y); });
  };
  Diagram->OnMouseUp = [this, guarded](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
    guarded([&] { DiagramMouseUp(b, s, x, y); });
  };
  Diagram->OnKeyDown = [this](int key, Qt::KeyboardModifiers) { return DiagramKeyDown(key); };
  connect(&document, &TProfileDocument::Changing, this, &TDiagramEditor::Changing);
  connect(&document, &TProfileDocument::Changed, this, &TDiagramEditor::Changed);
}

bool TDiagramEditor::Dragging() const { return FDocument.State().Dragging; }

// The box is drawn in XOR mode: drawn again, it comes off; drawn once more, it is back.
QImage TDiagramEditor::ImageWithoutBox() {
  Diagram->DrawFineBox();
  QImage image = Diagram->Image().copy();
  Diagram->DrawFineBox();
  return image;
}

// Before the change, from the state as it is drawn: the box comes off, the range that changes is
// erased, the rubber band is taken away.
void TDiagramEditor::Changing(const TChange& change) {
  switch (change.Kind) {
    case ckSelection:
    case ckBackground: Diagram->DrawFineBox(); break;
    case ckBreakpoint:
    case ckDragStart:
      Diagram->DrawFineBox();
      EraseRange(change);
      break;
    case ckDragEnd: Diagram->DrawDragCurve(FDocument.State().DragPoint); break;
    default: break;
  }
}

// After the change, from the new state. A change of the whole profile, of one entry's Y through
// the fine adjustment or of the deadband paints the whole image, the box with it.
void TDiagramEditor::Changed(const TChange& change) {
  const TEditorState& s = FDocument.State();
  switch (change.Kind) {
    case ckFrequencies: break;
    case ckSelection: Diagram->DrawFineBox(); break;
    case ckBackground: ShowBackground(); break;
    case ckBreakpoint:
      DrawRange(change);
      Diagram->DrawFineBox();
      break;
    case ckDragStart:
      // The background bars that the erasing crossed, then the band; no box during the drag.
      if (s.ShowBackground) Diagram->DrawStapels(s.BgProfile, change.First, change.Last, csBackground, 1);
      Diagram->DrawDragCurve(s.DragPoint);
      break;
    case ckDragEnd:
      Diagram->DrawCurve(s.Profile, change.First, change.Last, csNormal);
      Diagram->DrawStapels(s.Profile, change.First, change.Last, csNormal, 0);
      Diagram->DrawDiagramAxis();
      Diagram->DrawFineBox();
      break;
    default: Diagram->RedrawAll(); break;
  }
}

// The background bars drawn or erased over the present image, the curve repaired where they
// crossed it, then the axes and the box.
void TDiagramEditor::ShowBackground() {
  const TEditorState& s = FDocument.State();
  const int last = s.Profile.LastIndex();
  Diagram->DrawStapels(s.BgProfile, 0, last, s.ShowBackground ? csBackground : csErase, 1);
  Diagram->DrawCurve(s.Profile, 0, last, csNormal);
  Diagram->DrawDiagramAxis();
  Diagram->DrawFineBox();
}

// Paints the entries of the change's range in the erase colour.
void TDiagramEditor::EraseRange(const TChange& change) {
  const TEditorState& s = FDocument.State();
  Diagram->DrawCurve(s.Profile, change.First, change.Last, csErase);
  Diagram->DrawStapels(s.Profile, change.First, change.Last, csErase, 0);
}

// Draws the curve, the bars (and the background bars they may have crossed) of the change's
// range, then the axes.
void TDiagramEditor::DrawRange(const TChange& change) {
  const TEditorState& s = FDocument.State();
  Diagram->DrawCurve(s.Profile, change.First, change.Last, csNormal);
  Diagram->DrawStapels(s.Profile, change.First, change.Last, csNormal, 0);
  if (s.ShowBackground) Diagram->DrawStapels(s.BgProfile, change.First, change.Last, csBackground, 1);
  Diagram->DrawDiagramAxis();
}

// A left press on an entry outside the deadband starts a drag, a right press on a breakpoint
// deletes it, any other press on an entry selects it; the first and the last entry take none.
void TDiagramEditor::DiagramMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
  const TEditorState& s = FDocument.State();
  // A second button pressed during a drag would start over with half the state changed.
  if (s.Dragging) return;
  const int i = FindPoint(s.Profile, s.Origin, {x, y});
  if (i <= 0 || i >= s.Profile.LastIndex()) return;
  if (button == Qt::LeftButton && !s.Profile.InDeadband(i))
    FDocument.StartDrag(i);
  else if (button == Qt::RightButton && s.Profile.IsBreakpoint(i))
    FDocument.RemoveBreakpoint(i);
  else
    FDocument.Select(i);
}

// The rubber band follows the pointer's column between the neighbouring breakpoints; the drag's
// point is the drag's own state, which the document sets down at the release.
void TDiagramEditor::DiagramMouseMove(Qt::KeyboardModifiers, int x, int y) {
  const TEditorState& s = FDocument.State();
  if (!s.Dragging) return;
  const TPoint q = SnapToColumn(s.Profile, s.Origin, {x, y});
  if (q.X > s.DragMaxX || q.X < s.DragMinX) return;
  Diagram->DrawDragCurve(s.DragPoint);
  FDocument.MoveDrag(q);
  Diagram->DrawDragCurve(s.DragPoint);
}

void TDiagramEditor::DiagramMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int) { FDocument.EndDrag(); }

// Left and Right move the selection, Up and Down (Page Up and Page Down by ten) step the selected
// entry's Y, both with the refusals of the panel's controls; Delete removes a selected breakpoint
// as a right click does.
bool TDiagramEditor::DiagramKeyDown(int key) {
  int move = 0, step = 0;
  switch (key) {
    case Qt::Key_Left: move = -1; break;
    case Qt::Key_Right: move = 1; break;
    case Qt::Key_Up: step = 1; break;
    case Qt::Key_Down: step = -1; break;
    case Qt::Key_PageUp: step = 10; break;
    case Qt::Key_PageDown: step = -10; break;
    case Qt::Key_Delete: break;
    default: return false;
  }
  FCommand([&] {
    const TEditorState& s = FDocument.State();
    if (s.Selected < 0 || s.Selected > s.Profile.LastIndex()) return;
    if (move != 0)
      FDocument.Select(std::clamp(s.Selected + move, 0, s.Profile.LastIndex()));
    else if (step != 0)
      FDocument.SetY(s.Selected, std::clamp(s.Profile.GetY(s.Selected) + step, 0, 255));
    else
      FDocument.RemoveBreakpoint(s.Selected);
  });
  return true;
}
