/*
 * Builds the Compare window from two profiles and the changes already worked out between them: a
 * diagram of both, a summary line, a table of the differing entries and three buttons. The action
 * buttons only store a TChoice through Choose and accept the dialog. Close, Escape or the title
 * bar's close button reject it and leave FChoice at ccClose, so the caller reads Choice() once the
 * window has closed. AskBeforeWrite may be called between construction and showing, to turn the
 * window into the Write check's question. Summary is static, so the same text can be made without
 * a window.
 */
#include "dialogs/CompareWnd.h"

#include "WindowLook.h"
#include "diagram/DiagramView.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// With auto-default off, a button that takes focus does not become the default that Enter presses.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  return button;
}

// The Y value as the output percentage, with one decimal in the user's locale's number format and
// " %" after it.
QString Percent(int y) { return QLocale().toString(Compare::OutputPercent(y), 'f', 1) + QStringLiteral(" %"); }

// An index outside 0..FrequencyCount-1 is shown as its bare number (for example "-1") instead of
// reading past the frequency table.
QString Frequency(int index) {
  return index >= 0 && index < TSpedV4Device::FrequencyCount ? QString::fromLatin1(TSpedV4Device::V4Frequencies[index].Name)
                                                             : QString::number(index);
}

}  // namespace

TCompareW::TCompareW(QWidget* parent, const TSpedV4Device& here, const TSpedV4Device& controller,
                     const Compare::TChanges& changes, TOther other)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("CompareW"));
  const bool entry = other == coEntry;
  setWindowTitle(entry ? tr("Compare with the history entry") : tr("Compare with controller"));
  // FState is what the diagram draws: the open profile in front and the other one as the
  // background profile, with ShowBackground on so that the background is drawn.
  FState.Profile.Assign(here);
  FState.BgProfile.Assign(controller);
  FState.ShowBackground = true;
  FState.Selected = -1;
  FDiagram = new TDiagramView(FState, this);
  FDiagram->setAccessibleName(entry ? tr("The open profile in front, the entry's behind")
                                     : tr("The open profile in front, the controller's behind"));
  // The diagram is only looked at, so Tab moves between the table and the buttons alone.
  FDiagram->setFocusPolicy(Qt::NoFocus);
  FDiagram->RedrawAll();

  // Why stays hidden and empty unless AskBeforeWrite fills it and shows it.
  Why = new QLabel(this);
  Why->setObjectName(QStringLiteral("Why"));
  Why->setWordWrap(true);
  Why->hide();
  SummaryLine = new QLabel(Summary(changes, other), this);
  SummaryLine->setObjectName(QStringLiteral("Summary"));
  SummaryLine->setWordWrap(true);
  SummaryLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // A screen reader reads the summary as the window's description; AskBeforeWrite later puts the
  // reason in front of it.
  setAccessibleDescription(SummaryLine->text());

  // The row count is set from changes before the loop below fills each row.
  Entries = new QTableWidget(static_cast<int>(changes.Entries.size()), 5, this);
  Entries->setObjectName(QStringLiteral("Entries"));
  Entries->setAccessibleName(tr("Entries that differ"));
  Entries->setHorizontalHeaderLabels({tr("X"), tr("Y here"), entry ? tr("Y in the entry") : tr("Y on the controller"),
                                      tr("Output here"),
                                      entry ? tr("Output in the entry") : tr("Output on the controller")});
  Entries->verticalHeader()->hide();
  Entries->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Entries->setSelectionBehavior(QAbstractItemView::SelectRows);
  Entries->setTabKeyNavigation(false);
  for (int row = 0; row < Entries->rowCount(); ++row) {
    const Compare::TEntryChange& e = changes.Entries[static_cast<size_t>(row)];
    // Columns: X, both Y values, then the same two Y values as output percentages.
    const QStringList cells{QString::number(e.X), QString::number(e.Here), QString::number(e.Controller),
                            Percent(e.Here), Percent(e.Controller)};
    for (int column = 0; column < cells.size(); ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      Entries->setItem(row, column, item);
    }
  }
  Entries->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  Entries->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Hidden when no entry differs, for example when only the deadband does; the summary then says
  // everything.
  Entries->setVisible(!changes.Entries.empty());

  OpenControllerBtn =
      Button(this, "OpenControllerBtn", entry ? tr("&Open the entry") : tr("&Open what the controller holds"));
  WriteBtn = Button(this, "WriteBtn", tr("&Write this profile"));
  CloseBtn = Button(this, "CloseBtn", tr("Close"));
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(OpenControllerBtn, QDialogButtonBox::ActionRole);
  buttons->addButton(WriteBtn, QDialogButtonBox::ActionRole);
  buttons->addButton(CloseBtn, QDialogButtonBox::RejectRole);
  WriteBtn->setVisible(!entry);  // after addButton, which shows it
  // Each action records its choice and accepts; Close is in the reject role, so it goes through
  // rejected and leaves FChoice unchanged.
  connect(OpenControllerBtn, &QPushButton::clicked, this, [this] { Choose(ccOpenController); });
  connect(WriteBtn, &QPushButton::clicked, this, [this] { Choose(ccWrite); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FDiagram, 0, Qt::AlignHCenter);
  layout->addWidget(Why);
  layout->addWidget(SummaryLine);
  layout->addWidget(Entries);
  layout->addWidget(buttons);
  // Focus starts on Close, so Enter or Space without a deliberate move closes the window and
  // neither opens nor writes anything.
  CloseBtn->setFocus();
  CentreOnScreen(*this);
}

