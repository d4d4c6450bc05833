// The report: a PDF page that poppler's tools read as any reader would. The page's size by the
// locale, the diagram rendered where the window draws it (bars, breakpoint squares, background
// bars, empty space), the table's figures as text, and a report that cannot be written.
#include "FakeDialogs.h"
#include "TempDir.h"
#include "editor/Main.h"
#include "editor/commands/ReportCommands.h"
#include "editor/diagram/DiagramMapping.h"
#include "editor/dialogs/TableWnd.h"
#include "editor/document/ProfileDocument.h"
#include "editor/report/ProfileReport.h"

#include <QAction>
#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace {

// Runs one of poppler's tools and returns what it printed. Through popen rather than QProcess:
// under the arm64 emulator QProcess cannot start a program, a plain fork and exec can.
QString RunTool(const QString& program, const QStringList& args) {
  QString command = program;
  for (QString arg : args) command += QStringLiteral(" '") + arg.replace('\'', QStringLiteral("'\\''")) + '\'';
  FILE* pipe = ::popen(command.toLocal8Bit().constData(), "r");
  EXPECT_NE(pipe, nullptr) << command.toStdString();
  if (!pipe) return {};
  QByteArray out;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, static_cast<qsizetype>(n));
  EXPECT_EQ(::pclose(pipe), 0) << command.toStdString();
  return QString::fromUtf8(out);
}

bool Near(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) < 60 && std::abs(qGreen(a) - qGreen(b)) < 60 && std::abs(qBlue(a) - qBlue(b)) < 60;
}

constexpr QRgb Silver = 0xC0C0C0, Blue = 0x0000FF, Black = 0x000000, Purple = 0x800080;

// The page's diagram rendered by pdftoppm, read at the centres of the diagram's logical pixels.
class TRenderedDiagram {
 public:
  TRenderedDiagram(const QString& pdf, const QPageSize& page, const TTempDir& dir) {
    FPlace = ReportDiagramRect(page);
    const double dpi = 288, scale = dpi / 72;
    const QString out = QString::fromStdString(dir.File("page"));
    RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                     QStringLiteral("-singlefile"), pdf, out});
    FImage = QImage(out + QStringLiteral(".png"));
    FScale = scale;
  }
  bool Valid() const { return !FImage.isNull(); }
  QRgb At(int x, int y) const {
    const double px = (FPlace.left() + (x + 0.5) * FPlace.width() / 741) * FScale;
    const double py = (FPlace.top() + (y + 0.5) * FPlace.height() / 280) * FScale;
    return FImage.pixel(static_cast<int>(px), static_cast<int>(py)) & 0xFFFFFF;
  }

 private:
  QImage FImage;
  QRectF FPlace;
  double FScale = 1;
};

struct TReportCase {
  const char* Name;
  const char* Locale;
  const char* PageSize;  // as pdfinfo names it
  std::function<void(TProfileDocument&)> Edit;
};

void PrintTo(const TReportCase& c, std::ostream* os) { *os << c.Name; }

class ProfileReport : public ::testing::TestWithParam<TReportCase> {};

// A steep curve (so that a misplaced or missing segment shows), a background that differs.
void Steep(TProfileDocument& d) {
  d.EditY(70, 240);
  d.EditY(80, 30);
  d.SetDeadband(2);
}

