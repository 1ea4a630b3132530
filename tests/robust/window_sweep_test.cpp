// Every registered window, loaded with a little data; into every enabled text
// box and editable combo (those a button opens and the editors a grid's cells
// bring up included) goes each hostile value of the table, then Enter and
// a click on every enabled button, every message box answered. Nothing may
// escape a handler, the database stays sound, and a value that was stored
// comes back as typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>
#include <sstream>

#include "data/value.h"
#include "robust/saves.h"
#include "ui/ui.h"

namespace robust {
namespace {

struct Hostile {
  std::string text;
  std::string marker;  // where the stored value is checked: a part no program text holds
};

const std::vector<Hostile>& hostileValues() {
  static const std::vector<Hostile> values{
      {"甲'乙\"丙''", "甲'乙"},
      {"乙'); delete from Log; --", "乙');"},
      {"1' or '1'='1", ""},
      {"%", ""},
      {"_", ""},
      {"%_%'", ""},
      {"丙" + std::string(9999, 'a'), "丙aaaaaaaa"},
      {"丁😀𠀀€", "丁"},
      {"戊\t\x01\x07\x1b\x7f", "戊"},
      {"１２３４", ""},
      {"1e308", ""},
      {"-0", ""},
      {"NaN", ""},
      {"1,234.5", ""},
      {"   ", ""},
      {"", ""},
  };
  return values;
}

// A little of everything, so that lists and grids have rows to act on.
constexpr const char* kSeed =
    "insert into TreasurerPeriod (treasurerperiod, flag) values('200912', 1);"
    "insert into initflag(flag) values(2);"
    "insert into provider (providernumber,pyjm,providername) values('010','tjzy','天津制药');"
    "insert into customer (providernumber,pyjm,providername) values('101','jd','甲店');"
    "insert into seller (WorkNumber, Name, pyjm) values('01','张三','zs');"
    "insert into service (worknumber, name) values('02','王五');"
    "insert into stockname (stockname) values('主库');"
    "insert into chargetype (typenumber,typename) values('1','房租');"
    "insert into FrugType (typenumber,pyjm,typename) values('01','xy','西药');"
    "insert into Frug (frugnumber, frugname, pyjm, barcode, specification, factory, frugunit, tradeprice, retailprice,"
    " newinprice) values ('201','板蓝根','blg','7001','10g*20','本地药厂','盒','7','8','5');"
    "insert into pay (listnumber,providernumber,providername,totalprice,TreasurerPeriod,operdate) "
    "values('FK200912030001','010','天津制药','50','2009年12月','2009-12-03')";

bool isInput(const ui::Control& c) {
  if (!c.isShown() || !c.isEnabled()) return false;
  if (c.kind() == ui::Kind::TextBox) return !static_cast<const ui::TextBox&>(c).locked();
  if (c.kind() == ui::Kind::ComboBox) {
    auto& combo = static_cast<const ui::ComboBox&>(c);
    return combo.style() != ui::cbDropDownList && !combo.locked();
  }
  return false;
}

std::string ref(const ui::Control& c) {
  return c.index() < 0 ? c.name() : c.name() + "(" + std::to_string(c.index()) + ")";
}

std::string lower(std::string s) {
  for (char& ch : s)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  return s;
}

struct Sweep {
  int windows = 0, fields = 0, rounds = 0, clicks = 0, writes = 0, stored = 0;
};

class WindowSweep {
 public:
  WindowSweep(const std::string& window, Sweep& totals) : window_(window), totals_(totals) {
    const auto& none = WindowsWithoutSave();
    savesNothing_ = std::find(none.begin(), none.end(), window) != none.end();
  }

