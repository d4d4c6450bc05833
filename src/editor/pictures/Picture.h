#pragma once
// One of the program's pictures (the toolbar's icons, the window's icon), drawn as a square pixmap
// of any size in device pixels. On Linux the pictures are the SVG files under data/icons, drawn by
// Qt's SVG module; where that module is not built (Windows) they are PNG files that the build
// renders from the same SVG files at the sizes the program uses (RenderedSizes), and a size in
// between is scaled down from the next larger one.

#include <QPixmap>
#include <QString>

#include <memory>
#include <vector>

class TPicture {
 public:
  virtual ~TPicture() = default;
  // The picture at size x size device pixels, on a transparent ground.
  virtual QPixmap Draw(int size) = 0;
};

// The program's picture `name` (e.g. "open"), or none when the program has no such picture.
std::unique_ptr<TPicture> OpenPicture(const QString& name);

// The picture in the SVG file at `path`; none when the file is missing.
std::unique_ptr<TPicture> OpenSvgPicture(const QString& path);
// The picture rendered into `folder` as <size>.png for each of RenderedSizes; none when the folder
// has none of them.
std::unique_ptr<TPicture> OpenPngPicture(const QString& folder);

// The sizes rendered ahead, in device pixels, ascending: a toolbar button or menu icon (16) and the
// window's large icon (32) at each of Windows' scales from 100 % to 400 %, the About box's picture
// (132) and the largest icon Windows shows (256).
const std::vector<int>& RenderedSizes();