TEST_P(ProfileReport, PageDiagramAndTable) {
  const TReportCase& c = GetParam();
  TTempDir dir;
  TProfileDocument document;
  document.Clear();
  document.SetFileName(QString::fromStdString(dir.File("Buggy ü.spp")));
  if (c.Edit) c.Edit(document);
  const TEditorState& state = document.State();
  const QLocale locale(QString::fromLatin1(c.Locale));
  const QString pdf = QString::fromStdString(dir.File("report.pdf"));
  ASSERT_EQ(SaveProfileReport(document, pdf, QDateTime(QDate(2024, 5, 1), QTime(14, 3)), locale), QString());

  const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
  EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
  EXPECT_TRUE(info.contains(QString::fromLatin1(c.PageSize))) << info.toStdString();

  const TRenderedDiagram page(pdf, ReportPageSize(locale), dir);
  ASSERT_TRUE(page.Valid());
  const TSpeedoDevice& fg = state.Profile;
  const auto row = [&](const TSpeedoDevice& p, int i) { return ToScreen(state.Origin, p.GetPoint(i)).Y; };
  for (int i = 0; i <= fg.LastIndex(); ++i) {
    const TPoint p = ToScreen(state.Origin, fg.GetPoint(i));
    // The bar hangs from the baseline to the entry.
    if (p.Y < 240) {
      EXPECT_PRED2(Near, page.At(p.X, (250 + p.Y) / 2), Blue) << "bar " << i;
    }
    // The breakpoint's square: its corners off the axes, but for one that a line may cross.
    if (fg.IsBreakpoint(i)) {
      int corners = 0, purple = 0;
      for (auto [dx, dy] : {std::pair{-3, -3}, {2, -3}, {-3, 2}, {2, 2}}) {
        if (p.X + dx == 367 || p.Y + dy == 250) continue;
        ++corners;
        purple += Near(page.At(p.X + dx, p.Y + dy), Purple);
      }
      EXPECT_GE(purple, corners - 1) << "square " << i;
    }
    // Nothing above a flat stretch of the curve, away from the axis and its labels.
    const bool flat = i > 0 && i < fg.LastIndex() && std::abs(row(fg, i - 1) - p.Y) < 4 && std::abs(row(fg, i + 1) - p.Y) < 4;
    if (flat && p.Y - 12 > 60 && std::abs(p.X - 367) > 8) {
      EXPECT_PRED2(Near, page.At(p.X, p.Y - 12), Silver) << "above entry " << i;
    }
    // The background's bar stands one column to the right, and only while it is shown.
    const int bg = row(state.BgProfile, i), middle = (250 + bg) / 2;
    const bool clear = bg < 230 && std::abs(middle - p.Y) > 6 && (i == fg.LastIndex() || std::abs(middle - row(fg, i + 1)) > 6) &&
                       std::abs(p.X + 1 - 367) > 1;
    if (clear) {
      EXPECT_PRED2(Near, page.At(p.X + 1, middle), state.ShowBackground ? Black : Silver) << "background " << i;
    }
  }

  // Every row of the table, as the table window shows it, in one run of words.
  const QStringList words = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")})
                                .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
  const TProfileTableModel table(TEditorLink{&document, {}, {}});
  for (int r = 0; r < table.rowCount(); ++r) {
    QStringList cells;
    for (int col = 0; col < table.columnCount(); ++col) cells << table.index(r, col).data().toString();
    bool found = false;
    for (qsizetype w = 0; !found && w + cells.size() <= words.size(); ++w) found = words.mid(w, cells.size()) == cells;
    EXPECT_TRUE(found) << "row " << r << ": " << cells.join(QLatin1Char(' ')).toStdString();
  }
  const QString text = words.join(QLatin1Char(' '));
  int forward = 0, brake = 0;
  fg.GetFrequencies(forward, brake);
  for (const QString& expected :
       {QStringLiteral("Throttle profile: Buggy ü.spp"), QStringLiteral("2024-05-01 14:03"), QStringLiteral("Deadband: %1").arg(fg.GetDeadband()),
        QStringLiteral("Forward frequency: ") + QString::fromStdString(fg.FrequencyName(forward)),
        state.ShowBackground ? QStringLiteral("Background profile") : QStringLiteral("Breakpoint")})
    EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " in " << text.left(400).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileReport,
    ::testing::Values(TReportCase{"DefaultProfileOnA4", "de_DE", "(A4)", {}},
                      TReportCase{"SteepCurveWithBackgroundOnLetter", "en_US", "(letter)",
                                  [](TProfileDocument& d) {
                                    d.Exchange();  // shows the background
                                    Steep(d);
                                  }},
                      TReportCase{"SteepCurveBackgroundHiddenInCanada", "en_CA", "(letter)", Steep}),
    [](const auto& info) { return std::string(info.param.Name); });

// A report that cannot be written says why and leaves no file, nor a half-written one, and an
// existing report is kept as it was.
TEST(ProfileReportFaults, NothingHalfWritten) {
  TTempDir dir;
  TProfileDocument document;
  document.Clear();
  TTempDir::Write(dir.File("kept.pdf"), "kept");
  std::filesystem::create_directory(dir.File("folder.pdf"));
  for (const std::string& target : {dir.File("missing/report.pdf"), dir.File("folder.pdf")}) {
    const QString failure = SaveProfileReport(document, QString::fromStdString(target), QDateTime::currentDateTime(),
                                              QLocale(QStringLiteral("de_DE")));
    EXPECT_TRUE(failure.startsWith(QStringLiteral("Cannot write ") + QString::fromStdString(target))) << failure.toStdString();
  }
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) files += entry.is_regular_file();
  EXPECT_EQ(files, 1);
  EXPECT_EQ(TTempDir::Read(dir.File("kept.pdf")), "kept");
}

// Through the window: the report is offered beside the profile, named after it, and written there.
TEST(ProfileReportCommand, OffersTheProfilesNameAndWritesThere) {
  TTempDir dir;
  TFakeDialogs dialogs;
  TMainForm form(dialogs, [] { return std::vector<std::string>{}; });
  form.Document().SetFileName(QString::fromStdString(dir.File("car.spp")));
  dialogs.FileAnswers = {QString::fromStdString(dir.File("car.pdf"))};
  form.findChild<QAction*>(QStringLiteral("ExportReport1"))->trigger();
  EXPECT_EQ(dialogs.LastSave.DefaultName, QString::fromStdString(dir.File("car.pdf")));
  EXPECT_EQ(dialogs.LastSave.DefaultSuffix, QStringLiteral("pdf"));
  EXPECT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(TTempDir::Read(dir.File("car.pdf")).starts_with("%PDF-"));
}

}  // namespace
