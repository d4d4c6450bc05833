// Renders the program's SVG pictures for a build without Qt's SVG module (Windows), on this
// machine's Qt, through the same drawing as the Linux editor:
//   icon-render png FOLDER SIZES SVG   writes FOLDER/<size>.png for each size
//   icon-render ico FILE SIZES SVG     writes one Windows icon file with every size (PNG entries)
// SIZES is a comma-separated list of square sizes in pixels ("16,24,32").
#include "editor/pictures/Picture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStringList>
#include <QtEndian>

#include <cstdio>
#include <vector>

namespace {

int Fail(const QString& message) {
  std::fprintf(stderr, "icon-render: %s\n", qPrintable(message));
  return 1;
}

bool ParseSizes(const QString& text, std::vector<int>& sizes) {
  for (const QString& part : text.split(QLatin1Char(','))) {
    bool ok = false;
    const int size = part.toInt(&ok);
    if (!ok || size < 1 || size > 256) return false;
    sizes.push_back(size);
  }
  return !sizes.empty();
}

QByteArray Png(const QPixmap& pixmap) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  pixmap.save(&buffer, "PNG");
  return bytes;
}

template <typename T>
void Put(QByteArray& out, T value) {
  value = qToLittleEndian(value);
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// An icon file: the header, one directory entry per size, then each size as a PNG (Windows
// Vista and later read PNG entries of any size).
QByteArray Ico(const std::vector<QByteArray>& pngs, const std::vector<int>& sizes) {
  QByteArray out;
  Put<quint16>(out, 0);
  Put<quint16>(out, 1);  // an icon, not a cursor
  Put<quint16>(out, static_cast<quint16>(pngs.size()));
  quint32 offset = 6 + 16 * static_cast<quint32>(pngs.size());
  for (size_t i = 0; i < pngs.size(); ++i) {
    const quint8 side = sizes[i] >= 256 ? 0 : static_cast<quint8>(sizes[i]);  // 0 means 256
    Put<quint8>(out, side);
    Put<quint8>(out, side);
    Put<quint8>(out, 0);   // no palette
    Put<quint8>(out, 0);
    Put<quint16>(out, 1);  // planes
    Put<quint16>(out, 32); // bits per pixel
    Put<quint32>(out, static_cast<quint32>(pngs[i].size()));
    Put<quint32>(out, offset);
    offset += static_cast<quint32>(pngs[i].size());
  }
  for (const QByteArray& png : pngs) out.append(png);
  return out;
}

bool Write(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  std::vector<int> sizes;
  if (args.size() != 5 || (args[1] != QLatin1String("png") && args[1] != QLatin1String("ico")) ||
      !ParseSizes(args[3], sizes))
    return Fail(QStringLiteral("usage: icon-render png FOLDER SIZES SVG | icon-render ico FILE SIZES SVG"));
  const auto picture = OpenSvgPicture(args[4]);
  if (!picture) return Fail(QStringLiteral("no such picture: %1").arg(args[4]));

  std::vector<QByteArray> pngs;
  for (const int size : sizes) {
    const QPixmap drawn = picture->Draw(size);
    if (drawn.isNull()) return Fail(QStringLiteral("cannot draw %1").arg(args[4]));
    pngs.push_back(Png(drawn));
  }
  if (args[1] == QLatin1String("ico")) {
    if (!Write(args[2], Ico(pngs, sizes))) return Fail(QStringLiteral("cannot write %1").arg(args[2]));
    return 0;
  }
  if (!QDir().mkpath(args[2])) return Fail(QStringLiteral("cannot make %1").arg(args[2]));
  for (size_t i = 0; i < sizes.size(); ++i) {
    const QString path = QStringLiteral("%1/%2.png").arg(args[2]).arg(sizes[i]);
    if (!Write(path, pngs[i])) return Fail(QStringLiteral("cannot write %1").arg(path));
  }
  return 0;
}
