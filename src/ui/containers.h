// Frames, picture boxes, images, shapes and lines.
#pragma once

#include <string>

#include "ui/control.h"

namespace ui {

// Holds other controls (setContainer) and groups option buttons.
class Frame : public Control {
 public:
  Frame(Form* form, std::string name, int index = -1);
  Frame();
  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& c);
  int borderStyle() const { return borderStyle_; }
  // Stored without a notification, unlike setCaption.
  void setBorderStyle(int b) { borderStyle_ = b; }
  // Assigning a detached default copies properties back through Control's assignment. The form,
  // name, index and handlers stay in place, and no notifications are sent.
  void reset() override { *this = Frame(); }

 private:
  std::string caption_;
  int borderStyle_ = 1;
};

// A picture by resource name; may hold controls. Click runs as for a button.
class PictureBox : public Control {
 public:
  PictureBox(Form* form, std::string name, int index = -1);
  PictureBox();
  const std::string& picture() const { return picture_; }
  // Shows the picture of that resource name ("" for none).
  void setPicture(const std::string& resource);
  // Draws a picture stretched over the box (PaintPicture); kept as the picture shown.
  void paintPicture(const std::string& resource) { setPicture(resource); }
  // Goes through setPicture, so clearing a box that is already empty sends nothing.
  void cls() { setPicture(""); }
  int borderStyle() const { return borderStyle_; }
  void setBorderStyle(int b) { borderStyle_ = b; }
  bool autoSize() const { return autoSize_; }
  void setAutoSize(bool v) { autoSize_ = v; }
  // Lets canFocus succeed; Frame, Image, Shape and Line keep the base false and never take the
  // focus.
  bool focusable() const override { return true; }
  void reset() override { *this = PictureBox(); }

 private:
  std::string picture_;
  int borderStyle_ = 1;
  bool autoSize_ = false;
};

class Image : public Control {
 public:
  Image(Form* form, std::string name, int index = -1);
  Image();
  const std::string& picture() const { return picture_; }
  void setPicture(const std::string& resource);
  bool stretch() const { return stretch_; }
  // Stored silently; only setPicture notifies for an image.
  void setStretch(bool v) { stretch_ = v; }
  void reset() override { *this = Image(); }

 private:
  std::string picture_;
  bool stretch_ = false;
};

enum ShapeType { shRectangle = 0, shSquare = 1, shOval = 2, shCircle = 3, shRoundedRectangle = 4, shRoundedSquare = 5 };

class Shape : public Control {
 public:
  Shape(Form* form, std::string name, int index = -1);
  Shape();
  ShapeType shape() const { return shape_; }
  void setShape(ShapeType s);
  Colour borderColor() const { return borderColor_; }
  void setBorderColor(Colour c);
  int borderWidth() const { return borderWidth_; }
  void setBorderWidth(int w);
  Colour fillColor() const { return fillColor_; }
  void setFillColor(Colour c);
  int fillStyle() const { return fillStyle_; }  // 0 solid, 1 transparent
  void setFillStyle(int s);
  void reset() override { *this = Shape(); }

 private:
  ShapeType shape_ = shRectangle;
  Colour borderColor_ = vbWindowText;
  int borderWidth_ = 1;
  Colour fillColor_ = vbBlack;
  // Shapes start with fill style 1, so the fill colour shows only once the style is set to 0.
  int fillStyle_ = 1;
};

class Line : public Control {
 public:
  Line(Form* form, std::string name, int index = -1);
  Line();
  int x1() const { return x1_; }
  int y1() const { return y1_; }
  int x2() const { return x2_; }
  int y2() const { return y2_; }
  void setPoints(int x1, int y1, int x2, int y2);
  // Keeps the other three coordinates and reuses setPoints for its single notification.
  void setX2(int v) { setPoints(x1_, y1_, v, y2_); }
  Colour borderColor() const { return borderColor_; }
  void setBorderColor(Colour c);
  int borderWidth() const { return borderWidth_; }
  void setBorderWidth(int w);
  void reset() override { *this = Line(); }

 private:
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  Colour borderColor_ = vbWindowText;
  int borderWidth_ = 1;
};

}  // namespace ui
