/*
 * Shows the edited profile as a table kept in step with the editor through a TEditorLink. The
 * model reads every cell from the document's state on demand and holds no copy of the profile.
 * Refresh either reports every cell changed or, when ShowBackground flips, resets the model to add
 * or drop the Background Y column. Y edits and row changes go back through the link's command
 * runner to the document. The editor's Changed call then comes back in, refreshes the model and
 * moves the current row to the editor's selection, and FFollowing keeps that move from being sent
 * back as a new selection.
 */
#include "dialogs/TableWnd.h"

#include "document/EntryText.h"
#include "document/ProfileDocument.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// Y is typed into a spin field of the profile's range, so an out-of-range value cannot be entered.
class TYDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The editor's spin field takes 0..255, the same range setData checks.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
    auto* spin = new QSpinBox(parent);
    spin->setRange(0, 255);
    spin->setFrame(false);
    spin->setAccessibleName(QCoreApplication::translate("TProfileTableModel", "Y"));
    return spin;
  }
};

// Header texts in column order, indexed by TColumn, so their order has to match the enum; they are
// only marked here and translated with tr when shown.
const char* const Headers[] = {QT_TRANSLATE_NOOP("TProfileTableModel", "Entry"), QT_TRANSLATE_NOOP("TProfileTableModel", "X"),
                               QT_TRANSLATE_NOOP("TProfileTableModel", "Stick %"), QT_TRANSLATE_NOOP("TProfileTableModel", "Y"),
                               QT_TRANSLATE_NOOP("TProfileTableModel", "Output %"),
                               QT_TRANSLATE_NOOP("TProfileTableModel", "Breakpoint"),
                               QT_TRANSLATE_NOOP("TProfileTableModel", "Background Y")};

}  // namespace

const TEditorState& TEditorLink::State() const { return Document->State(); }

TProfileTableModel::TProfileTableModel(TEditorLink link, QObject* parent)
    : QAbstractTableModel(parent), FLink(std::move(link)), FBackgroundShown(FLink.State().ShowBackground) {}

int TProfileTableModel::rowCount(const QModelIndex& parent) const {
  // One row per entry 0..LastIndex, read again on every call, so the row count follows the profile
  // without a stored size.
  return parent.isValid() ? 0 : FLink.State().Profile.LastIndex() + 1;
}

int TProfileTableModel::columnCount(const QModelIndex& parent) const {
  // When the background is hidden the last column, tcBackgroundY, is left out. The count uses the
  // cached flag, not the state, so it changes only inside Refresh's reset.
  return parent.isValid() ? 0 : FBackgroundShown ? tcBackgroundY + 1 : tcBackgroundY;
}

QString TProfileTableModel::Cell(int row, int column) const {
  const TSpeedoDevice& profile = FLink.State().Profile;
  const TPoint p = profile.GetPoint(row);
  switch (column) {
    case tcEntry: return QString::number(row);
    case tcX: return FineXText(p.X);
    case tcStick: return StickPercentText(p.X);
    case tcY: return QString::number(p.Y);
    case tcOutput: return OutputPercentText(p.Y);
    case tcBreakpoint: return profile.IsBreakpoint(row) ? tr("yes") : tr("no");
    // The background's Y is read at the same entry index as the row.
    case tcBackgroundY: return QString::number(FLink.State().BgProfile.GetY(row));
    default: return {};
  }
}

QVariant TProfileTableModel::data(const QModelIndex& index, int role) const {
  // Indices outside the current size get an empty value for every role.
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
  switch (role) {
    case Qt::DisplayRole: return Cell(index.row(), index.column());
    // Only Y has an edit value: the number the spin editor starts from.
    case Qt::EditRole: return index.column() == tcY ? QVariant(FLink.State().Profile.GetY(index.row())) : QVariant();
    case Qt::TextAlignmentRole:
      return index.column() == tcBreakpoint ? QVariant(Qt::AlignCenter) : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default: return {};
  }
}

QVariant TProfileTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Vertical headers, other roles and out-of-range sections go to the base class.
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount())
    return QAbstractTableModel::headerData(section, orientation, role);
  return tr(Headers[section]);
}

Qt::ItemFlags TProfileTableModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  // Y is editable only where the Y field edits: not the first or last entry, and not in the
  // deadband.
  if (index.isValid() && index.column() == tcY && YEditable(FLink.State().Profile, index.row()))
    f |= Qt::ItemIsEditable;
  return f;
}

