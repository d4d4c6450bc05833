/*
 * Holds the editor state and makes the changes to it. Most changes sit inside a
 * TUndoHistory::TStep scope or go through WholeStep or Read, so Undo can restore them, and each
 * then emits Changed with what changed. Selection, the background toggle, breakpoint removal and
 * drags also emit Changing first, so listeners see both before and after. A drag is one undo step,
 * from Begin in StartDrag to End in EndDrag.
 */
#include "document/ProfileDocument.h"

#include "document/EntryText.h"

void TProfileDocument::Reset() {
  // Both profiles are cleared and the deadband is detected again. There is no signal and no undo
  // step here; the callers add them.
  FState.Profile.Clear();
  FState.BgProfile.Clear();
  FState.ShowBackground = false;
  FState.Selected = 0;
  FState.Profile.DetectDeadband();
}

void TProfileDocument::Clear() {
  Reset();
  // Clear emits Changed but records no undo step.
  emit Changed({ckWhole});
}

void TProfileDocument::New() {
  WholeStep([this] { Reset(); });
}

bool TProfileDocument::Open(const QString& name, TTableStatus* table) {
  bool loaded = false;
  // A caller that does not ask for the table status gets a local one.
  TTableStatus taken = tsTaken;
  {
    // The inner braces end the step before Changed is emitted.
    TUndoHistory::TStep step(FHistory, FState);
    loaded = FState.Profile.LoadFromFile(name.toStdString(), table ? *table : taken) == 0;
  }
  if (loaded) emit Changed({ckWhole});
  return loaded;
}

bool TProfileDocument::OpenBackground(const QString& name, TTableStatus* table) {
  bool loaded = false;
  TTableStatus taken = tsTaken;
  {
    TUndoHistory::TStep step(FHistory, FState);
    // The load goes into a copy of the current background, so a failed load leaves BgProfile and
    // ShowBackground as they were.
    TSpedV4Device background;
    background.Assign(FState.BgProfile);
    loaded = background.LoadFromFile(name.toStdString(), table ? *table : taken) == 0;
    if (loaded) {
      FState.BgProfile.Assign(background);
      FState.ShowBackground = true;
    }
  }
  if (loaded) emit Changed({ckWhole});
  return loaded;
}

void TProfileDocument::Save() { FState.Profile.SaveToFile(FState.FileName.toStdString()); }

void TProfileDocument::Exchange() {
  WholeStep([this] {
    // A swap through a copy; the background is then shown, which keeps the old profile in view.
    TSpeedoDevice temp;
    temp.Assign(FState.Profile);
    FState.Profile.Assign(FState.BgProfile);
    FState.BgProfile.Assign(temp);
    FState.ShowBackground = true;
  });
}

void TProfileDocument::Fit() {
  WholeStep([this] { FState.Profile.FitCurve(1.5); });
}

void TProfileDocument::Shape(const std::function<uint8_t(int x)>& output) {
  WholeStep([&] {
    TSpedV4Device& profile = FState.Profile;
    // The deadband level survives the reshape: every entry gets its new Y, the curve is fitted,
    // and then the level is set back.
    const int level = profile.GetDeadband();
    // output receives each entry's X value, not its index.
    for (int i = 0; i <= profile.LastIndex(); ++i) profile.SetY(i, output(profile.GetPoint(i).X));
    profile.FitCurve(1.5);
    profile.SetDeadband(level);
  });
}

bool TProfileDocument::Paste(const QString& text, TTableStatus* table) {
  TTableStatus taken = tsTaken;
  return Read([&](TSpedV4Device& profile) {
    // Empty text is refused before any parsing.
    return !text.isEmpty() && profile.LoadFromText(text.toStdString(), table ? *table : taken) == 0;
  });
}

bool TProfileDocument::Read(const std::function<bool(TSpedV4Device&)>& load) {
  bool whole = false;
  {
    TUndoHistory::TStep step(FHistory, FState);
    // load reports whether the profile was replaced, and Changed follows only then.
    whole = load(FState.Profile);
  }
  if (whole) emit Changed({ckWhole});
  return whole;
}

bool TProfileDocument::Undo() {
  if (!FHistory.Undo(FState)) return false;
  emit Changed({ckWhole});
  return true;
}

bool TProfileDocument::Redo() {
  if (!FHistory.Redo(FState)) return false;
  emit Changed({ckWhole});
  return true;
}

