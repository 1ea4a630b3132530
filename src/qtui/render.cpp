/*
 * Draws forms offscreen and checks what they show. Each check builds its own FormView with no
 * desktop, flushes the model into the widgets and activates the layout before measuring or
 * grabbing an image. The checks return readable problem lines, or an empty text for
 * cellEditorFault, with nothing found meaning no problem. inkPixels counts pixels differing from
 * the image's commonest colour and serves as the test for "something is drawn".
 */
#include "qtui/render.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QFontInfo>
#include <QLayout>
#include <QRawFont>
#include <unordered_map>

#include "qtui/convert.h"
#include "qtui/form_view.h"
#include "qtui/grid_widget.h"
#include "ui/ui.h"

namespace qtui {

QImage renderForm(ui::Form& form, const Pictures* pictures) {
  FormView view(form, nullptr, pictures);
  view.flush();
  if (view.layout()) view.layout()->activate();
  // The grabbed image is taken from the widgets as laid out, without showing any window.
  return view.grab().toImage();
}

bool saveFormPng(ui::Form& form, const QString& path, const Pictures* pictures) {
  QImage img = renderForm(form, pictures);
  return !img.isNull() && img.save(path, "PNG");
}

// The commonest colour is taken as background. Example: a 10 by 10 image of 90 white and 10 black
// pixels gives 100 - 90 = 10.
int inkPixels(const QImage& image) {
  if (image.isNull()) return 0;
  QImage img = image.convertToFormat(QImage::Format_RGB32);
  std::unordered_map<QRgb, int> counts;
  for (int y = 0; y < img.height(); ++y) {
    auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x) ++counts[line[x]];
  }
  int most = 0;
  for (auto& [c, n] : counts) most = std::max(most, n);
  return img.width() * img.height() - most;
}

QString resolvedFamily(const ui::Font& font) { return QFontInfo(uiFont(font)).family(); }

namespace {

// The texts a control shows.
std::vector<std::string> textsOf(ui::Control& c) {
  std::vector<std::string> out;
  switch (c.kind()) {
    case ui::Kind::TextBox: out.push_back(static_cast<ui::TextBox&>(c).displayText()); break;
    case ui::Kind::Label: out.push_back(static_cast<ui::Label&>(c).caption()); break;
    case ui::Kind::CommandButton: out.push_back(static_cast<ui::CommandButton&>(c).caption()); break;
    case ui::Kind::CheckBox: out.push_back(static_cast<ui::CheckBox&>(c).caption()); break;
    case ui::Kind::OptionButton: out.push_back(static_cast<ui::OptionButton&>(c).caption()); break;
    case ui::Kind::Frame: out.push_back(static_cast<ui::Frame&>(c).caption()); break;
    case ui::Kind::Menu: out.push_back(static_cast<ui::Menu&>(c).caption()); break;
    case ui::Kind::ComboBox: {
      auto& cb = static_cast<ui::ComboBox&>(c);
      out = cb.items();
      out.push_back(cb.text());
      break;
    }
    case ui::Kind::ListBox: out = static_cast<ui::ListBox&>(c).items(); break;
    case ui::Kind::TabStrip: {
      auto& t = static_cast<ui::TabStrip&>(c);
      for (int i = 1; i <= t.count(); ++i) out.push_back(t.tab(i).caption);
      break;
    }
    case ui::Kind::TreeView: {
      auto& t = static_cast<ui::TreeView&>(c);
      for (int i = 1; i <= t.count(); ++i) out.push_back(t.node(i).text());
      break;
    }
    case ui::Kind::Toolbar: {
      auto& t = static_cast<ui::Toolbar&>(c);
      for (int i = 1; i <= t.count(); ++i) out.push_back(t.button(i).caption());
      break;
    }
    case ui::Kind::StatusBar: {
      auto& s = static_cast<ui::StatusBar&>(c);
      for (int i = 1; i <= s.count(); ++i) out.push_back(s.panel(i).text());
      break;
    }
    case ui::Kind::FlexGrid: {
      auto& g = static_cast<ui::FlexGrid&>(c);
      for (int r = 0; r < g.rows() && r < 200; ++r)
        for (int col = 0; col < g.cols(); ++col) out.push_back(g.textMatrix(r, col));
      break;
    }
    default: break;
  }
  return out;
}

// A text of plain ASCII bytes is skipped whole. Otherwise each character from 0x80 up must be in
// the font; the first missing one is reported and the rest of that text is not checked.
void check(const std::string& where, const std::string& text, const ui::Font& font, std::vector<std::string>& out) {
  bool wide = false;
  for (unsigned char ch : text) wide |= ch >= 0x80;
  if (!wide) return;
  QFont f = uiFont(font);
  QRawFont raw = QRawFont::fromFont(f, QFontDatabase::SimplifiedChinese);
  for (uint ch : qs(text).toUcs4()) {
    // ASCII, spaces and control characters are not looked for in the font.
    if (ch < 0x80 || QChar::isSpace(ch) || QChar::category(ch) == QChar::Other_Control) continue;
    if (!raw.isValid() || !raw.supportsCharacter(ch)) {
      out.push_back(where + ": " + ss(QString::fromUcs4(reinterpret_cast<const char32_t*>(&ch), 1)) + " not in " +
                    ss(raw.isValid() ? raw.familyName() : f.family()));
      return;
    }
  }
}

}  // namespace

