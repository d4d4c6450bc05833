#include "dialogs/CurvePictures.h"

#include "profile/SpedV4Device.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QPolygonF>

TCurvePictures::TCurvePictures(QStringList files, QSize size) : FFiles(std::move(files)), FSize(size) {}

TCurvePictures::~TCurvePictures() {
  requestInterruption();
  wait();
}

void TCurvePictures::run() {
  // A batch goes when it is this large or this old, and at the end.
  constexpr int BatchSize = 100;
  constexpr qint64 BatchMs = 50;
  QList<QImage> batch;
  QElapsedTimer age;
  for (int i = 0; i < FFiles.size() && !isInterruptionRequested(); ++i) {
    if (batch.isEmpty()) age.start();
    batch << Draw(FFiles[i], FSize);
    if (batch.size() == BatchSize || age.elapsed() >= BatchMs || i + 1 == FFiles.size()) {
      emit Drawn(i + 1 - static_cast<int>(batch.size()), batch);
      batch.clear();
    }
  }
}

QImage TCurvePictures::Draw(const QString& file, QSize size) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(Qt::white);
  TSpedV4Device profile;
  profile.Clear();
  try {
    // A damaged entry would draw the default curve: it shows the empty picture instead.
    TTableStatus table = tsTaken;
    if (profile.LoadFromFile(file.toStdString(), table) != 0 || table != tsTaken) return picture;
  } catch (const std::exception&) {
    return picture;  // an entry that cannot be read shows an empty picture; opening it says why
  }
  QPainter painter(&picture);
  painter.setPen(QColor(0xC0, 0xC0, 0xC0));
  painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
  QPolygonF curve;
  const int last = profile.LastIndex();
  for (int i = 0; i <= last; ++i) {
    const TPoint p = profile.GetPoint(i);
    curve << QPointF(1 + p.X * (size.width() - 3) / 127.0, size.height() - 2 - p.Y * (size.height() - 3) / 255.0);
  }
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0x00, 0x00, 0xFF), 1));
  painter.drawPolyline(curve);
  return picture;
}
