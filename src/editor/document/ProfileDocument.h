#pragma once

#include "editor/document/EditorState.h"
#include "editor/document/UndoHistory.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>

// What a notice of the document says changed, and so how much of the diagram is drawn again.
enum TChangeKind {
  ckWhole,        // the profiles as a whole: New, Open, Exchange, Fit, Shape, Paste, Read, Undo, Redo
  ckEntry,        // the selected entry's Y, as the Y field sets it
  ckDeadband,     // the deadband level, which moves the deadband's breakpoints
  ckFrequencies,  // the frequency pair; nothing is drawn from it
  ckSelection,    // the selected entry alone
  ckBackground,   // the background profile shown or hidden
  ckBreakpoint,   // a breakpoint deleted; entries First..Last are drawn again
  ckDragStart,    // a breakpoint taken up by the drag; entries First..Last are erased
  ckDragEnd,      // the dragged point set down; entries First..Last are drawn again
};

struct TChange {
  TChangeKind Kind = ckWhole;
  int First = 0;  // the range of entries drawn again, for a deleted breakpoint and the drag:
  int Last = -1;  // the breakpoints on either side of the entry (PrevBreak, NextBreak)
  friend bool operator==(const TChange&, const TChange&) = default;
};

// The profile being edited, without any widget: the editor's state, its undo history and the file
// name, and every operation that changes the profiles, the selection or the background. Each
// operation that changes the profiles is one undo step. Every change is announced by Changed, once
// the state is whole again; the diagram, the control panel, the table and the description for
// assistive tools follow it. Changes that the diagram draws in place (the selection box, the
// background bars, a range of entries, the drag's rubber band) are announced by Changing too,
// while the state is still the one drawn. GUI thread only.
class TProfileDocument : public QObject {
  Q_OBJECT
 public:
  // The state is read here; the profiles, the selection, the background, the file name and the
  // drag's point change only through the operations below.
  const TEditorState& State() const { return FState; }
  TUndoHistory& History() { return FHistory; }

  // Both profiles back to the defaults, no background shown, entry 0 selected (not an undo step:
  // New makes it one).
  void Clear();
  void New();
  // Loads the profile from `name`; false, leaving the profile as it was, when it cannot be read.
  // The file name is the window's to set, with its caption. `table` (when given) says whether the
  // curve is the file's or the default in place of a damaged one.
  bool Open(const QString& name, TTableStatus* table = nullptr);
  // Loads the background profile from `name` and shows it, one undo step; false, changing nothing,
  // when it cannot be read.
  bool OpenBackground(const QString& name, TTableStatus* table = nullptr);
  void Save();
  // The file that Save writes; the window shows it in its caption. Not an undo step, not announced.
  void SetFileName(const QString& name) { FState.FileName = name; }
  bool IsUntitled() const { return FState.FileName == TEditorState::Untitled; }
  void Exchange();
  void Fit();
  // The whole table from a shape, `output` giving Y for each stick position X, then the breakpoints
  // it does not need are dropped; the deadband keeps its level and so its entries stay pinned at zero.
  void Shape(const std::function<uint8_t(int x)>& output);
  // Loads the profile from the text Save writes; false, leaving the profile as it was, for a text
  // that holds none.
  bool Paste(const QString& text, TTableStatus* table = nullptr);
  // Read: `load` fills the profile in place and says whether it came whole (a profile that did not
  // come whole is left as it was). One undo step; announced when it came whole.
  bool Read(const std::function<bool(TSpedV4Device&)>& load);
  // Undo and Redo put a step back; false, changing nothing, when there is none. The file name stays:
  // it names the file that Save writes, not the state.
  bool Undo();
  bool Redo();

  // The selected entry; the last index at most, -1 for none.
  void Select(int entry);
  // The Y field's edit: entry takes y (0..255) and becomes a breakpoint. Refused (false, nothing
  // changed) for the first and the last entry, an entry inside the deadband and a y out of range.
  // Steps on one entry, one after the other, undo together.
  bool SetY(int entry, int y);
  // The table's edit: selects the entry, then sets its Y as the Y field does, in an undo step of
  // its own that merges with no other.
  bool EditY(int entry, int y);
  void SetDeadband(int level);
  void SetFrequencies(int forward, int brake);
  // Shows or hides the background profile (no undo step of its own).
  void ToggleBackground();
  // Selects a breakpoint strictly between the first and the last entry and deletes it; one step.
  void RemoveBreakpoint(int entry);
  // The breakpoint drag: StartDrag takes entry i's breakpoint off the curve and selects nothing;
  // EndDrag sets the entry under the drag's point to its Y and selects it. One undo step from the
  // press to the release.
  void StartDrag(int entry);
  // The drag's point follows the pointer (a profile point within DragMinX..DragMaxX); not announced:
  // the diagram editor draws the rubber band itself.
  void MoveDrag(TPoint point) { FState.DragPoint = point; }
  void EndDrag();

 signals:
  void Changing(const TChange& change);
  void Changed(const TChange& change);

 private:
  void Reset();
  // Runs a change of the profiles as one undo step, then announces it.
  template <typename F>
  void WholeStep(F&& change) {
    {
      TUndoHistory::TStep step(FHistory, FState);
      std::forward<F>(change)();
    }
    emit Changed({ckWhole});
  }

  TEditorState FState;
  TUndoHistory FHistory;
};