  void run() {
    p_.db().execSchema(kSeed);
    LedgerRow("RK200912020001", "2009年12月")
        .goods("201", "板蓝根")
        .set("PyJm", "blg")
        .set("FrugUnit", "盒")
        .batch("B1")
        .indate("2011-01-01")
        .moves("20", "100")
        .set("Price", "5")
        .set("PayMoney", "100")
        .set("StockName", "主库")
        .partner("010", "天津制药")
        .set("OperDate", "2009-12-02")
        .write(p_.db());
    ui::Form* form = reopen();
    if (!form) return;
    ++totals_.windows;
    // The boxes open as loaded, then those a button opens (增加, 修改, 设置).
    std::vector<std::pair<std::string, std::string>> inputs;  // box, button that opens it
    std::set<std::string> seen;
    for (ui::Control* c : form->controls())
      if (isInput(*c) && seen.insert(ref(*c)).second) inputs.push_back({ref(*c), ""});
    std::vector<std::string> openers;
    for (ui::Control* c : form->controls())
      if (c->kind() == ui::Kind::CommandButton && c->isShown() && c->isEnabled()) openers.push_back(ref(*c));
    for (const std::string& opener : openers) {
      try {
        p_.ctx.forms().unload(window_);
        form = reopen();
        if (!form) break;
        if (ui::Control* b = FindControl(*form, opener); b && b->isShown() && b->isEnabled()) p_.drv.click(*b);
        if (!(form = reopen())) break;
        for (ui::Control* c : form->controls())
          if (isInput(*c) && seen.insert(ref(*c)).second) inputs.push_back({ref(*c), opener});
      } catch (const std::exception& e) {
        ADD_FAILURE() << window_ << "." << opener << ": " << e.what();
      }
    }
    // Then the editors a click on a grid's cell brings up, one per column.
    std::vector<std::string> cells;
    if ((form = reopen()))
      for (ui::Control* c : form->controls())
        if (c->kind() == ui::Kind::FlexGrid && c->isShown() && c->isEnabled()) {
          auto* g = static_cast<ui::FlexGrid*>(c);
          if (g->rows() > g->fixedRows())
            for (int col = g->fixedCols(); col < g->cols(); ++col)
              cells.push_back(ref(*c) + " " + std::to_string(g->fixedRows()) + " " + std::to_string(col));
        }
    for (const std::string& cell : cells) {
      try {
        p_.ctx.forms().unload(window_);
        if (!(form = reopen())) break;
        std::set<std::string> before;
        for (ui::Control* c : form->controls())
          if (c->isShown()) before.insert(ref(*c));
        clickCell(*form, cell);
        if (!(form = reopen())) break;
        for (ui::Control* c : form->controls())
          if (isInput(*c) && !seen.count(ref(*c)) && !before.count(ref(*c))) inputs.push_back({ref(*c), cell});
      } catch (const std::exception& e) {
        ADD_FAILURE() << window_ << "." << cell << ": " << e.what();
      }
    }
    for (const auto& [input, opener] : inputs) {
      ++totals_.fields;
      for (const Hostile& v : hostileValues()) {
        ++totals_.rounds;
        round(input, opener, v);
      }
    }
    EXPECT_EQ(p_.db().scalar("pragma integrity_check"), "ok") << window_;
  }

 private:
  // Loads and shows the window again when it went; null when it will not load.
  ui::Form* reopen() {
    try {
      ui::Form& f = p_.open(window_);
      if (!f.loaded()) return nullptr;
      return &f;
    } catch (const std::exception& e) {
      ADD_FAILURE() << window_ << " does not load: " << e.what();
      return nullptr;
    }
  }

  // Clicks "grid row col" when the grid is there to click.
  void clickCell(ui::Form& form, const std::string& cell) {
    std::istringstream in(cell);
    std::string grid;
    int row = 0, col = 0;
    in >> grid >> row >> col;
    auto* g = dynamic_cast<ui::FlexGrid*>(FindControl(form, grid));
    if (g && g->isShown() && g->isEnabled() && row < g->rows() && col < g->cols()) p_.drv.clickCell(*g, row, col);
  }

  // Clicks the button that opens the box when the box is closed, or the cell
  // whose editor it is (always: the editor moves on with Enter).
  void openBox(ui::Form& form, const std::string& input, const std::string& opener) {
    if (opener.find(' ') != std::string::npos) return clickCell(form, opener);
    ui::Control* c = FindControl(form, input);
    if (opener.empty() || (c && isInput(*c))) return;
    if (ui::Control* b = FindControl(form, opener); b && b->isShown() && b->isEnabled()) p_.drv.click(*b);
  }

  // Types the value where the input is; returns what the box then holds.
  std::optional<std::string> enter(ui::Form& form, const std::string& input, const Hostile& v) {
    ui::Control* c = FindControl(form, input);
    if (!c || !isInput(*c)) return std::nullopt;
    if (v.text.size() > 200) {  // pasted, not typed key by key
      if (auto* box = dynamic_cast<ui::TextBox*>(c)) {
        box->setFocus();
        box->setText(v.text);
      } else {
        static_cast<ui::ComboBox*>(c)->setText(v.text);
      }
    } else {
      p_.drv.retype(*c, v.text.empty() ? "\b" : v.text);
    }
    std::string held = c->kind() == ui::Kind::TextBox ? static_cast<ui::TextBox*>(c)->text()
                                                      : static_cast<ui::ComboBox*>(c)->text();
    if (c->isShown() && c->isEnabled()) p_.drv.press(*c, ui::Key::Enter);
    return held;
  }

