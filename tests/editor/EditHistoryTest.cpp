// Undo and redo of every kind of change, through the window's keys and mouse.
#include "MainFormFixture.h"

#include "editor/dialogs/ShapeDlg.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>

namespace {

// Builds on the main form fixture with a state snapshot and a key helper; Dir holds the file that
// the Open change loads.
class EditHistoryTest : public MainFormTest {
 protected:
  // Everything that undo restores, byte for byte as the profile operations give it.
  std::string State() const {
    // Concatenating both profiles' text, the background flag and the selection means two equal
    // strings show that undo restored all four, and a failing comparison prints what differed.
    return Form.Document().State().Profile.SaveToText() + Form.Document().State().BgProfile.SaveToText() +
           (Form.Document().State().ShowBackground ? "shown " : "hidden ") +
           std::to_string(Form.Document().State().Selected);
  }
  // Control is the default, so Key(w, Qt::Key_Z) is Ctrl+Z; passing {} sends the bare key, as the
  // spin box, scroll bar and combo box changes need.
  void Key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QTest::keyClick(target, key, modifiers);
  }
  QTemporaryDir Dir;
};

TEST_F(EditHistoryTest, EveryKindOfChangeIsOneStepThatUndoAndRedoWalk) {
  EXPECT_FALSE(Form.findChild<QAction*>("EditUndo")->isEnabled() || Form.findChild<QAction*>("Undo1")->isEnabled());
  Arrange(Form.Document()).Profile.SetY(
      70, static_cast<uint8_t>(Form.Document().State().Profile.GetY(70)));  // a breakpoint on the line
  Arrange(Form.Document()).Profile.SetY(50, 10);
  Arrange(Form.Document()).BgProfile.SetY(20, 200);
  // Arrange writes the state directly, so the view is redrawn by hand before any picture
  // comparison.
  Form.Editor().View()->RedrawAll();
  const QString other = Dir.filePath(QStringLiteral("other.spp"));
  TSpedV4Device saved;
  saved.Clear();
  saved.SetY(40, 7);
  saved.SaveToFile(other.toStdString());
  // Changed only after saving: the pasted text differs from the opened file at entry 60, so Paste
  // still changes the state after Open.
  saved.SetY(60, 99);

  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"Delete breakpoints", [&] { Form.findChild<QAction*>("FitCurve1")->trigger(); }},
      {"drag",
       [&] {
         Press(Qt::LeftButton, PixelOf(62)), Move({600, 100}), Release(Qt::LeftButton, {600, 100});
       }},
      {"right click", [&] { Click(Qt::RightButton, PixelOf(50)); }},
      {"click", [&] { Click(Qt::LeftButton, PixelOf(16)); }},
      {"fine adjustment",
       [&] {
         // Two presses, yet a single undo below must reach the state from before both, so
         // consecutive fine adjustments count as one step.
         Key(Form.findChild<QSpinBox*>("CurrY"), Qt::Key_Up, {}),
             Key(Form.findChild<QSpinBox*>("CurrY"), Qt::Key_Up, {});
       }},
      {"deadband", [&] { Key(Form.findChild<QScrollBar*>("DBandSB"), Qt::Key_Right, {}); }},
      {"frequency", [&] { Key(Form.findChild<QComboBox*>("FwdFreq"), Qt::Key_Down, {}); }},
      {"New", [&] { Key(&Form, Qt::Key_N); }},
      {"Open", [&] { Dialogs.FileAnswers = {other}, Key(&Form, Qt::Key_O); }},
      {"Exchange", [&] { QTest::mouseClick(Form.findChild<QToolButton*>("ToolButton4"), Qt::LeftButton); }},
      {"Paste",
       [&] {
         QGuiApplication::clipboard()->setText(QString::fromStdString(saved.SaveToText())), Key(&Form, Qt::Key_V);
       }},
      {"Shape",
       [&] {
         // Stands in for the user: sets the forward exponent to 60 and accepts the Shape dialog.
         Dialogs.OnModal = [](QDialog& d) { static_cast<TShapeDlg&>(d).FwdExpo->setValue(60), d.accept(); };
         Form.findChild<QAction*>("Shape1")->trigger();
       }},
  };
  // Undo and redo work wherever the focus is, the read-only fields included.
  QWidget* focus[] = {&Form, Form.findChild<QLineEdit*>("CurrX"), Form.findChild<QSpinBox*>("CurrY"),
                      Form.findChild<QLineEdit*>("DBand"), Form.Editor().View()};
  // Declared outside the loop so that afterwards it still holds the state from before the last
  // change, the Shape.
  std::string before;
  int n = 0;
  for (const auto& [name, change] : changes) {
    before = State();
    change();
    const std::string after = State();
    // A change that altered nothing would let the undo checks pass without proving anything.
    ASSERT_NE(after, before) << name;
    // Each new change discards whatever could be redone.
    EXPECT_FALSE(Form.findChild<QAction*>("EditRedo")->isEnabled()) << name;
    // Cycles through the five focus widgets so that the keys are tried from each of them.
    QWidget* target = focus[n++ % 5];
    Key(target, Qt::Key_Z);
    EXPECT_EQ(State(), before) << name;
    // The view after undo must equal a full redraw, so no stale drawing is left behind.
    EXPECT_EQ(Form.Editor().View()->Image(), Redrawn()) << name;
    EXPECT_TRUE(Form.findChild<QAction*>("Redo1")->isEnabled()) << name;
    Key(target, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(State(), after) << name;
    // Undo followed by redo through Ctrl+Y ends at after, so the next change starts from that
    // state.
    Key(target, Qt::Key_Z), Key(target, Qt::Key_Y);
    EXPECT_EQ(State(), after) << name;
  }
  EXPECT_EQ(Form.Document().State().FileName, other);  // undoing the Open left the name alone

  // Changes that change nothing add no step: one undo still goes back over the Shape.
  int line = 1, square = 1;
  while (Form.Document().State().Profile.IsBreakpoint(line)) ++line;
  while (!Form.Document().State().Profile.IsBreakpoint(square)) ++square;
  // line is the first entry from 1 that is no breakpoint, square the first that is. Right-clicking
  // the first only selects it, left-clicking the second keeps it, and entry 0 refuses the Down
  // press; none of these records a step.
  Click(Qt::RightButton, PixelOf(line));
  Click(Qt::LeftButton, PixelOf(square));
  Form.findChild<QScrollBar*>("CurrXSB")->setValue(0);
  Key(Form.findChild<QSpinBox*>("CurrY"), Qt::Key_Down, {});
  Key(&Form, Qt::Key_Z);
  EXPECT_EQ(State(), before);

  // Refused during a drag.
  Press(Qt::LeftButton, PixelOf(62));
  const std::string dragging = State();
  // The press at entry 62 has begun a drag, during which undo is refused and the drag continues.
  Key(&Form, Qt::Key_Z);
  EXPECT_EQ(State(), dragging);
  EXPECT_TRUE(Form.Editor().Dragging());
  Release(Qt::LeftButton, PixelOf(62));
}

// The history itself: beyond its capacity the oldest steps go, the newest stay in order.
TEST(UndoHistory, KeepsTheNewestThousandSteps) {
  TEditorState state;
  state.Profile.Clear();
  state.Profile.DetectDeadband();
  TUndoHistory history;
  for (int i = 0; i < 1005; ++i) {
    // Each step's lifetime spans one deadband change, which alternates between 2 for even i and 1
    // for odd i.
    TUndoHistory::TStep step(history, state);
    state.Profile.SetDeadband(i % 2 ? 1 : 2);
  }
  // The bound of 2000 only stops an endless loop if Undo never reports an empty history.
  int undone = 0;
  while (history.Undo(state) && undone < 2000) ++undone;
  // 1005 steps with 1000 kept, so the oldest five, i 0 to 4, are dropped.
  EXPECT_EQ(undone, 1000);
  // Step i 4 set level 2 and is the last one dropped, so undoing back to the oldest kept step, i
  // 5, leaves 2.
  EXPECT_EQ(state.Profile.GetDeadband(), 2);  // the level after the fifth step
}

}  // namespace