std::vector<std::string> missingGlyphs(const ui::Form& form) {
  std::vector<std::string> out;
  check(form.name(), form.caption(), form.font(), out);
  for (ui::Control* c : form.controls())
    for (const std::string& t : textsOf(*c)) check(c->path(), t, c->font(), out);
  return out;
}

namespace {

// An "&" drops and the next character stays, as in a mnemonic: "Save &As" shows "Save As", "A&&B"
// shows "A&B", and a trailing "&" is kept.
QString shownCaption(const std::string& caption) {
  QString in = qs(caption), out;
  for (int i = 0; i < in.size(); ++i) {
    if (in[i] == '&' && i + 1 < in.size()) ++i;
    out += in[i];
  }
  return out;
}

void tooNarrow(std::vector<std::string>& out, const ui::Control& c, const QString& text, int needs, int has) {
  // Fits exactly when the needed pixels equal the room; only a shortfall is reported.
  if (needs <= has) return;
  out.push_back(c.path() + ": " + ss(text) + " needs " + std::to_string(needs) + " px, has " + std::to_string(has));
}

// Opens the combo's list (the widget's own, without the model's DropDown)
// and measures its rows: one per item, each right below the one before.
void cutListRows(std::vector<std::string>& out, const ui::Control& c, QComboBox* box) {
  // Calling QComboBox's own showPopup skips any override, so the model's drop-down event is not
  // raised.
  if (!box || box->count() == 0) return;
  box->QComboBox::showPopup();
  QAbstractItemView* list = box->view();
  const int needs = QFontMetrics(box->font()).height() + 4;
  // An unscrolled list should start at 0; a scrolled one starts wherever its first row is. Each
  // later row is expected one pixel below the previous one's bottom.
  int expected = list->verticalScrollBar()->value() == list->verticalScrollBar()->minimum()
                     ? 0
                     : list->visualRect(box->model()->index(0, box->modelColumn())).top();
  for (int i = 0; i < box->count(); ++i) {
    const QRect r = list->visualRect(box->model()->index(i, box->modelColumn()));
    const QString row = QStringLiteral("list row \"%1\"").arg(box->itemText(i));
    if (r.top() != expected)
      out.push_back(c.path() + ": " + ss(row) + " starts at " + std::to_string(r.top()) + " px, not right below " +
                    std::to_string(expected));
    tooNarrow(out, c, row, needs, r.height());
    expected = r.bottom() + 1;
  }
  box->hidePopup();
}

QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

std::string rectText(const QRect& r) {
  return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" + std::to_string(r.x()) + "+" +
         std::to_string(r.y());
}

}  // namespace

