// Frames, picture boxes, images, shapes and lines.
#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "qtui/binding.h"
#include "qtui/convert.h"
#include "qtui/form_view.h"
#include "ui/containers.h"
#include "ui/input.h"

namespace qtui {
namespace {

// A picture, or an empty frame where the name is unknown.
void paintPicture(QPainter& p, const QRect& r, const std::string& name, const QPixmap& pm, bool stretch) {
  // An empty name draws nothing. A name whose pixmap is null draws a grey dashed outline. The
  // one-pixel shrink keeps the outline's right and bottom edges inside r.
  if (name.empty()) return;
  if (pm.isNull()) {
    p.setPen(QPen(QColor(128, 128, 128), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    return;
  }
  // Without stretch the pixmap keeps its own size from the top-left corner, and the widget clips
  // whatever does not fit.
  if (stretch) p.drawPixmap(r, pm);
  else p.drawPixmap(r.topLeft(), pm);
}

// A widget drawn by a function of the binding.
class Painted : public QWidget {
 public:
  // Each paint event calls paint_ with the widget's whole rectangle. The bindings trigger a
  // repaint with update() after a property changes.
  Painted(QWidget* parent, std::function<void(QPainter&, const QRect&)> paint)
      : QWidget(parent), paint_(std::move(paint)) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    paint_(p, rect());
  }

 private:
  std::function<void(QPainter&, const QRect&)> paint_;
};

class FrameBinding : public Binding {
 public:
  FrameBinding(FormView& view, ui::Frame& f) : Binding(view, f), f_(f) {
    q_ = new QGroupBox(view.canvas());
    // The background is filled, so the back colour applied through the palette shows behind the
    // frame.
    q_->setAutoFillBackground(true);
    setWidget(q_);
  }

 protected:
  void syncOwn(const char* p) override {
    // The border style is read only here, on a Caption or full sync. With border style 0, the
    // title is dropped and the style sheet removes the border, margin and padding, leaving a bare
    // area.
    if (is(p, "Caption") || !p) {
      bool border = f_.borderStyle() != 0;
      q_->setTitle(border ? qs(f_.caption()) : QString());
      q_->setStyleSheet(border ? QString() : QStringLiteral("QGroupBox { border: 0; margin: 0; padding: 0; }"));
    }
  }

 private:
  ui::Frame& f_;
  QGroupBox* q_;
};

class PictureBoxBinding : public Binding {
 public:
  PictureBoxBinding(FormView& view, ui::PictureBox& pb) : Binding(view, pb), pb_(pb) {
    auto* w = new Painted(view.canvas(), [this](QPainter& p, const QRect& r) {
      // A non-zero border style insets the picture by 2 px on each side and draws a sunken edge:
      // grey top and left lines, white bottom and right ones. The picture is never stretched.
      int inset = pb_.borderStyle() ? 2 : 0;
      paintPicture(p, r.adjusted(inset, inset, -inset, -inset), pb_.picture(), pixmap_, false);
      if (inset) {
        p.setPen(QColor(128, 128, 128));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(Qt::white);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
      }
    });
    w->setAutoFillBackground(true);
    setWidget(w);
  }

 protected:
  void syncOwn(const char* p) override {
    if (is(p, "Picture")) {
      // The pixmap is looked up by name through the view when Picture changes, and is cached in
      // pixmap_ for the paint function.
      pixmap_ = view_.picture(pb_.picture());
      widget_->update();
    }
  }

 private:
  ui::PictureBox& pb_;
  QPixmap pixmap_;
};

class ImageBinding : public Binding {
 public:
  ImageBinding(FormView& view, ui::Image& img) : Binding(view, img), img_(img) {
    setWidget(new Painted(view.canvas(), [this](QPainter& p, const QRect& r) {
      // Stretch is read at paint time, so only a Picture change refreshes the cached pixmap.
      paintPicture(p, r, img_.picture(), pixmap_, img_.stretch());
    }));
  }
  bool lightweight() const override { return true; }

 protected:
  void syncOwn(const char* p) override {
    if (is(p, "Picture")) {
      pixmap_ = view_.picture(img_.picture());
      widget_->update();
    }
  }

 private:
  ui::Image& img_;
  QPixmap pixmap_;
};

class ShapeBinding : public Binding {
 public:
  ShapeBinding(FormView& view, ui::Shape& s) : Binding(view, s), s_(s) {
    setWidget(new Painted(view.canvas(), [this](QPainter& p, const QRect& r) { paint(p, r); }));
  }
  bool lightweight() const override { return true; }

 protected:
  // Painting reads every shape property directly from the model, so any change only needs a
  // repaint.
  void syncOwn(const char*) override { widget_->update(); }

 private:
  void paint(QPainter& p, const QRect& whole) {
    // Antialiasing is on for shapes whose value is shOval or greater.
    p.setRenderHint(QPainter::Antialiasing, s_.shape() >= ui::shOval);
    int w = std::max(1, s_.borderWidth());
    // Insets by half the pen, so the stroke stays inside the widget; the odd pixel goes right and
    // bottom. For example, a width of 3 insets left and top by 1, and right and bottom by 2.
    QRect r = whole.adjusted(w / 2, w / 2, -(w + 1) / 2, -(w + 1) / 2);
    if (s_.shape() == ui::shSquare || s_.shape() == ui::shCircle || s_.shape() == ui::shRoundedSquare) {
      // Square kinds use the shorter side, centred. For example, 100x60 becomes 60x60 moved 20 px
      // to the right.
      int side = std::min(r.width(), r.height());
      r = QRect(r.x() + (r.width() - side) / 2, r.y() + (r.height() - side) / 2, side, side);
    }
    p.setPen(QPen(toQColor(s_.borderColor()), w));
    // Fill style 0 fills with the fill colour; any other value draws only the outline.
    p.setBrush(s_.fillStyle() == 0 ? QBrush(toQColor(s_.fillColor())) : QBrush(Qt::NoBrush));
    switch (s_.shape()) {
      case ui::shOval:
      case ui::shCircle: p.drawEllipse(r); break;
      case ui::shRoundedRectangle:
      case ui::shRoundedSquare: p.drawRoundedRect(r, 8, 8); break;
      default: p.drawRect(r); break;
    }
  }
  ui::Shape& s_;
};

class LineBinding : public Binding {
 public:
  LineBinding(FormView& view, ui::Line& l) : Binding(view, l), l_(l) {
    setWidget(new Painted(view.canvas(), [this](QPainter& p, const QRect&) {
      // The endpoints are in canvas pixels while the widget sits at their bounding box, so
      // subtracting its position maps them into the widget.
      QPoint o = widget_->pos();
      p.setPen(QPen(toQColor(l_.borderColor()), std::max(1, l_.borderWidth())));
      p.drawLine(QPoint(px(l_.x1()), px(l_.y1())) - o, QPoint(px(l_.x2()), px(l_.y2())) - o);
    }));
    // Clicks pass through the line to whatever lies beneath it.
    widget_->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  bool lightweight() const override { return true; }

 protected:
  void applyGeometry() override {
    int pen = std::max(1, l_.borderWidth());
    // The box spans both endpoints and grows by the pen on every side, so thick strokes are not
    // clipped. For example, (10,10)-(50,10) with pen 3 gives x 7..53 and y 7..13.
    QRect box = QRect(QPoint(px(l_.x1()), px(l_.y1())), QPoint(px(l_.x2()), px(l_.y2()))).normalized();
    widget_->setGeometry(box.adjusted(-pen, -pen, pen, pen));
  }
  void syncOwn(const char* p) override {
    // Only a Points change moves the widget; every change repaints it.
    if (is(p, "Points")) applyGeometry();
    widget_->update();
  }

 private:
  ui::Line& l_;
};

}  // namespace

std::unique_ptr<Binding> makeShapeBinding(FormView& view, ui::Control& c) {
  switch (c.kind()) {
    case ui::Kind::Frame: return std::make_unique<FrameBinding>(view, static_cast<ui::Frame&>(c));
    case ui::Kind::PictureBox: return std::make_unique<PictureBoxBinding>(view, static_cast<ui::PictureBox&>(c));
    case ui::Kind::Image: return std::make_unique<ImageBinding>(view, static_cast<ui::Image&>(c));
    case ui::Kind::Shape: return std::make_unique<ShapeBinding>(view, static_cast<ui::Shape&>(c));
    // Every kind other than the four listed is treated as a Line.
    default: return std::make_unique<LineBinding>(view, static_cast<ui::Line&>(c));
  }
}

}  // namespace qtui