TCompareW::~TCompareW() = default;

// Only the captions and the description change; the buttons keep their connections, so "Write
// anyway" still gives ccWrite and Cancel still rejects.
void TCompareW::AskBeforeWrite(const QString& why) {
  Why->setText(why);
  Why->show();
  WriteBtn->setText(tr("&Write anyway"));
  CloseBtn->setText(tr("Cancel"));
  setAccessibleDescription(why + QLatin1Char(' ') + SummaryLine->text());
}

void TCompareW::Choose(TChoice choice) {
  FChoice = choice;
  accept();
}

// Parts come in a fixed order: entry count, deadband, forward frequency, brake frequency, joined
// with "; ". For example, 12 differing entries and deadbands 3 and 5 give "12 entries differ;
// deadband 3 here, 5 on the controller".
QString TCompareW::Summary(const Compare::TChanges& changes, TOther other) {
  const bool entry = other == coEntry;
  if (changes.Same()) return tr("The same");
  QStringList parts;
  const int entries = static_cast<int>(changes.Entries.size());
  if (entries == 1)
    parts << tr("One entry differs");
  else if (entries > 1)
    parts << tr("%n entries differ", "", entries);
  // The %n form lets translations choose the plural form from entries.
  if (changes.DeadbandDiffers())
    parts << (entry ? tr("deadband %1 here, %2 in the entry") : tr("deadband %1 here, %2 on the controller"))
                 .arg(changes.DeadbandHere)
                 .arg(changes.DeadbandController);
  if (changes.ForwardDiffers())
    parts << (entry ? tr("forward frequency %1 here, %2 in the entry")
                    : tr("forward frequency %1 here, %2 on the controller"))
                 .arg(Frequency(changes.ForwardHere), Frequency(changes.ForwardController));
  if (changes.BrakeDiffers())
    parts << (entry ? tr("brake frequency %1 here, %2 in the entry")
                    : tr("brake frequency %1 here, %2 on the controller"))
                 .arg(Frequency(changes.BrakeHere), Frequency(changes.BrakeController));
  QString text = parts.join(QStringLiteral("; "));
  // Only the first character is raised, so a summary that starts with a lower-case part, e.g.
  // "deadband 3 here, 5 on the controller", begins with "Deadband".
  text[0] = text[0].toUpper();
  return text;
}