void TProfileDocument::Select(int entry) {
  // -1 (no selection) is allowed; out-of-range entries and the current one are ignored, with no
  // signal.
  if (entry == FState.Selected || entry < -1 || entry > FState.Profile.LastIndex()) return;
  const TChange change{ckSelection};
  emit Changing(change);
  FState.Selected = entry;
  emit Changed(change);
}

bool TProfileDocument::SetY(int entry, int y) {
  TSpedV4Device& profile = FState.Profile;
  // Entries the Y field does not edit and values outside 0..255 are refused. An unchanged value
  // counts as success, with no undo step and no signal.
  if (!YEditable(profile, entry) || y < 0 || y > 255) return false;
  if (profile.GetY(entry) == y) return true;
  {
    TUndoHistory::TStep step(FHistory, FState, entry);
    profile.SetY(entry, static_cast<uint8_t>(y));
  }
  // ckEntry with the same index as both bounds marks a range of one entry.
  emit Changed({ckEntry, entry, entry});
  return true;
}

bool TProfileDocument::EditY(int entry, int y) {
  // Select runs before the step opens, so the state the step records already has the edited entry
  // selected; SetY's own step runs inside this one.
  Select(entry);
  TUndoHistory::TStep step(FHistory, FState);
  return SetY(entry, y);
}

void TProfileDocument::SetDeadband(int level) {
  {
    TUndoHistory::TStep step(FHistory, FState);
    FState.Profile.SetDeadband(level);
  }
  emit Changed({ckDeadband});
}

void TProfileDocument::SetFrequencies(int forward, int brake) {
  {
    TUndoHistory::TStep step(FHistory, FState);
    FState.Profile.SetFrequencies(forward, brake);
  }
  emit Changed({ckFrequencies});
}

void TProfileDocument::ToggleBackground() {
  const TChange change{ckBackground};
  emit Changing(change);
  FState.ShowBackground = !FState.ShowBackground;
  emit Changed(change);
}

void TProfileDocument::RemoveBreakpoint(int entry) {
  TSpedV4Device& profile = FState.Profile;
  if (entry <= 0 || entry >= profile.LastIndex() || !profile.IsBreakpoint(entry)) return;
  // The neighbouring breakpoints bound the entries that change, and the change passes them on to
  // listeners.
  FState.PrevBreak = profile.PrevBreakpoint(entry);
  FState.NextBreak = profile.NextBreakpoint(entry);
  const TChange change{ckBreakpoint, FState.PrevBreak, FState.NextBreak};
  emit Changing(change);
  {
    TUndoHistory::TStep step(FHistory, FState);  // before the selection moves: Undo puts it back
    FState.Selected = entry;
    profile.ClearBreakpoint(entry);
  }
  emit Changed(change);
}

void TProfileDocument::StartDrag(int entry) {
  TEditorState& s = FState;
  if (s.Dragging || entry <= 0 || entry >= s.Profile.LastIndex()) return;
  FHistory.Begin(s);  // before the selection moves; the step ends with the drag
  s.PrevBreak = s.Profile.PrevBreakpoint(entry);
  s.NextBreak = s.Profile.NextBreakpoint(entry);
  const TChange change{ckDragStart, s.PrevBreak, s.NextBreak};
  emit Changing(change);
  s.DragPoint = s.Profile.GetPoint(entry);
  s.Dragging = true;
  // The dragged entry stops being a breakpoint while it moves. DragMinX..DragMaxX keeps it
  // strictly between its neighbours: with breakpoints at X 20 and 40 it may reach 21..39.
  s.Profile.ClearBreakpoint(entry);
  s.DragMinX = s.Profile.GetPoint(s.PrevBreak).X + 1;
  s.DragMaxX = s.Profile.GetPoint(s.NextBreak).X - 1;
  s.Selected = -1;
  emit Changed(change);
}

void TProfileDocument::EndDrag() {
  TEditorState& s = FState;
  if (!s.Dragging) return;
  const TChange change{ckDragEnd, s.PrevBreak, s.NextBreak};
  emit Changing(change);
  s.Dragging = false;
  // The drag's X is mapped to its entry, which takes the drag's Y and becomes the selection.
  const int j = s.Profile.IndexOfX(s.DragPoint.X);
  s.Profile.SetY(j, static_cast<uint8_t>(s.DragPoint.Y));
  s.Selected = j;
  emit Changed(change);
  // End comes after Changed and closes the undo step that StartDrag began, with the final state.
  FHistory.End(s);
}
