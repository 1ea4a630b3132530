// Command buttons, check boxes and option buttons.
#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "qtui/binding.h"
#include "qtui/convert.h"
#include "qtui/form_view.h"
#include "ui/buttons.h"
#include "ui/input.h"

namespace qtui {
namespace {

// A button that shows what the keyboard will do whatever the style: a dotted
// rectangle inside it while it has the focus and, on a command button, a dark
// frame round it while Enter presses it.
template <class Button>
class Marked : public Button {
 public:
  // The connection uses this button as its context, so it is dropped when the button is destroyed.
  explicit Marked(QWidget* parent) : Button(parent) {
    // Focus moving anywhere may move the Enter mark.
    QObject::connect(qApp, &QApplication::focusChanged, this, [this] { this->update(); });
  }
  // Asked on every paint whether Enter would press this button now; left empty, no Enter frame is
  // ever drawn.
  std::function<bool()> pressedByEnter;

 protected:
  void paintEvent(QPaintEvent* e) override {
    // The style draws the button first; the marks are painted over it.
    Button::paintEvent(e);
    // The callback is consulted only on an enabled button, so a disabled button never shows the
    // Enter frame.
    const bool enter = pressedByEnter && this->isEnabled() && pressedByEnter();
    if (!enter && !this->hasFocus()) return;
    QPainter p(this);
    const QColor ink = this->palette().color(QPalette::ButtonText);
    if (enter) {
      p.setPen(QPen(ink, 2));
      // A 2-pixel pen is centred on its path, so insetting by 1 keeps the whole frame inside the
      // widget; an 80x24 button gets a frame from (1,1) to (79,23).
      p.drawRect(QRectF(this->rect()).adjusted(1, 1, -1, -1));
    }
    if (this->hasFocus()) {
      p.setPen(QPen(ink, 1, Qt::DotLine));
      p.drawRect(this->rect().adjusted(4, 4, -5, -5));
    }
  }
};

// Qt's button tracks the press; its clicked signal is the model's click.
class ButtonBase : public Binding {
 public:
  using Binding::Binding;

 protected:
  // Qt's clicked signal becomes the model's click. It is ignored while syncing_ is raised, when
  // the widget is being set from the model. Afterwards Value is re-read because Qt has already
  // toggled the widget and the model may have kept or changed a different value.
  void connectClick(QAbstractButton* b) {
    QObject::connect(b, &QAbstractButton::clicked, this, [this] {
      if (syncing_) return;
      dispatch([this] { ui::input::click(c_); });
      // Skipped when the view is no longer attached once the dispatch returns.
      if (view_.attached()) sync("Value");
    });
  }
  // Returning true swallows the press, so a control the model reports as unreachable never gets
  // Qt's press, highlight or click.
  bool mousePress(QObject*, QMouseEvent*) override { return !ui::input::reachable(c_); }
  // Double-clicks are not consumed here, so Qt handles them itself.
  bool mouseDoubleClick(QObject*, QMouseEvent*) override { return false; }
};

class CommandBinding : public ButtonBase {
 public:
  CommandBinding(FormView& view, ui::CommandButton& b) : ButtonBase(view, b), b_(b) {
    auto* q = new Marked<QPushButton>(view.canvas());
    // Asked at paint time: true when the model names this button as the one Enter presses from the
    // form's active control; false for a button with no form.
    q->pressedByEnter = [this] {
      const ui::Form* f = b_.form();
      return f && ui::input::enterButton(*f, f->activeControl()) == &b_;
    };
    q_ = q;
    // Qt's auto-default would let the focused push button take Enter on its own; turned off, only
    // the model decides, and the Enter frame shows its choice.
    q_->setAutoDefault(false);
    setWidget(q_);
    connectClick(q_);
  }

 protected:
  std::vector<QPalette::ColorRole> backRoles() const override { return {QPalette::Button}; }
  std::vector<QPalette::ColorRole> foreRoles() const override { return {QPalette::ButtonText}; }
  void syncOwn(const char* p) override {
    if (is(p, "Caption")) q_->setText(qs(b_.caption()));
    // A Default change only needs a repaint, since the Enter frame is worked out at paint time.
    if (is(p, "Default")) q_->update();
    if (is(p, "Picture")) {
      QPixmap pm = view_.picture(b_.picture());
      // A picture that does not load clears the icon; otherwise the icon size is set to the
      // picture's own size, so it is shown unscaled.
      q_->setIcon(pm.isNull() ? QIcon() : QIcon(pm));
      if (!pm.isNull()) q_->setIconSize(pm.size());
    }
  }

 private:
  ui::CommandButton& b_;
  QPushButton* q_;
};

class CheckBinding : public ButtonBase {
 public:
  CheckBinding(FormView& view, ui::CheckBox& b) : ButtonBase(view, b), b_(b) {
    q_ = new Marked<QCheckBox>(view.canvas());
    q_->setAutoFillBackground(true);
    setWidget(q_);
    connectClick(q_);
  }

 protected:
  void syncOwn(const char* p) override {
    if (is(p, "Caption")) q_->setText(qs(b_.caption()));
    if (is(p, "Value")) {
      // Tristate is on only while the model holds the grayed value, so while the box is checked or
      // unchecked Qt's own click cannot land on the partial state.
      q_->setTristate(b_.value() == ui::vbGrayed);
      q_->setCheckState(b_.value() == ui::vbChecked  ? Qt::Checked
                        : b_.value() == ui::vbGrayed ? Qt::PartiallyChecked
                                                     : Qt::Unchecked);
    }
  }

 private:
  ui::CheckBox& b_;
  QCheckBox* q_;
};

class OptionBinding : public ButtonBase {
 public:
  OptionBinding(FormView& view, ui::OptionButton& b) : ButtonBase(view, b), b_(b) {
    q_ = new Marked<QRadioButton>(view.canvas());
    q_->setAutoExclusive(false);  // the model clears the group
    q_->setAutoFillBackground(true);
    setWidget(q_);
    connectClick(q_);
  }

 protected:
  void syncOwn(const char* p) override {
    if (is(p, "Caption")) q_->setText(qs(b_.caption()));
    if (is(p, "Value")) q_->setChecked(b_.value());
  }

 private:
  ui::OptionButton& b_;
  QRadioButton* q_;
};

}  // namespace

// Picks the binding by the control's kind; any kind other than command button or check box is
// treated as an option button, so only these three kinds should be passed.
std::unique_ptr<Binding> makeButtonBinding(FormView& view, ui::Control& c) {
  switch (c.kind()) {
    case ui::Kind::CommandButton: return std::make_unique<CommandBinding>(view, static_cast<ui::CommandButton&>(c));
    case ui::Kind::CheckBox: return std::make_unique<CheckBinding>(view, static_cast<ui::CheckBox&>(c));
    default: return std::make_unique<OptionBinding>(view, static_cast<ui::OptionButton&>(c));
  }
}

}  // namespace qtui
