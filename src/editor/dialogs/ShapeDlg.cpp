/*
 * Lets the user set a curve shape in four percent fields and watch it drawn live. TShape::Y sends
 * a stick position to its half, forward or brake, and HalfY computes that half's output exactly in
 * integers, with halves rounded to even. The dialog reads its fields into a new TShape on each
 * call to Shape, and the plot repaints from that whenever a field changes.
 */
#include "dialogs/ShapeDlg.h"

#include "diagram/DiagramMapping.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPolygonF>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

namespace {

// 255 x end/100 x ((100 - expo) a d^2 + expo a^3) / (100 d^3) with t = a / d: at most
// 255 x 100 x 100 x 63^3, well inside 64 bits.
uint8_t HalfY(int a, int d, int end, int expo) {
  // At full stick (a = d) and expo 0, f = 100 d^3, so the result is 255 x end x 100 d^3 / (10000
  // d^3) = 2.55 x end: 255 at end 100, and 127.5 rounded to even, 128, at end 50.
  const long long dd = static_cast<long long>(d) * d;
  const long long f = (100LL - expo) * a * dd + static_cast<long long>(expo) * a * a * a;
  return static_cast<uint8_t>(RoundHalfEven(255LL * end * f, 10000LL * dd * d));
}

QSpinBox* PercentField(QWidget* parent, const char* name, int value) {
  auto* field = new QSpinBox(parent);
  field->setObjectName(QString::fromLatin1(name));
  // Both end output and expo are percentages, so each field is limited to 0..100.
  field->setRange(0, 100);
  field->setSuffix(QStringLiteral(" %"));
  field->setValue(value);
  return field;
}

}  // namespace

uint8_t TShape::Y(int x) const {
  // Forward half: x 64..127 gives a = 0..63 over d = 63.
  if (x >= 64) return HalfY(x - 64, 63, FwdEnd, FwdExpo);
  // Brake half: x 0..62 counts back from neutral, so x 0 gives a = 62, full brake. x 63 clamps to
  // a = 0 and gives output 0.
  return HalfY(std::max(0, 62 - x), 62, BrkEnd, BrkExpo);
}

TShapeDlg::TShapeDlg(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("ShapeDlg"));
  setWindowTitle(tr("Shape"));
  // The fields start at TShape's defaults: end 100 % and expo 0 %, a straight line on each half.
  const TShape start;
  FwdEnd = PercentField(this, "FwdEnd", start.FwdEnd);
  FwdExpo = PercentField(this, "FwdExpo", start.FwdExpo);
  BrkEnd = PercentField(this, "BrkEnd", start.BrkEnd);
  BrkExpo = PercentField(this, "BrkExpo", start.BrkExpo);
  ShapePlot = new TShapePlot(*this, this);
  ShapePlot->setObjectName(QStringLiteral("ShapePlot"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(tr("End output"), this), 0, 1);
  grid->addWidget(new QLabel(tr("Expo"), this), 0, 2);
  grid->addWidget(new QLabel(tr("Forward"), this), 1, 0);
  grid->addWidget(FwdEnd, 1, 1);
  grid->addWidget(FwdExpo, 1, 2);
  grid->addWidget(new QLabel(tr("Brake"), this), 2, 0);
  grid->addWidget(BrkEnd, 2, 1);
  grid->addWidget(BrkExpo, 2, 2);
  grid->addWidget(ShapePlot, 3, 0, 1, 3, Qt::AlignHCenter);
  grid->addWidget(buttons, 4, 0, 1, 3);
  // SetFixedSize gives the dialog the layout's size and keeps it from being resized.
  grid->setSizeConstraint(QLayout::SetFixedSize);

  for (QSpinBox* field : {FwdEnd, FwdExpo, BrkEnd, BrkExpo})
    connect(field, &QSpinBox::valueChanged, ShapePlot, [this] { ShapePlot->update(); });
}

TShape TShapeDlg::Shape() const { return {FwdEnd->value(), FwdExpo->value(), BrkEnd->value(), BrkExpo->value()}; }

TShapePlot::TShapePlot(const TShapeDlg& dialog, QWidget* parent) : QWidget(parent), FDialog(dialog) {
  // 2 x 127 + 9 = 263 wide and 128 + 9 = 137 high: 127 X steps of 2 pixels, output up to 255
  // halved, plus a margin.
  setFixedSize(2 * 127 + 9, 128 + 9);  // 2 pixels per X unit, 2 output steps per pixel
}

void TShapePlot::paintEvent(QPaintEvent*) {
  const TShape shape = FDialog.Shape();
  // The axes start 4 pixels from the left edge and 5 pixels above the bottom edge.
  const int left = 4, bottom = height() - 5;
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0xC0C0C0));
  painter.setPen(QColor(0xFF0000));
  painter.drawLine(left, bottom, left + 254, bottom);
  // The upright red line at left + 127 is X 63.5 at 2 pixels per unit, the neutral point between
  // entries 63 and 64.
  painter.drawLine(left + 127, bottom, left + 127, bottom - 128);
  // Half a logical pixel per output step, rounded up to the device's grid: at ratio 1 the row of
  // Y / 2 whole pixels, at ratio 2 and above every output step of its own.
  const qreal ratio = std::max<qreal>(1, devicePixelRatioF());
  QPolygonF curve;
  for (int x = 0; x <= 127; ++x)
    if (x != 63) curve << QPointF(left + 2 * x, std::ceil((bottom - shape.Y(x) / 2.0) * ratio) / ratio);
  painter.setPen(QColor(0x0000FF));
  painter.drawPolyline(curve);
}
