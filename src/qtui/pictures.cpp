/*
 * Maps resource names to pixmaps through a cache held in the const lookup, then the program's
 * source, then the folder's files. Each name is resolved once: hits and misses alike stay cached
 * until setSource or setFolder empties the cache, which also drops pictures given by add.
 * imageFromRgba turns a caller's byte buffer into an image that owns its own pixels.
 */
#include "qtui/pictures.h"

#include <QDir>
#include <QFileInfo>

namespace qtui {

void Pictures::setSource(Source source) {
  source_ = std::move(source);
  // Clearing the cache also forgets every picture given by add, so add them again after changing
  // the source.
  cache_.clear();
}

void Pictures::setFolder(const QString& folder) {
  folder_ = folder;
  cache_.clear();
}

void Pictures::add(const std::string& name, const QPixmap& pixmap) { cache_[name] = pixmap; }

QPixmap Pictures::find(const std::string& name) const {
  if (name.empty()) return {};
  // An added picture or an earlier result, even a null one, answers before the source and folder
  // are asked again.
  if (auto it = cache_.find(name); it != cache_.end()) return it->second;
  QPixmap found;
  if (source_) {
    QImage img = source_(name);
    if (!img.isNull()) found = QPixmap::fromImage(img);
  }
  if (found.isNull() && !folder_.isEmpty()) {
    QString base = QDir(folder_).filePath(QString::fromStdString(name));
    // The bare name is tried first, so "logo.png" is found as given and "logo" finds "logo.png" or
    // "logo.bmp" in that order.
    for (const QString& f : {base, base + ".png", base + ".bmp"})
      if (QFileInfo(f).isFile() && found.load(f)) break;
  }
  // A null result is stored too, so an unknown name is not searched for again on every paint.
  cache_[name] = found;
  return found;
}

QImage imageFromRgba(int width, int height, const unsigned char* rgba) {
  if (width <= 0 || height <= 0 || !rgba) return {};
  // The image built over the caller's buffer does not own those bytes; copy() detaches it so the
  // buffer may be freed after return. Each row is width * 4 bytes with no padding.
  return QImage(rgba, width, height, width * 4, QImage::Format_RGBA8888).copy();
}

}  // namespace qtui
