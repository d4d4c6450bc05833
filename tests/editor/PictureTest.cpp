// The Windows build draws the program's pictures from PNG files rendered ahead by icon-render; they
// must look as the SVG pictures of the Linux build: pixel for pixel at the sizes Windows asks for,
// which are rendered ahead, and like the picture at a size in between, scaled from a rendering.
#include "editor/pictures/Picture.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

QImage Drawn(TPicture& picture, int size) {
  return picture.Draw(size).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The mean difference per colour channel and alpha, 0 to 255.
double MeanDifference(const QImage& a, const QImage& b) {
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) +
             std::abs(qAlpha(p) - qAlpha(q));
    }
  return sum / (4.0 * a.width() * a.height());
}

}  // namespace

TEST(Pictures, RenderedForWindowsDrawAsOnLinux) {
  const QStringList svgs = QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.svg")});
  ASSERT_GE(svgs.size(), 14);
  for (const QString& file : svgs) {
    const QString name = file.chopped(4);
    SCOPED_TRACE(name.toStdString());
    const auto svg = OpenPicture(name);
    const auto png = OpenPngPicture(QStringLiteral(":/icons/") + name);
    ASSERT_TRUE(svg && png);
    for (const int size : {16, 20, 24, 28, 32, 36, 40, 48, 56, 64, 72, 80, 96, 112, 128, 132, 256}) {
      SCOPED_TRACE(size);
      const QImage expected = Drawn(*svg, size);
      ASSERT_EQ(expected.size(), QSize(size, size));
      EXPECT_EQ(Drawn(*png, size), expected);
    }
    // Sizes no Windows scale asks for: the next larger rendering scaled down, softer at the edges
    // than a picture drawn at that size, but the same picture.
    for (const int size : {18, 42, 198}) {
      SCOPED_TRACE(size);
      const QImage expected = Drawn(*svg, size);
      const QImage got = Drawn(*png, size);
      ASSERT_EQ(got.size(), expected.size());
      EXPECT_LT(MeanDifference(got, expected), 20.0);
    }
  }
  EXPECT_FALSE(OpenPngPicture(QStringLiteral(":/icons/no-such-picture")));
}