  void round(const std::string& input, const std::string& opener, const Hostile& v) {
    std::string where = window_ + "." + input + " \"" + v.text.substr(0, 30) + "\"";
    std::vector<std::string> held;
    testsupport::StatementFault writes(p_.db());  // counts the round's writes
    writes.ignore(ScratchTables(p_.db()));
    try {
      ui::Form* form = reopen();
      if (!form) return;
      openBox(*form, input, opener);
      if (auto h = enter(*form, input, v)) held.push_back(*h);
      // Every enabled button, the value typed again before each.
      std::vector<std::pair<std::string, int>> buttons;
      for (ui::Control* c : form->controls()) {
        if (c->kind() == ui::Kind::CommandButton) buttons.push_back({ref(*c), 0});
        if (c->kind() == ui::Kind::Toolbar) {
          auto* bar = static_cast<ui::Toolbar*>(c);
          for (int i = 1; i <= bar->count(); ++i) buttons.push_back({ref(*c), i});
        }
      }
      for (auto& [name, index] : buttons) {
        form = reopen();
        if (!form) return;
        ui::Control* c = FindControl(*form, name);
        if (!c || !c->isShown() || !c->isEnabled()) continue;
        if (index > 0) {
          auto* bar = static_cast<ui::Toolbar*>(c);
          const ui::ToolButton& b = bar->button(index);
          if (!b.enabled() || !b.visible() || b.style() == ui::tbrSeparator) continue;
          openBox(*form, input, opener);
          if (auto h = enter(*form, input, v)) held.push_back(*h);
          ++totals_.clicks;
          p_.drv.clickButton(*bar, index);
        } else {
          openBox(*form, input, opener);
          if (auto h = enter(*form, input, v)) held.push_back(*h);
          ++totals_.clicks;
          p_.drv.click(*c);
        }
      }
    } catch (const std::exception& e) {
      ADD_FAILURE() << where << ": " << e.what();
    }
    p_.failures.clear();
    const bool sameConnection = writes.onConnection(p_.db());
    if (!sameConnection) writes.forget();
    if (!sameConnection || writes.count() > 0) {
      ++totals_.writes;
      if (savesNothing_ && sameConnection && !warned_++)
        ADD_FAILURE() << where << ": wrote rows, yet the window is listed as saving nothing; give its saves "
                      << "entries in the table of saves";
      if (!v.marker.empty()) checkStored(where, v, held);
    }
  }

  // Every stored text holding the value's marker holds what the box held.
  void checkStored(const std::string& where, const Hostile& v, const std::vector<std::string>& held) {
    for (auto& t : p_.db().query("select name from sqlite_master where type='table'")) {
      for (auto& row : p_.db().query("select * from \"" + t.at(0) + "\"")) {
        for (std::size_t i = 0; i < row.size(); ++i) {
          const std::string cell = lower(row.at(i));
          if (cell.find(lower(v.marker)) == std::string::npos) continue;
          ++totals_.stored;
          bool whole = false;
          for (const std::string& h : held)
            whole = whole || cell.find(lower(value::Trim(h))) != std::string::npos;
          EXPECT_TRUE(whole) << where << ": stored as \"" << row.at(i).substr(0, 60) << "\" in " << t.at(0) << "."
                             << row.columns().names()[i];
        }
      }
    }
  }

  std::string window_;
  bool savesNothing_ = false;
  int warned_ = 0;
  Sweep& totals_;
  Program p_;
};

TEST(WindowSweep, HostileInputInEveryBoxOfEveryWindowBreaksNothing) {
  std::vector<std::string> names;
  {
    Program p;
    names = p.ctx.forms().names();
  }
  Sweep totals;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    WindowSweep(name, totals).run();
  }
  std::cout << totals.windows << " windows x " << totals.fields << " fields x " << hostileValues().size()
            << " values swept (" << totals.rounds << " rounds, " << totals.clicks << " button clicks, "
            << totals.writes << " rounds that wrote, " << totals.stored << " stored values read back)\n";
}

}  // namespace
}  // namespace robust
