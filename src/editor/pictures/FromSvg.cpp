#include "pictures/Picture.h"

// The pictures are the SVG files embedded as :/icons/<name>.svg.
std::unique_ptr<TPicture> OpenPicture(const QString& name) {
  return OpenSvgPicture(QStringLiteral(":/icons/%1.svg").arg(name));
}
