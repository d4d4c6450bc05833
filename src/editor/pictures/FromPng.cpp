#include "pictures/Picture.h"

// The pictures are the renderings embedded as :/icons/<name>/<size>.png.
std::unique_ptr<TPicture> OpenPicture(const QString& name) {
  return OpenPngPicture(QStringLiteral(":/icons/%1").arg(name));
}
