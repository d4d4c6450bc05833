#include "pictures/Picture.h"

#include <QFile>
#include <QHash>

#include <algorithm>

namespace {

QString SizePath(const QString& folder, int size) { return QStringLiteral("%1/%2.png").arg(folder).arg(size); }

// A size that was rendered is the rendered pixmap itself; any other is scaled down from the next
// larger rendering (or up from the largest), smoothly, as an icon engine scales.
class TPngPicture : public TPicture {
 public:
  explicit TPngPicture(QString folder) : FFolder(std::move(folder)) {}
  QPixmap Draw(int size) override {
    const auto& sizes = RenderedSizes();
    const auto larger = std::lower_bound(sizes.begin(), sizes.end(), size);
    const int from = larger == sizes.end() ? sizes.back() : *larger;
    QPixmap rendered(SizePath(FFolder, from));
    if (rendered.isNull() || from == size) return rendered;
    return rendered.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }

 private:
  QString FFolder;
};

}  // namespace

// The build's one list of sizes (cmake/Pictures.cmake), ascending.
const std::vector<int>& RenderedSizes() {
  static const std::vector<int> sizes{TORVANIC_PICTURE_SIZES};
  return sizes;
}

std::unique_ptr<TPicture> OpenPngPicture(const QString& folder) {
  if (!QFile::exists(SizePath(folder, RenderedSizes().front()))) return nullptr;
  return std::make_unique<TPngPicture>(folder);
}
