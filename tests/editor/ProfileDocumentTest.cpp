// The document's notices, without a window: which operation announces what, with the state as the
// diagram finds it on each notice, and which operation is an undo step. The diagram draws the
// selection box and the changed range off on Changing and on again on Changed, so a notice in the
// wrong phase or with the wrong range leaves stray pixels behind.
#include "ArrangeState.h"
#include "editor/document/ProfileDocument.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace {

struct TNotice {
  char Phase;  // '<' Changing, '>' Changed
  TChangeKind Kind;
  int First, Last;
  int Selected;  // the selection the notice finds
  friend bool operator==(const TNotice&, const TNotice&) = default;
  friend std::ostream& operator<<(std::ostream& out, const TNotice& n) {
    return out << n.Phase << n.Kind << " " << n.First << ".." << n.Last << " sel " << n.Selected;
  }
};

// A document holding the default profile with breakpoints at 40, 50 and 60 and none between them,
// and the notices it sends.
class ProfileDocumentTest : public ::testing::Test {
 protected:
  ProfileDocumentTest() { Prepare(Document); }
  void Prepare(TProfileDocument& document) {
    document.Clear();
    for (int i : {40, 50, 60}) Arrange(document).Profile.SetY(i, static_cast<uint8_t>(i + 100));
    const auto record = [this, &document](char phase, const TChange& c) {
      Notices.push_back({phase, c.Kind, c.First, c.Last, document.State().Selected});
    };
    QObject::connect(&document, &TProfileDocument::Changing, [record](const TChange& c) { record('<', c); });
    QObject::connect(&document, &TProfileDocument::Changed, [record](const TChange& c) { record('>', c); });
  }
  int FirstInDeadband() const {
    int i = 0;
    while (!Document.State().Profile.InDeadband(i)) ++i;
    return i;
  }

  TProfileDocument Document;
  std::vector<TNotice> Notices;
};

TEST_F(ProfileDocumentTest, EachOperationAnnouncesWhatItChanged) {
  const int deadband = FirstInDeadband();
  const QString saved = [] {
    TSpedV4Device p;
    p.Clear();
    p.SetY(70, 3);
    return QString::fromStdString(p.SaveToText());
  }();
  const struct {
    const char* What;
    std::function<void(TProfileDocument&)> Run;
    std::vector<TNotice> Expected;
    bool Step;  // an undo step was recorded
  } rows[] = {
      {"select", [](auto& d) { d.Select(10); }, {{'<', ckSelection, 0, -1, 0}, {'>', ckSelection, 0, -1, 10}}, false},
      {"select the selected", [](auto& d) { d.Select(0); }, {}, false},
      {"select beyond the last", [](auto& d) { d.Select(96); }, {}, false},
      {"Y", [](auto& d) { d.SetY(50, 7); }, {{'>', ckEntry, 50, 50, 0}}, true},
      {"Y unchanged", [](auto& d) { d.SetY(50, 150); }, {}, false},
      {"Y of the first entry", [](auto& d) { d.SetY(0, 7); }, {}, false},
      {"Y of the last entry", [](auto& d) { d.SetY(95, 7); }, {}, false},
      {"Y in the deadband", [&](auto& d) { d.SetY(deadband, 7); }, {}, false},
      {"Y beyond 255", [](auto& d) { d.SetY(50, 256); }, {}, false},
      {"table edit",
       [](auto& d) { d.EditY(45, 7); },
       {{'<', ckSelection, 0, -1, 0}, {'>', ckSelection, 0, -1, 45}, {'>', ckEntry, 45, 45, 45}},
       true},
      {"deadband", [](auto& d) { d.SetDeadband(3); }, {{'>', ckDeadband, 0, -1, 0}}, true},
      {"frequencies", [](auto& d) { d.SetFrequencies(4, 9); }, {{'>', ckFrequencies, 0, -1, 0}}, true},
      {"background",
       [](auto& d) { d.ToggleBackground(); },
       {{'<', ckBackground, 0, -1, 0}, {'>', ckBackground, 0, -1, 0}},
       false},
      {"delete a breakpoint",
       [](auto& d) { d.RemoveBreakpoint(50); },
       {{'<', ckBreakpoint, 40, 60, 0}, {'>', ckBreakpoint, 40, 60, 50}},
       true},
      {"delete what is no breakpoint", [](auto& d) { d.RemoveBreakpoint(45); }, {}, false},
      {"drag",
       [](auto& d) {
         d.StartDrag(50);
         d.MoveDrag({d.State().Profile.GetPoint(55).X, 20});
         d.EndDrag();
       },
       {{'<', ckDragStart, 40, 60, 0},
        {'>', ckDragStart, 40, 60, -1},
        {'<', ckDragEnd, 40, 60, -1},
        {'>', ckDragEnd, 40, 60, 55}},
       true},
      {"release without a drag", [](auto& d) { d.EndDrag(); }, {}, false},
      {"New", [](auto& d) { d.New(); }, {{'>', ckWhole, 0, -1, 0}}, true},
      {"Exchange", [](auto& d) { d.Exchange(); }, {{'>', ckWhole, 0, -1, 0}}, true},
      {"Fit", [](auto& d) { d.Fit(); }, {{'>', ckWhole, 0, -1, 0}}, true},
      {"Paste", [&](auto& d) { d.Paste(saved); }, {{'>', ckWhole, 0, -1, 0}}, true},
      {"Paste of no profile", [](auto& d) { d.Paste(QStringLiteral("no profile")); }, {}, false},
      {"Read that came whole",
       [](auto& d) { d.Read([](TSpedV4Device& p) { return p.SetY(70, 3), true; }); },
       {{'>', ckWhole, 0, -1, 0}},
       true},
      {"Read that did not come whole", [](auto& d) { d.Read([](TSpedV4Device&) { return false; }); }, {}, false},
      {"Undo with nothing to undo", [](auto& d) { d.Undo(); }, {}, false},
  };
  for (const auto& row : rows) {
    TProfileDocument document;
    Prepare(document);
    Notices.clear();
    row.Run(document);
    EXPECT_EQ(Notices, row.Expected) << row.What;
    EXPECT_EQ(document.History().CanUndo(), row.Step) << row.What;
  }
}

// The Y field, a key and the table all end in SetY: its answer tells the field whether to put its
// value back, and steps on one entry merge while a table edit stands alone.
TEST_F(ProfileDocumentTest, YEditsOfOneEntryMergeButATableEditStandsAlone) {
  EXPECT_TRUE(Document.SetY(50, 7));
  EXPECT_TRUE(Document.SetY(50, 8));
  EXPECT_FALSE(Document.SetY(FirstInDeadband(), 8));
  ASSERT_TRUE(Document.Undo());
  EXPECT_EQ(Document.State().Profile.GetY(50), 150);
  EXPECT_FALSE(Document.History().CanUndo());

  EXPECT_TRUE(Document.SetY(50, 7));
  EXPECT_TRUE(Document.EditY(50, 9));
  ASSERT_TRUE(Document.Undo());
  EXPECT_EQ(Document.State().Profile.GetY(50), 7);
  EXPECT_TRUE(Document.History().CanUndo());
}

}  // namespace
