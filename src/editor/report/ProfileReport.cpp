/*
 * Lays the profile report out on one PDF page, in points, and writes it from top to bottom with a
 * single QPainter: a bold title, three info lines, the diagram drawn by the diagram view's own
 * routines, and then the entry table. ReportDiagramRect fixes where the diagram goes, and the
 * table gets whatever height is left above the bottom margin. FitTable picks two or three
 * side-by-side blocks by the larger type, and DrawTable paints them. SaveProfileReport wraps the
 * writing in a QSaveFile.
 */
#include "report/ProfileReport.h"

#include "Language.h"
#include "Version.h"
#include "diagram/DiagramView.h"
#include "dialogs/TableWnd.h"
#include "document/ProfileDocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The page in points (1/72 inch): the writer's resolution is set to 72 dots per inch.
constexpr double Margin = 40;
constexpr double TitleHeight = 20;
constexpr double InfoLine = 13;
// There is one of these per entry of the lines array in WriteProfileReport, which this constant
// sizes: file, date and settings.
constexpr int InfoLines = 3;
constexpr double DiagramGap = 6;  // between the lines above and the diagram
constexpr double TableGap = 14;   // between the diagram and the table
constexpr double BlockGap = 18;   // between the table's side-by-side blocks of rows
constexpr double CellGap = 6;     // between two columns of a block
// The type is three quarters of the line, so this caps the table's type at 8.25 points.
constexpr double MaxLine = 11;    // the table's line height at most

