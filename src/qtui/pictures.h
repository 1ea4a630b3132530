// Pictures by resource name (the "picture" properties): the program supplies
// them, drawn in code or read from files; an unknown name has none and is
// drawn as an empty frame.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <functional>
#include <map>
#include <string>

namespace qtui {

class Pictures {
 public:
  using Source = std::function<QImage(const std::string& name)>;

  // Where pictures come from: a source tried first (a null image: none), then
  // the folder's files "<name>", "<name>.png" and "<name>.bmp".
  void setSource(Source source);
  void setFolder(const QString& folder);
  // A picture under a name of its own (overrides source and folder).
  void add(const std::string& name, const QPixmap& pixmap);

  // The picture of that name; a null pixmap for "" or an unknown name.
  QPixmap find(const std::string& name) const;

 private:
  Source source_;
  QString folder_;
  mutable std::map<std::string, QPixmap> cache_;
};

// An image copied from rows of red, green, blue, alpha bytes.
QImage imageFromRgba(int width, int height, const unsigned char* rgba);

}  // namespace qtui
