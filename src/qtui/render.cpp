#include "qtui/render.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLayout>
#include <QRawFont>
#include <unordered_map>

#include "qtui/convert.h"
#include "qtui/form_view.h"
#include "ui/ui.h"

namespace qtui {

QImage renderForm(ui::Form& form, const Pictures* pictures) {
  FormView view(form, nullptr, pictures);
  view.flush();
  if (view.layout()) view.layout()->activate();
  return view.grab().toImage();
}

bool saveFormPng(ui::Form& form, const QString& path, const Pictures* pictures) {
  QImage img = renderForm(form, pictures);
  return !img.isNull() && img.save(path, "PNG");
}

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

void check(const std::string& where, const std::string& text, const ui::Font& font, std::vector<std::string>& out) {
  bool wide = false;
  for (unsigned char ch : text) wide |= ch >= 0x80;
  if (!wide) return;
  QFont f = uiFont(font);
  QRawFont raw = QRawFont::fromFont(f, QFontDatabase::SimplifiedChinese);
  for (uint ch : qs(text).toUcs4()) {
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

}  // namespace qtui