QFont ReportFont(double points, bool bold = false) {
  QFont font(QStringLiteral("Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(points);
  font.setBold(bold);
  // Without ligatures: "profile" must stay six letters for a search in the PDF to find it.
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

// The table as the table window shows it, in blocks of rows side by side: as many blocks as give
// the largest type that fits the space left below the diagram.
struct TTableLayout {
  int Blocks = 1;
  int Rows = 0;  // rows per block
  double Line = MaxLine;
  double Points = 8;
  std::vector<double> Widths;  // of each column, at Points
};

TTableLayout FitTable(const TProfileTableModel& model, const QRectF& space, QPaintDevice* device) {
  const int rows = model.rowCount(), columns = model.columnCount();
  TTableLayout best;
  best.Points = 0;
  for (int blocks : {2, 3}) {
    TTableLayout layout;
    layout.Blocks = blocks;
    // Rounded up, so the last block may hold fewer rows: 25 rows in two blocks give 13 and 12.
    layout.Rows = (rows + blocks - 1) / blocks;
    // One more line than there are rows, for the header.
    layout.Line = std::min(MaxLine, space.height() / (layout.Rows + 1));
    double points = layout.Line * 0.75;
    // Widths at the trial size; the type shrinks when the block is too narrow for them.
    const QFontMetricsF body(ReportFont(points), device), head(ReportFont(points, true), device);
    std::vector<double> widths(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c) {
      double w = head.horizontalAdvance(model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
      for (int r = 0; r < rows; ++r)
        w = std::max(w, body.horizontalAdvance(model.data(model.index(r, c), Qt::DisplayRole).toString()));
      widths[static_cast<size_t>(c)] = w;
    }
    double needed = CellGap * (columns - 1);
    for (double w : widths) needed += w;
    const double block = (space.width() - BlockGap * (blocks - 1)) / blocks;
    // Never above 1, so wide space leaves the type at its trial size. The widths are scaled along
    // with the type rather than measured again.
    const double scale = std::min(1.0, block / needed);
    layout.Points = points * scale;
    // Each column takes its share of the block's width beyond what the text needs.
    const double spare = (block - needed * scale) / columns;
    for (double w : widths) layout.Widths.push_back(w * scale + spare);
    if (layout.Points > best.Points) best = layout;
  }
  return best;
}

void DrawTable(QPainter& painter, const TProfileTableModel& model, const QRectF& space) {
  const TTableLayout layout = FitTable(model, space, painter.device());
  const int columns = model.columnCount();
  // Uses the same formula as FitTable, and the two must stay in step for the column widths to fill
  // each block.
  const double blockWidth = (space.width() - BlockGap * (layout.Blocks - 1)) / layout.Blocks;
  for (int b = 0; b < layout.Blocks; ++b) {
    const double left = space.left() + b * (blockWidth + BlockGap);
    const auto cells = [&](int line, const auto& text, const auto& align) {
      double x = left;
      for (int c = 0; c < columns; ++c) {
        const double w = layout.Widths[static_cast<size_t>(c)];
        painter.drawText(QRectF(x, space.top() + line * layout.Line, w, layout.Line), align(c), text(c));
        x += w + CellGap;
      }
    };
    const auto alignment = [&](int c) {
      // Each column takes its alignment from its first row, and the header uses it too.
      return Qt::Alignment(model.data(model.index(0, c), Qt::TextAlignmentRole).toInt());
    };
    painter.setFont(ReportFont(layout.Points, true));
    cells(0, [&](int c) { return model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(); }, alignment);
    // Draws a thin grey rule under the header across the whole block; the pen goes back to black
    // before the rows.
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 0.5));
    painter.drawLine(QPointF(left, space.top() + layout.Line), QPointF(left + blockWidth, space.top() + layout.Line));
    painter.setPen(Qt::black);
    painter.setFont(ReportFont(layout.Points));
    for (int i = 0; i < layout.Rows; ++i) {
      // Rows run down one block before moving to the next: block b starts at row b times Rows, and
      // the last block stops at the model's end.
      const int row = b * layout.Rows + i;
      if (row >= model.rowCount()) break;
      cells(i + 1, [&](int c) { return model.data(model.index(row, c), Qt::DisplayRole).toString(); }, alignment);
    }
  }
}

// The diagram's own drawing routines, on the page: a view of a copy of the profiles without the
// selection box, its figures sent to the painter as vectors.
void DrawDiagram(QPainter& painter, const TEditorState& source, const QRectF& place) {
  // The view works on a state of its own, and Selected at -1 draws no selection box.
  TEditorState state;
  state.Profile.Assign(source.Profile);
  state.BgProfile.Assign(source.BgProfile);
  state.ShowBackground = source.ShowBackground;
  state.Origin = source.Origin;
  state.Selected = -1;
  TDiagramView view(state);
  painter.save();
  painter.translate(place.topLeft());
  // Maps the view's ImageWidth by ImageHeight logical pixels onto the place, with the clip at
  // their edge. The save and restore keep this transform and clip off the table drawn next.
  painter.scale(place.width() / TDiagramView::ImageWidth, place.height() / TDiagramView::ImageHeight);
  painter.setClipRect(QRect(0, 0, TDiagramView::ImageWidth, TDiagramView::ImageHeight));
  view.Surface().SetPainter(&painter);
  view.RedrawAll();
  view.Surface().SetPainter(nullptr);
  painter.restore();
}

QString SettingsLine(const TEditorState& state) {
  const TSpeedoDevice& profile = state.Profile;
  int forward = 0, brake = 0;
  profile.GetFrequencies(forward, brake);
  QString text = QCoreApplication::translate("ProfileReport", "Deadband: %1     Forward frequency: %2     Brake frequency: %3")
                     .arg(profile.GetDeadband())
                     .arg(QString::fromStdString(profile.FrequencyName(forward)),
                          QString::fromStdString(profile.FrequencyName(brake)));
  if (state.ShowBackground) text += QCoreApplication::translate("ProfileReport", "     Background profile: the black bars");
  return text;
}

}  // namespace

QPageSize ReportPageSize(const QLocale& locale) {
  const bool letter = locale.measurementSystem() == QLocale::ImperialUSSystem ||
                      locale.territory() == QLocale::Canada || locale.territory() == QLocale::Mexico ||
                      locale.territory() == QLocale::Philippines;
  return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

QRectF ReportDiagramRect(const QPageSize& size) {
  // On A4 (595 by 842 points) the width is 515 and the top is 40 + 20 + 3 × 13 + 6 = 105, giving a
  // height of about 194.6. The top must match where WriteProfileReport's title and info lines end.
  const double width = size.size(QPageSize::Point).width() - 2 * Margin;
  const double top = Margin + TitleHeight + InfoLines * InfoLine + DiagramGap;
  return QRectF(Margin, top, width, width * TDiagramView::ImageHeight / TDiagramView::ImageWidth);
}

bool WriteProfileReport(TProfileDocument& document, QIODevice& device, const QDateTime& when,
                        const QLocale& locale) {
  const TEditorState& state = document.State();
  const QPageSize pageSize = ReportPageSize(locale);
  const QString name = QFileInfo(state.FileName).fileName();
  QPdfWriter writer(&device);
  // At 72 dpi one device unit is one point, which the constants rely on. With zero page margins
  // the coordinates start at the page's corner, and Margin is kept by hand.
  writer.setResolution(72);
  writer.setPageSize(pageSize);
  writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
  writer.setTitle(QCoreApplication::translate("ProfileReport", "Throttle profile %1").arg(name));
  writer.setCreator(QStringLiteral("TORVANIC " TORVANIC_VERSION));
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  const QSizeF page = pageSize.size(QPageSize::Point);
  const double width = page.width() - 2 * Margin;

  double y = Margin;
  painter.setFont(ReportFont(13, true));
  painter.drawText(QRectF(Margin, y, width, TitleHeight), Qt::AlignLeft | Qt::AlignTop,
                   QCoreApplication::translate("ProfileReport", "Throttle profile: %1").arg(name));
  y += TitleHeight;
  painter.setFont(ReportFont(8.5));
  const QString file = document.IsUntitled() ? QCoreApplication::translate("ProfileReport", "not saved to a file")
                                             : QDir::toNativeSeparators(QFileInfo(state.FileName).absoluteFilePath());
  const QString lines[InfoLines] = {QCoreApplication::translate("ProfileReport", "File: %1").arg(file),
                                    QCoreApplication::translate("ProfileReport", "Date: %1").arg(Language::DateTimeText(when)),
                                    SettingsLine(state)};
  for (const QString& line : lines) {
    painter.drawText(QRectF(Margin, y, width, InfoLine), Qt::AlignLeft | Qt::AlignVCenter, line);
    y += InfoLine;
  }

  const QRectF diagram = ReportDiagramRect(pageSize);
  DrawDiagram(painter, state, diagram);

  const TProfileTableModel table(TEditorLink{&document, {}, {}});
  const double tableTop = diagram.bottom() + TableGap;
  // The table gets all the height between its top and the bottom margin.
  DrawTable(painter, table, QRectF(Margin, tableTop, width, page.height() - Margin - tableTop));
  // The result of ending the painter is the report's outcome: false when the PDF could not be
  // finished.
  return painter.end();
}

QString SaveProfileReport(TProfileDocument& document, const QString& fileName, const QDateTime& when,
                          const QLocale& locale) {
  const QString shown = QDir::toNativeSeparators(fileName);
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) return QCoreApplication::translate("ProfileReport", "Cannot write %1: %2").arg(shown, file.errorString());
  if (!WriteProfileReport(document, file, when, locale)) {
    // Once cancelled, the write never replaces a file already under that name.
    file.cancelWriting();
    return QCoreApplication::translate("ProfileReport", "Cannot make the report %1").arg(shown);
  }
  // The commit is where the finished report replaces the file, and it can fail even after the
  // writing succeeded.
  if (!file.commit()) return QCoreApplication::translate("ProfileReport", "Cannot write %1: %2").arg(shown, file.errorString());
  return {};
}
