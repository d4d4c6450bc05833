#include "pictures/Picture.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// The file is read once, when the first size is drawn (a window system may ask for eight sizes of
// the window's icon at once).
class TSvgPicture : public TPicture {
 public:
  explicit TSvgPicture(QString path) : FPath(std::move(path)) {}
  QPixmap Draw(int size) override {
    if (!FRenderer) FRenderer = std::make_unique<QSvgRenderer>(FPath);
    if (!FRenderer->isValid()) return {};
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    FRenderer->render(&painter);
    return pixmap;
  }

 private:
  QString FPath;
  std::unique_ptr<QSvgRenderer> FRenderer;
};

}  // namespace

std::unique_ptr<TPicture> OpenSvgPicture(const QString& path) {
  if (!QFile::exists(path)) return nullptr;
  return std::make_unique<TSvgPicture>(path);
}