std::vector<std::string> clippedCaptions(ui::Form& form, bool gridHeadings) {
  std::vector<std::string> out;
  FormView view(form, nullptr, nullptr);
  view.flush();
  if (view.layout()) view.layout()->activate();
  for (ui::Control* c : form.controls()) {
    // Hidden ones too: a tab or a state shows them later.
    QWidget* w = c->visible() ? view.widgetOf(*c) : nullptr;
    if (!w) continue;
    const QFontMetrics fm(w->font());
    switch (c->kind()) {
      case ui::Kind::Label: {
        auto& l = static_cast<ui::Label&>(*c);
        QString t = shownCaption(l.caption());
        // An auto-sized label grows to its text, so it cannot clip.
        if (t.trimmed().isEmpty() || l.autoSize()) break;
        QRect room = static_cast<QLabel*>(w)->contentsRect();
        if (l.wordWrap()) {
          // Wrapped text is measured at the label's width in a very tall box; only its height can
          // then be short.
          int h = fm.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, t).height();
          tooNarrow(out, *c, t, h, room.height());
        } else {
          tooNarrow(out, *c, t, fm.horizontalAdvance(t), room.width());
        }
        break;
      }
      case ui::Kind::CommandButton: {
        auto* b = static_cast<QPushButton*>(w);
        QString t = b->text();
        if (t.trimmed().isEmpty()) break;
        // A button needs its text, any icon plus 4 px, and 6 px of margin across; down it needs
        // one line plus 4 px.
        int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        tooNarrow(out, *c, t, fm.horizontalAdvance(t) + icon + 6, w->width());
        tooNarrow(out, *c, t, fm.height() + 4, w->height());
        break;
      }
      case ui::Kind::CheckBox:
      case ui::Kind::OptionButton: {
        auto* b = static_cast<QAbstractButton*>(w);
        QString t = b->text();
        if (t.trimmed().isEmpty()) break;
        bool check = c->kind() == ui::Kind::CheckBox;
        QStyle* st = w->style();
        // A check box or option button needs its indicator, the spacing after it, the text and 1
        // px.
        int mark = st->pixelMetric(check ? QStyle::PM_IndicatorWidth : QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
                   st->pixelMetric(check ? QStyle::PM_CheckBoxLabelSpacing : QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
        tooNarrow(out, *c, t, mark + fm.horizontalAdvance(t) + 1, w->width());
        break;
      }
      case ui::Kind::Frame: {
        auto& f = static_cast<ui::Frame&>(*c);
        QString t = shownCaption(f.caption());
        // A frame caption needs its text plus 16 px.
        if (!t.trimmed().isEmpty()) tooNarrow(out, *c, t, fm.horizontalAdvance(t) + 16, w->width());
        break;
      }
      case ui::Kind::TabStrip: {
        auto* bar = w->findChild<QTabBar*>();
        if (!bar) break;
        for (int i = 0; i < bar->count(); ++i) {
          QRect r = bar->tabRect(i);
          // A tab running past the strip reports its right edge against the strip's width; a tab
          // inside it needs its text plus 8 px.
          if (r.right() >= w->width())
            tooNarrow(out, *c, bar->tabText(i), r.right() + 1, w->width());
          else
            tooNarrow(out, *c, bar->tabText(i), fm.horizontalAdvance(bar->tabText(i)) + 8, r.width());
        }
        break;
      }
      case ui::Kind::FlexGrid: {
        if (!gridHeadings) break;
        auto& g = static_cast<ui::FlexGrid&>(*c);
        QFontMetrics gm(uiFont(g.font()));
        // Only fixed heading rows are measured, in the grid's own font; a column of width 0 or
        // less is hidden and skipped, and the model width is converted with px.
        for (int r = 0; r < g.fixedRows() && r < g.rows(); ++r)
          for (int col = 0; col < g.cols(); ++col) {
            QString t = qs(g.textMatrix(r, col)).trimmed();
            int width = g.colWidth(col);
            if (t.isEmpty() || width <= 0) continue;
            tooNarrow(out, *c, t, gm.horizontalAdvance(t) + 4, px(width));
          }
        break;
      }
      case ui::Kind::TextBox:
      case ui::Kind::ComboBox:
        if (c->kind() == ui::Kind::TextBox && static_cast<ui::TextBox&>(*c).multiLine()) break;
        // Single-line boxes need one line of the font plus 2 px down; the sample text only names
        // the line in the report.
        tooNarrow(out, *c, QStringLiteral("一行"), fm.height() + 2, w->height());
        if (c->kind() == ui::Kind::ComboBox) cutListRows(out, *c, qobject_cast<QComboBox*>(w));
        break;
      default: break;
    }
  }
  return out;
}

std::vector<std::string> controlsOutside(ui::Form& form) {
  std::vector<std::string> out;
  FormView view(form, nullptr, nullptr);
  view.flush();
  if (view.layout()) view.layout()->activate();
  view.grab();  // lays the widgets out as they are drawn
  QWidget* canvas = view.canvas();
  const QRect client = canvas->rect();
  for (ui::Control* c : form.controls()) {
    QWidget* w = c->isShown() ? view.widgetOf(*c) : nullptr;
    // A control of zero size or one Qt hides inside the view has no place to check.
    if (!w || w->width() <= 0 || w->height() <= 0 || !w->isVisibleTo(&view)) continue;
    const QRect at(w->mapTo(canvas, QPoint(0, 0)), w->size());
    // The whole rectangle must lie inside the client area; touching an edge from inside passes.
    if (!client.contains(at))
      out.push_back(c->path() + ": " + rectText(at) + " outside the client area " + std::to_string(client.width()) +
                    "x" + std::to_string(client.height()));
  }
  return out;
}

// Runs the checks in order and returns the first fault, or an empty text when the editor sits over
// the current cell, is on top, is drawn with a frame and, for a combo box, shows its arrow inside
// the cell.
std::string cellEditorFault(ui::Form& form, const ui::FlexGrid& grid, const ui::Control& editor) {
  FormView view(form, nullptr, nullptr);
  view.flush();
  if (view.layout()) view.layout()->activate();
  // Drawing lays the widgets out (a grid's viewport takes its size).
  const QImage window = rgb(view.grab().toImage());
  const std::string where = editor.path() + " over " + grid.name() + "(" + std::to_string(grid.row()) + "," +
                            std::to_string(grid.col()) + ")";
  auto* g = dynamic_cast<GridWidget*>(view.widgetOf(grid));
  QWidget* w = view.widgetOf(editor);
  if (!g || !w) return where + ": no widget";
  const QRect cell = g->cellRect(grid.row(), grid.col());
  // cellRect returns an empty rectangle for a cell scrolled out of view.
  if (cell.isNull()) return where + ": the cell is out of view";
  // Both in the window's coordinates.
  const QRect cellAt(g->viewport()->mapTo(&view, cell.topLeft()), cell.size());
  const QRect at(w->mapTo(&view, QPoint(0, 0)), w->size());
  const std::string placed = " (editor " + rectText(at) + ", cell " + rectText(cellAt) + ")";
  if (!w->isVisibleTo(&view)) return where + ": hidden";
  // The editor must be at least one line of its font plus 2 px high.
  const int line = QFontMetrics(w->font()).height() + 2;
  if (at.height() < line)
    return where + ": " + std::to_string(at.height()) + " px high, one line needs " + std::to_string(line) + placed;
  if (!at.contains(cellAt.center())) return where + ": not over the cell" + placed;
  // childAt gives the topmost widget at the cell's centre; the editor or one of its children must
  // be that widget.
  QWidget* top = view.childAt(cellAt.center());
  if (top != w && !w->isAncestorOf(top))
    return where + ": under " + (top ? ss(top->objectName()) + " (" + top->metaObject()->className() + ")" : "nothing");
  // The window shows the editor as the editor draws itself (inside its
  // rounded corners), and that drawing has a frame: at least half its edge.
  const QImage own = rgb(w->grab().toImage());
  // 2 px are left off each side so the rounded corners, drawn against whatever lies behind, are
  // not compared.
  const QRect inner = QRect(QPoint(0, 0), at.size()).adjusted(2, 2, -2, -2);
  if (window.copy(inner.translated(at.topLeft())) != own.copy(inner))
    return where + ": drawn over" + placed;
  // Half the perimeter: a 100 by 24 editor needs at least 124 ink pixels.
  if (inkPixels(own) < at.width() + at.height()) return where + ": no frame drawn" + placed;
  if (auto* box = qobject_cast<QComboBox*>(w)) {
    QStyleOptionComboBox opt;
    opt.initFrom(box);
    opt.editable = box->isEditable();
    opt.frame = box->hasFrame();
    // The arrow's place comes from the style with the box's own options, in the box's coordinates,
    // and is moved into the window's for the test.
    const QRect arrow = box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, box);
    if (!cellAt.contains(arrow.translated(at.topLeft()).center()))
      return where + ": arrow " + rectText(arrow.translated(at.topLeft())) + " outside the cell" + placed;
    // At least 4 ink pixels must lie in the arrow's rectangle for the arrow to count as drawn.
    if (inkPixels(own.copy(arrow)) < 4) return where + ": no arrow drawn" + placed;
  }
  return "";
}

}  // namespace qtui
