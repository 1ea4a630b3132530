// Text boxes and labels.
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>

#include "qtui/binding.h"
#include "qtui/convert.h"
#include "qtui/form_view.h"
#include "ui/input.h"
#include "ui/text_controls.h"

namespace qtui {
namespace {

Qt::Alignment alignmentOf(ui::Alignment a) {
  switch (a) {
    // Right and centre have their own alignments; any other value is left.
    case ui::vbRightJustify: return Qt::AlignRight;
    case ui::vbCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

// A caption as shown: "&x" underlines x on the original; here the "&" goes
// and "&&" shows one "&".
QString withoutMnemonic(const std::string& caption) {
  QString in = qs(caption), out;
  for (int i = 0; i < in.size(); ++i) {
    // A "&" followed by another character is dropped and that character kept, so "&Save" shows
    // "Save" and "&&" shows "&". A trailing lone "&" stays.
    if (in[i] == '&' && i + 1 < in.size()) ++i;
    out += in[i];
  }
  return out;
}

class TextBoxBinding : public Binding {
 public:
  TextBoxBinding(FormView& view, ui::TextBox& tb) : Binding(view, tb), tb_(tb) {
    // The single-line or multi-line widget is chosen only here. The multi-line edit wraps at the
    // widget's width.
    if (tb.multiLine()) {
      multi_ = new QPlainTextEdit(view.canvas());
      multi_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
      setWidget(multi_);
    } else {
      line_ = new QLineEdit(view.canvas());
      setWidget(line_);
    }
  }

 protected:
  std::vector<QPalette::ColorRole> backRoles() const override { return {QPalette::Base}; }
  std::vector<QPalette::ColorRole> foreRoles() const override { return {QPalette::Text}; }

  void syncOwn(const char* p) override {
    if (is(p, "Alignment")) {
      // Alignment applies only to the single-line edit, where the text is centred vertically.
      if (line_) line_->setAlignment(alignmentOf(tb_.alignment()) | Qt::AlignVCenter);
    }
    if (is(p, "Locked")) {
      if (line_) line_->setReadOnly(tb_.locked());
      if (multi_) multi_->setReadOnly(tb_.locked());
    }
    // Skipped during readBack, so the selection the user just made with the mouse is not rewritten
    // while the model takes it.
    if ((is(p, "Text") || is(p, "Selection") || is(p, "PasswordChar")) && !readingBack_) showText();
  }

  bool keyPress(QKeyEvent* e) override {
    // Editing keys, the clipboard's included, are the model's (Change after the edit).
    deliverKey(e);
    if (view_.attached()) showText();  // the caret may have moved without a notice
    // Every key is consumed, so the Qt edit never changes its own text; the model does the edit
    // and showText shows it.
    return true;
  }

  bool mousePress(QObject*, QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) dispatch([this] { ui::input::click(c_); });
    // A left press clicks the model's control. The press is consumed when the control is not
    // reachable.
    return !ui::input::reachable(c_);  // else the edit places its caret; read back on release
  }
  bool mouseRelease(QObject*, QMouseEvent*) override {
    readBack();
    return false;
  }
  bool mouseMove(QObject*, QMouseEvent* e) override {
    // While the left button drags, the selection is read back on each move, so the model follows
    // the drag.
    if (e->buttons() & Qt::LeftButton) readBack();
    return false;
  }
  bool mouseDoubleClick(QObject*, QMouseEvent* e) override {
    // Returns false, so the edit still handles the double click itself after the model's DblClick.
    if (e->button() == Qt::LeftButton) dblClick();
    return false;
  }

 private:
  // The model's text as shown, and a model position as a Qt one.
  QString display() const {
    QString t = qs(tb_.displayText());
    // CR LF pairs in the model text become single newlines for the plain-text edit.
    if (multi_) t.replace("\r\n", "\n");
    return t;
  }
  int toQt(int chars) const {
    QString model = qs(tb_.displayText());
    int q = qtPos(model, chars);
    // In a multi-line box, one is subtracted for each CR LF before the index. For example, if
    // qtPos gives 4 for the end of "a\r\nb", one pair lies before it and the shown index is 3.
    return multi_ ? q - static_cast<int>(model.left(q).count("\r\n")) : q;
  }
  int toModel(int qtIndex) const {
    QString model = qs(tb_.displayText());
    // Walk the model text, a CR LF counting as one shown character.
    int shown = 0, i = 0;
    // This is the inverse of toQt. Shown index 3 in "a\nb" walks "a" (i 1), then CR LF as one
    // character (i 3), then "b" (i 4), and charPos then converts 4.
    while (i < model.size() && shown < qtIndex) {
      if (multi_ && model[i] == '\r' && i + 1 < model.size() && model[i + 1] == '\n') ++i;
      ++i;
      ++shown;
    }
    return charPos(model, i);
  }

  void showText() {
    // syncing_ marks the text and caret as coming from the model while they are pushed into the
    // widget.
    ++syncing_;
    QString t = display();
    int start = toQt(tb_.selStart());
    int end = toQt(tb_.selStart() + tb_.selLength());
    if (line_) {
      // The text is set only when it differs; the caret and selection are set in every case.
      if (line_->text() != t) line_->setText(t);
      if (end > start) line_->setSelection(start, end - start);
      else line_->setCursorPosition(start);
    } else {
      if (multi_->toPlainText() != t) multi_->setPlainText(t);
      QTextCursor cur = multi_->textCursor();
      cur.setPosition(start);
      // The anchor stays at start, and the cursor moves to end to cover the selection.
      if (end > start) cur.setPosition(end, QTextCursor::KeepAnchor);
      multi_->setTextCursor(cur);
    }
    --syncing_;
  }

  // The caret and selection the user made with the mouse, into the model.
  void readBack() {
    int a, b;
    if (line_) {
      // With no selection, both ends sit at the caret, so the length is 0.
      a = line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
      b = line_->hasSelectedText() ? line_->selectionEnd() : a;
    } else {
      QTextCursor cur = multi_->textCursor();
      a = cur.selectionStart();
      b = cur.selectionEnd();
    }
    int start = toModel(a), len = toModel(b) - start;
    // When nothing changed, no model call is made. This keeps mouse moves from producing a steady
    // stream of model changes.
    if (start == tb_.selStart() && len == tb_.selLength()) return;
    // readingBack_ makes syncOwn skip showText during the dispatch, so the widget keeps the
    // selection exactly as the user made it.
    readingBack_ = true;
    dispatch([&] {
      tb_.setSelStart(start);
      tb_.setSelLength(len);
    });
    readingBack_ = false;
  }

  ui::TextBox& tb_;
  QLineEdit* line_ = nullptr;
  QPlainTextEdit* multi_ = nullptr;
  bool readingBack_ = false;
};

class LabelBinding : public Binding {
 public:
  LabelBinding(FormView& view, ui::Label& label) : Binding(view, label), label_(label) {
    q_ = new QLabel(view.canvas());
    // Plain text, so a caption is never read as rich text.
    q_->setTextFormat(Qt::PlainText);
    setWidget(q_);
  }
  bool lightweight() const override { return true; }

 protected:
  void syncOwn(const char* p) override {
    if (is(p, "Caption")) q_->setText(withoutMnemonic(label_.caption()));
    if (is(p, "Alignment") || !p) {
      q_->setAlignment(alignmentOf(label_.alignment()) | Qt::AlignTop);
      q_->setWordWrap(label_.wordWrap());
      // Border style 1 gives a sunken panel; any other value gives no frame.
      q_->setFrameStyle(label_.borderStyle() == 1 ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    }
    // A transparent label skips filling its background, so the controls drawn beneath it show
    // through.
    if (is(p, "BackStyle")) q_->setAutoFillBackground(!label_.transparent());
    if (is(p, "Caption") && label_.autoSize()) applyGeometry();
  }
  void applyGeometry() override {
    Binding::applyGeometry();
    // An auto-sized label without word wrap grows to the width its text needs but never shrinks
    // below the model's width, and keeps the model's height. For example, a model width of 40 with
    // a hint of 75 gives 75; a hint of 30 keeps 40.
    if (label_.autoSize() && !label_.wordWrap()) q_->resize(std::max(q_->width(), q_->sizeHint().width()), q_->height());
  }

 private:
  ui::Label& label_;
  QLabel* q_;
};

}  // namespace

std::unique_ptr<Binding> makeTextBinding(FormView& view, ui::Control& c) {
  if (c.kind() == ui::Kind::TextBox) return std::make_unique<TextBoxBinding>(view, static_cast<ui::TextBox&>(c));
  // Every kind other than TextBox is treated as a Label.
  return std::make_unique<LabelBinding>(view, static_cast<ui::Label&>(c));
}

}  // namespace qtui