bool TProfileTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !index.isValid() || index.column() != tcY) return false;
  bool number = false;
  const int y = value.toInt(&number);
  // Non-numbers and values outside 0..255 are refused before they reach the document.
  if (!number || y < 0 || y > 255) return false;
  // The edit runs through the editor's command runner, which refuses it while a command or a drag
  // is running.
  FLink.Command([&] { FLink.Document->EditY(index.row(), y); });
  // Success is judged by the profile afterwards. Typing 40 over a Y of 12 when the runner refuses
  // leaves 12 in place, so the result is false.
  return FLink.State().Profile.GetY(index.row()) == y;
}

void TProfileTableModel::Refresh() {
  // A flip of ShowBackground changes the column count, which needs a reset rather than
  // dataChanged; the reset also redraws every cell.
  if (FBackgroundShown != FLink.State().ShowBackground) {
    beginResetModel();
    FBackgroundShown = FLink.State().ShowBackground;
    endResetModel();
    return;
  }
  // Otherwise a single dataChanged covers the whole table.
  emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

QString TProfileTableModel::Text(const QList<int>& rows) const {
  QStringList header;
  // The header follows the visible columns, so Background Y is copied only while it is shown.
  for (int c = 0; c < columnCount(); ++c) header << tr(Headers[c]);
  QString text = header.join(QLatin1Char('\t')) + QLatin1Char('\n');
  for (int r : rows) {
    // Rows out of range are skipped without a line.
    if (r < 0 || r >= rowCount()) continue;
    QStringList cells;
    for (int c = 0; c < columnCount(); ++c) cells << Cell(r, c);
    text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
  }
  return text;
}

TTableWnd::TTableWnd(TEditorLink link, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), FLink(link) {
  setObjectName(QStringLiteral("TableW"));
  setWindowTitle(tr("Profile table"));
  Model = new TProfileTableModel(std::move(link), this);
  Table = new QTableView(this);
  Table->setObjectName(QStringLiteral("Table"));
  Table->setAccessibleName(tr("Profile table"));
  Table->setModel(Model);
  Table->setItemDelegateForColumn(TProfileTableModel::tcY, new TYDelegate(Table));
  Table->setSelectionBehavior(QAbstractItemView::SelectRows);
  Table->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // AnyKeyPressed lets typing a digit on a Y cell start the edit at once.
  Table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
  Table->verticalHeader()->hide();
  Table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  Table->setContextMenuPolicy(Qt::ActionsContextMenu);
  auto* copy = new QAction(tr("Copy"), Table);
  copy->setShortcut(QKeySequence::Copy);
  // WidgetWithChildrenShortcut ties Ctrl+C to the table and its editors, so it copies rows only
  // while focus is inside the table.
  copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(copy, &QAction::triggered, this, &TTableWnd::CopyRows);
  Table->addAction(copy);
  // The editor's shared actions (Undo, Redo) are added to this window so that their shortcuts also
  // work here.
  addActions(FLink.Shared);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Table);
  resize(440, 480);
  connect(Table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { CurrentRowChanged(current.row()); });
  // The first sync: the model is refreshed and the editor's current entry becomes the current row.
  Changed();
}

void TTableWnd::Changed() {
  Model->Refresh();
  const int selected = FLink.State().Selected;
  // Nothing moves when there is no selection (-1), when it lies beyond the table, or when it is
  // already the current row. That last case also ends the round trip when the move itself reports
  // back.
  if (selected < 0 || selected >= Model->rowCount() || Table->currentIndex().row() == selected) return;
  // Set while the current index is moved, so that CurrentRowChanged does not send the same
  // selection back to the document as a command.
  FFollowing = true;
  // Up and Down walk the Y column, where typing a number edits at once.
  const int column = Table->currentIndex().isValid() ? Table->currentIndex().column() : TProfileTableModel::tcY;
  Table->selectionModel()->setCurrentIndex(Model->index(selected, column),
                                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  Table->scrollTo(Model->index(selected, column));
  FFollowing = false;
}

void TTableWnd::CurrentRowChanged(int row) {
  // A row chosen in the table becomes the editor's selection through the command runner; row -1,
  // no current index, is ignored.
  if (!FFollowing && row >= 0 && row != FLink.State().Selected) FLink.Command([&] { FLink.Document->Select(row); });
}

void TTableWnd::CopyRows() {
  QList<int> rows;
  for (const QModelIndex& i : Table->selectionModel()->selectedRows()) rows << i.row();
  // With no selection, the whole table is copied.
  if (rows.isEmpty())
    for (int r = 0; r < Model->rowCount(); ++r) rows << r;
  // selectedRows comes in selection order; sorting puts the rows in table order for the clipboard.
  std::sort(rows.begin(), rows.end());
  QGuiApplication::clipboard()->setText(Model->Text(rows));
}
