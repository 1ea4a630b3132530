/*
 * Constructors and notifying setters for frames, picture boxes, images, shapes and lines. Each
 * constructor passes its Kind to Control, which registers the control when a form is given. Each
 * setter stores its value and then calls changed with the property name; the picture setters skip
 * a resource that hasn't changed.
 */
#include "ui/containers.h"

namespace ui {

Frame::Frame(Form* form, std::string name, int index) : Control(form, std::move(name), Kind::Frame, index) {}
// With a null form this is the detached instance that reset() assigns from; it registers nowhere,
// and its changed calls notify no one.
Frame::Frame() : Frame(nullptr, "") {}

void Frame::setCaption(const std::string& c) {
  caption_ = c;
  changed("Caption");
}

PictureBox::PictureBox(Form* form, std::string name, int index)
    : Control(form, std::move(name), Kind::PictureBox, index) {}
PictureBox::PictureBox() : PictureBox(nullptr, "") {}

void PictureBox::setPicture(const std::string& resource) {
  if (picture_ == resource) return;
  picture_ = resource;
  changed("Picture");
}

Image::Image(Form* form, std::string name, int index) : Control(form, std::move(name), Kind::Image, index) {}
Image::Image() : Image(nullptr, "") {}

void Image::setPicture(const std::string& resource) {
  if (picture_ == resource) return;
  picture_ = resource;
  changed("Picture");
}

Shape::Shape(Form* form, std::string name, int index) : Control(form, std::move(name), Kind::Shape, index) {}
Shape::Shape() : Shape(nullptr, "") {}

void Shape::setShape(ShapeType s) {
  shape_ = s;
  changed("Shape");
}

void Shape::setBorderColor(Colour c) {
  borderColor_ = c;
  changed("BorderColor");
}

void Shape::setBorderWidth(int w) {
  borderWidth_ = w;
  changed("BorderWidth");
}

void Shape::setFillColor(Colour c) {
  fillColor_ = c;
  changed("FillColor");
}

void Shape::setFillStyle(int s) {
  fillStyle_ = s;
  changed("FillStyle");
}

Line::Line(Form* form, std::string name, int index) : Control(form, std::move(name), Kind::Line, index) {}
Line::Line() : Line(nullptr, "") {}

void Line::setPoints(int x1, int y1, int x2, int y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  // One "Points" notification covers all four coordinates.
  changed("Points");
}

void Line::setBorderColor(Colour c) {
  borderColor_ = c;
  changed("BorderColor");
}

void Line::setBorderWidth(int w) {
  borderWidth_ = w;
  changed("BorderWidth");
}

}  // namespace ui
